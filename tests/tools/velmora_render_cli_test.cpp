// velmora-render run as a program: a valid PNG of each task, and bad arguments refused with a
// message and a non-zero exit status.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome RunRender(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VELMORA_RENDER_PATH), args);
    Outcome o;
    if (!p.waitForFinished(60000)) {
        p.kill();
        return o;
    }
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

TEST(VelmoraRenderCli, WritesAValidPngOfEachTask) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int task = 0; task < 5; ++task) {
        const QString path = dir.filePath(QStringLiteral("task%1.png").arg(task));
        const Outcome o =
            RunRender({"--task", QString::number(task), "--size", "320x200", "-o", path});
        ASSERT_EQ(o.exitCode, 0) << "task " << task << ": " << o.err.toStdString();
        QImage img;
        ASSERT_TRUE(img.load(path, "PNG")) << "task " << task;
        EXPECT_EQ(img.size(), QSize(320, 200)) << "task " << task;
        // The fitted view leaves the margin around the plot area in the background colour.
        EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0xFFFFD9u) << "task " << task << " background";
    }
}

TEST(VelmoraRenderCli, ViewStepsChangeThePicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fitted = dir.filePath("fitted.png");
    const QString moved = dir.filePath("moved.png");
    ASSERT_EQ(RunRender({"--task", "2", "--size", "320x200", "-o", fitted}).exitCode, 0);
    const Outcome o = RunRender({"--task", "2", "--size", "320x200", "--zoom-in", "2", "--pan",
                                 "30,-20", "--zoom-out-x", "1", "-o", moved});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    QImage a;
    QImage b;
    ASSERT_TRUE(a.load(fitted, "PNG"));
    ASSERT_TRUE(b.load(moved, "PNG"));
    EXPECT_EQ(b.size(), QSize(320, 200));
    EXPECT_NE(a, b);
}

TEST(VelmoraRenderCli, ScaleTwoWritesTwiceTheDevicePixels) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("scaled.png");
    const Outcome o = RunRender({"--task", "0", "--size", "320x200", "--scale", "2", "-o", path});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    QImage img;
    ASSERT_TRUE(img.load(path, "PNG"));
    EXPECT_EQ(img.size(), QSize(640, 400));
    // The 10-pixel margin is 20 device pixels of background.
    EXPECT_EQ(img.pixel(19, 19) & 0xFFFFFF, 0xFFFFD9u);
}

struct BadRow {
    const char* name;
    QStringList args;
    const char* message;
};

TEST(VelmoraRenderCli, BadArgumentsGiveAMessageAndNonZeroExit) {
    const BadRow rows[] = {
        {"unknown task", {"--task", "7"}, "unknown task '7'"},
        {"bad size", {"--task", "1", "--size", "0x0"}, "bad size '0x0'"},
        {"unknown option", {"--task", "1", "--colour", "red"}, "unknown option '--colour'"},
        {"unwritable path",
         {"--task", "1", "--size", "64x48", "-o", "/nonexistent-dir/x.png"},
         "cannot write '/nonexistent-dir/x.png'"},
    };
    for (const BadRow& r : rows) {
        const Outcome o = RunRender(r.args);
        EXPECT_NE(o.exitCode, 0) << r.name;
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(r.message)))
            << r.name << ": stderr was '" << o.err.toStdString() << "'";
    }
}

TEST(VelmoraRenderCli, HelpPrintsTheUsageAndSucceeds) {
    const Outcome o = RunRender({"--help"});
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_TRUE(o.out.contains("Usage: velmora-render --task N")) << o.out.toStdString();
}

}  // namespace

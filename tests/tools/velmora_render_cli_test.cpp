// velmora-render run as a program: a valid PNG of each task, SVG and PDF by the extension, bad
// arguments refused with a message and a non-zero exit status, and no picture reported as
// written that is not: a full device, a file system that fills up, a full standard output, a
// name that is not UTF-8, a picture too large for the memory, a window system that is not there.
#include <gtest/gtest.h>

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome Finish(QProcess& p) {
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

Outcome RunRender(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VELMORA_RENDER_PATH), args);
    return Finish(p);
}

// The program under /bin/sh, which sets limits and names files by their bytes first: the script
// gets the program as $0.
Outcome RunShell(const QString& script, const QString& folder = QString()) {
    QProcess p;
    if (!folder.isEmpty()) {
        p.setWorkingDirectory(folder);
    }
    p.start(QStringLiteral("/bin/sh"), {"-c", script, QStringLiteral(VELMORA_RENDER_PATH)});
    return Finish(p);
}

// The names in a folder, as the file system's bytes.
std::vector<std::string> Names(const QString& folder) {
    std::vector<std::string> names;
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (d == nullptr) {
        return names;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(d);
    return names;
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

// A node file drawn as the program's user chart: the red markers and the blue curve of a
// function, from a file and from standard input; a bad file names its line and column and
// writes no picture.
TEST(VelmoraRenderCli, DrawsANodeFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString nodes = dir.filePath("task0.csv");
    {
        QFile f(nodes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "x,y\n# start: first derivative -6\n# end: first derivative 34\n"
            "0,5\n1,1\n2,-1\n3,5\n4,25\n");
    }
    const QString path = dir.filePath("task0.png");
    Outcome o = RunRender({"--nodes", nodes, "--size", "320x200", "-o", path});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    QImage img;
    ASSERT_TRUE(img.load(path, "PNG"));
    int red = 0;
    int blue = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            red += p == 0xC80000u ? 1 : 0;
            blue += p == 0x0000C8u ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 100);

    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.setStandardInputFile(nodes);
    p.start(QStringLiteral(VELMORA_RENDER_PATH), {"--nodes", "-", "--size", "320x200"});
    o = Finish(p);
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    QImage fromInput;
    ASSERT_TRUE(fromInput.load(dir.filePath("nodes.png"), "PNG"));
    EXPECT_EQ(fromInput, img);

    const QString bad = dir.filePath("bad.csv");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x,y\n1,2\n3,\n");
    }
    o = RunRender({"--nodes", bad, "-o", dir.filePath("bad.png")});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.err.contains(bad + ":3:3: Empty cell")) << o.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("bad.png")));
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

TEST(VelmoraRenderCli, TheExtensionChoosesTheForm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QByteArray start;
    } rows[] = {{"chart.svg", "<?xml"},
                {"chart.SVG", "<?xml"},
                {"chart.pdf", "%PDF-"},
                {"chart.png", "\x89PNG"},
                {"chart", "\x89PNG"}};
    for (const auto& r : rows) {
        const QString path = dir.filePath(QString::fromUtf8(r.name));
        const Outcome o = RunRender({"--task", "3", "--size", "320x200", "-o", path});
        ASSERT_EQ(o.exitCode, 0) << r.name << ": " << o.err.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.name;
        EXPECT_TRUE(f.read(5).startsWith(r.start)) << r.name;
    }
}

// Pictures that fit the 16 KiB buffer of a stream once failed only at the unchecked close.
TEST(VelmoraRenderCli, AFullDeviceIsAFailureWithTheSystemsReason) {
    for (const char* size : {"64x64", "800x600"}) {
        const Outcome o = RunRender({"--task", "0", "--size", size, "-o", "/dev/full"});
        EXPECT_EQ(o.exitCode, 1) << size;
        EXPECT_TRUE(o.err.contains("cannot write '/dev/full': No space left on device"))
            << size << ": " << o.err.toStdString();
    }
    for (const char* option : {"--help", "--version"}) {
        QProcess p;
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(VELMORA_RENDER_PATH), {option});
        const Outcome o = Finish(p);
        EXPECT_EQ(o.exitCode, 1) << option;
        EXPECT_TRUE(o.err.contains("No space left on device"))
            << option << ": " << o.err.toStdString();
    }
}

// The file size limit stands for a file system that fills up part way through the picture: the
// earlier picture of that name is kept whole and nothing else is left in the folder.
TEST(VelmoraRenderCli, AFileSystemThatFillsUpLeavesTheEarlierPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile earlier(dir.filePath("chart.png"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    // ulimit -f counts blocks of 512 bytes in this shell: 8 KiB, far less than the picture.
    const Outcome o = RunShell(
        "trap '' XFSZ; ulimit -f 16; exec \"$0\" --task 1 --size 800x600 -o chart.png", dir.path());
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.err.contains("cannot write 'chart.png': File too large")) << o.err.toStdString();
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"chart.png"});
    QFile kept(dir.filePath("chart.png"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
}

TEST(VelmoraRenderCli, AFileNameIsKeptAsItsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Outcome o =
        RunShell("exec \"$0\" --task 0 --size 64x48 -o \"$(printf 'bad\\377.png')\"", dir.path());
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"bad\xff.png"});
}

TEST(VelmoraRenderCli, NeverNeedsAWindowSystem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* platform : {"xcb", "nonexistent", "wayland"}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        p.setProcessEnvironment(env);
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(platform));
        p.start(QStringLiteral(VELMORA_RENDER_PATH),
                {"--task", "2", "--size", "64x48", "-o", path});
        const Outcome o = Finish(p);
        EXPECT_EQ(o.exitCode, 0) << platform << ": " << o.err.toStdString();
        EXPECT_TRUE(QImage(path).size() == QSize(64, 48)) << platform;
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// With a limit on the address space far below the gigabyte of a 16384 x 16384 picture the
// program says that the memory is missing, instead of a broken picture or a crash, and a drawing
// of that size, which needs no pixels, is still made. (Not under
// AddressSanitizer, whose shadow memory needs more address space than any such limit allows.)
TEST(VelmoraRenderCli, APictureLargerThanTheMemorySaysSo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Outcome o = RunShell(
        "ulimit -v 700000; exec \"$0\" --task 0 --size 4096x4096 --scale 4 -o big.png", dir.path());
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(
        o.err.contains("not enough memory for a picture of 4096x4096 pixels at scale 4 "
                       "(1024 MiB)"))
        << o.err.toStdString();
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{});
    // A drawing needs no pixels: the same limit leaves room for the largest.
    const Outcome svg = RunShell(
        "ulimit -v 700000; exec \"$0\" --task 1 --size 16384x16384 -o big.svg", dir.path());
    EXPECT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"big.svg"});
}
#endif

}  // namespace

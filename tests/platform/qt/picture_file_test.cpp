// Pictures to keep, written by PictureFile from a task chart: the SVG is the chart's own drawing
// (one path per curve through the chart's own integer points, in the array's colour, circles for
// the nodes, every legend as text), the PDF renders in an independent reader (poppler's pdftoppm)
// with the chart's colours, and the files are written so that a failure names the system's
// reason and leaves nothing under the name.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/checked_file.h"
#include "platform/qt/picture_file.h"
#include "platform/qt/qt_colour.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"
#include "tests/support/quiet_tasks.h"
#include "tools/task_picture.h"

namespace velmora {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

QByteArray Path(const QTemporaryDir& dir, const char* name) {
    return QFile::encodeName(dir.filePath(QString::fromUtf8(name)));
}

bool WriteTask(TaskPicture& picture, const QByteArray& path, QString* error = nullptr) {
    picture.Render();
    PictureSource source;
    source.size = Size{kWidth, kHeight};
    source.surface = &picture.Image();
    source.draw = [&picture](DeviceContext* dc) { picture.GetChart().Render(dc); };
    source.title = QStringLiteral("test chart");
    PictureFile file(path);
    const bool ok = file.Write(source);
    if (error) {
        *error = file.Error();
    }
    return ok;
}

QString SvgColour(Colour c) {
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'));
}

struct SvgPath {
    QString stroke;
    std::vector<Point> points;
};

struct SvgContent {
    std::vector<SvgPath> paths;
    std::map<QString, int> circlesByStroke;
    QStringList texts;
};

// The paths with the stroke of their group, the circles, the texts.
SvgContent ReadSvg(const QByteArray& xml) {
    SvgContent out;
    QXmlStreamReader reader(xml);
    std::vector<QString> strokes{QString()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto attrs = reader.attributes();
            QString stroke =
                attrs.hasAttribute("stroke") ? attrs.value("stroke").toString() : strokes.back();
            if (reader.name() == QLatin1String("path")) {
                SvgPath path{stroke, {}};
                const QStringList parts = attrs.value("d").toString().split(
                    QRegularExpression(QStringLiteral("[ML ,]+")), Qt::SkipEmptyParts);
                for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
                    path.points.push_back(Point{parts[i].toInt(), parts[i + 1].toInt()});
                }
                out.paths.push_back(path);
            } else if (reader.name() == QLatin1String("circle")) {
                ++out.circlesByStroke[stroke];
            } else if (reader.name() == QLatin1String("text")) {
                out.texts << reader.readElementText().trimmed();
                continue;
            }
            strokes.push_back(stroke);
        } else if (reader.isEndElement()) {
            strokes.pop_back();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

// The points of an array where the chart places them, each pixel once where points fall on the
// same one: the path a line array draws.
std::vector<Point> MappedPoints(const Chart& chart, const ChartArray& a) {
    std::vector<Point> out;
    for (int j = a.first; j <= a.last; ++j) {
        const double x = a.pX ? (*a.pX)[static_cast<std::size_t>(j)] : j;
        const Point p{chart.MapX(x), chart.MapY((*a.pY)[static_cast<std::size_t>(j)])};
        if (out.empty() || !(out.back() == p)) {
            out.push_back(p);
        }
    }
    return out;
}

TEST(PictureFile, SvgHoldsEachCurveAsOnePathOfTheChartsPointsAndEveryLegend) {
    for (int task : {0, 1, 2}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TaskPicture picture(QuietTasks(), task, kWidth, kHeight);
        const QByteArray path = Path(dir, "chart.svg");
        ASSERT_TRUE(WriteTask(picture, path));
        QFile file(QFile::decodeName(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        SvgContent svg = ReadSvg(file.readAll());

        const Chart& chart = picture.GetChart();
        for (int s = 0; s < chart.nArrays; ++s) {
            const ChartArray& a = chart.arrays[static_cast<std::size_t>(s)];
            const QString colour = SvgColour(a.pen->colour);
            const std::string where = "task " + std::to_string(task) + " array " +
                                      std::to_string(s) + " " + colour.toStdString();
            // A curve given by x values starts with a circle, drawn once more after its first
            // point; markers are a circle per point, and one in the legend.
            const int startCircle = a.pX ? 1 : 0;
            if (a.bMarkers) {
                EXPECT_EQ(svg.circlesByStroke.at(colour), a.last - a.first + 2 + startCircle)
                    << where;
            } else {
                const std::vector<Point> want = MappedPoints(chart, a);
                int curves = 0;
                for (const SvgPath& p : svg.paths) {
                    if (p.stroke == colour && p.points.size() > 2) {
                        ++curves;
                        EXPECT_TRUE(p.points == want)
                            << where << ": " << p.points.size() << " points, want " << want.size();
                    }
                }
                EXPECT_EQ(curves, 1) << where;
                EXPECT_EQ(svg.circlesByStroke[colour], startCircle) << where;
            }
            EXPECT_TRUE(svg.texts.contains(QString::fromUtf8(a.legend))) << where;
        }
    }
}

QString Pdftoppm() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
}

TEST(PictureFile, PdfRendersWithTheBackgroundAndTheArrayColours) {
    if (Pdftoppm().isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TaskPicture picture(QuietTasks(), 1, kWidth, kHeight);
    ASSERT_TRUE(WriteTask(picture, Path(dir, "chart.pdf")));
    QProcess p;
    p.start(Pdftoppm(), {"-r", "96", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                         dir.filePath("chart.pdf"), dir.filePath("page")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QImage page;
    ASSERT_TRUE(page.load(dir.filePath("page.png")));
    EXPECT_EQ(page.size(), QSize(kWidth, kHeight));
    std::map<Colour, int> count;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            ++count[FromQRgb(page.pixel(x, y))];
        }
    }
    EXPECT_EQ(FromQRgb(page.pixel(2, 2)), Colour{0xD9FFFF});
    for (const ChartArray& a : picture.GetChart().arrays) {
        if (a.pen) {
            EXPECT_GT(count[a.pen->colour], 50) << std::hex << a.pen->colour;
        }
    }
}

// Deep in a zoom the chart's own coordinates reach the int range. The drawings keep to a little
// beyond the picture (every number of the SVG's shapes within 16 pixels of it), and a PDF reader
// (poppler) draws the plot area white, as the screen shows it, where it used to show the
// background colour from about 22 steps on.
TEST(PictureFile, DrawingsAtDeepZoomKeepToThePicture) {
    if (Pdftoppm().isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    constexpr double kMargin = 16;
    for (const int steps : {0, 22, 30, 40}) {
        SCOPED_TRACE("zoom-in steps: " + std::to_string(steps));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TaskPicture picture(QuietTasks(), 2, kWidth, kHeight);
        ViewStep zoom;
        zoom.count = steps;
        picture.Apply(zoom);
        ASSERT_TRUE(WriteTask(picture, Path(dir, "chart.svg")));
        ASSERT_TRUE(WriteTask(picture, Path(dir, "chart.pdf")));

        QFile svg(dir.filePath("chart.svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(svg.readAll());
        int numbers = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            for (const auto& attribute : reader.attributes()) {
                const QString name = attribute.name().toString();
                if (name != "d" && name != "x" && name != "y" && name != "width" &&
                    name != "height" && name != "cx" && name != "cy") {
                    continue;
                }
                const auto matches = QRegularExpression(QStringLiteral("-?[0-9.]+(e[-+]?[0-9]+)?"))
                                         .globalMatch(attribute.value().toString());
                for (auto it = matches; it.hasNext();) {
                    // A coordinate lies within the margin; a size spans at most the picture and
                    // the margin on both sides.
                    const double v = it.next().captured(0).toDouble();
                    ++numbers;
                    EXPECT_LE(std::abs(v), kWidth + 2 * kMargin)
                        << reader.name().toString().toStdString() << " " << name.toStdString();
                }
            }
        }
        EXPECT_GT(numbers, 20);

        QProcess p;
        // With poppler's antialiasing, as viewers draw a page: without it the page came out right.
        p.start(Pdftoppm(), {"-r", "96", "-png", "-singlefile", dir.filePath("chart.pdf"),
                             dir.filePath("page")});
        ASSERT_TRUE(p.waitForFinished(30000));
        QImage page;
        ASSERT_TRUE(page.load(dir.filePath("page.png")));
        // The white data rectangle and the background colour around it cover the plot area of
        // the PDF as they cover the screen's, to a few edge pixels.
        const Rect& plot = picture.GetChart().rcPlot;
        int onScreen = 0;
        int inPdf = 0;
        for (int y = plot.top; y < plot.bottom; ++y) {
            for (int x = plot.left; x < plot.right; ++x) {
                onScreen += FromQRgb(picture.Image().pixel(x, y)) == Colour{0xD9FFFF} ? 1 : 0;
                inPdf += FromQRgb(page.pixel(x, y)) == Colour{0xD9FFFF} ? 1 : 0;
            }
        }
        EXPECT_LE(std::abs(inPdf - onScreen),
                  (plot.right - plot.left) * (plot.bottom - plot.top) / 100)
            << inPdf << " pixels of the background colour in the PDF, " << onScreen
            << " on the screen";
    }
}

TEST(PictureFile, FormatByExtensionInAnyCase) {
    using F = PictureFile::Format;
    const std::pair<const char*, F> rows[] = {
        {"a.svg", F::Svg},
        {"a.SVG", F::Svg},
        {"a.pdf", F::Pdf},
        {"b.Pdf", F::Pdf},
        {"a.png", F::Png},
        {"a", F::Png},
        {"svg", F::Png},
        {"a.svg.png", F::Png},
        // Qt's image writers; the extension of the name's last part alone counts.
        {"a.jpg", F::Image},
        {"a.JPEG", F::Image},
        {"b.bmp", F::Image},
        {"a.svg.ppm", F::Image},
        {"pictures.d/chart", F::Png},
        {"a.xyz", F::Unknown},
        {"a.png.gz", F::Unknown},
    };
    for (const auto& [name, want] : rows) {
        EXPECT_EQ(PictureFile::FormatOf(name), want) << name;
    }
}

// Another raster form is the surface's pixels in the form the extension names, as an
// independent reader (Qt's image reader by content) sees it; an extension that nothing writes
// leaves no file and names the extensions that are written.
TEST(PictureFile, TheExtensionNamesTheRasterFormOrIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TaskPicture picture(QuietTasks(), 2, kWidth, kHeight);
    const struct {
        const char* name;
        QByteArray format;  // what a reader finds in the bytes
    } rows[] = {
        {"chart.jpg", "jpeg"}, {"chart.JPEG", "jpeg"}, {"chart.bmp", "bmp"}, {"chart.ppm", "ppm"}};
    for (const auto& r : rows) {
        QString error;
        ASSERT_TRUE(WriteTask(picture, Path(dir, r.name), &error)) << r.name << error.toStdString();
        QImageReader reader(QFile::decodeName(Path(dir, r.name)));
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), r.format) << r.name;
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(kWidth, kHeight)) << r.name;
        if (r.format != "jpeg") {
            // Lossless: the very pixels of the surface.
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
                      picture.Image().copy(0, 0, kWidth, kHeight))
                << r.name;
        }
    }
    QString error;
    EXPECT_FALSE(WriteTask(picture, Path(dir, "chart.xyz"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral(
        "no picture format has the extension \".xyz\"; the name may end in .png, .svg, .pdf, ")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral(".jpg"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(Path(dir, "chart.xyz"))));
}

// What is left in a folder.
QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool WriteBytes(const QByteArray& path, const QByteArray& bytes, QString* error) {
    CheckedFile file(path);
    const bool ok = file.Open() && file.Write(bytes) && file.Commit();
    *error = file.Error();
    return ok;
}

struct FailRow {
    const char* name;
    QByteArray path;  // relative paths are in the test's folder
    const char* reason;
};

TEST(CheckedFile, AFailureGivesTheSystemsReasonAndLeavesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FailRow rows[] = {
        {"missing folder", "missing/x.png", "No such file or directory"},
        {"a folder", ".", "Is a directory"},
        {"a full device", "/dev/full", "No space left on device"},
        {"empty name", "", "No such file or directory"},
    };
    for (const FailRow& r : rows) {
        const QByteArray path =
            r.path.startsWith('/') || r.path.isEmpty() ? r.path : Path(dir, r.path.constData());
        QString error;
        EXPECT_FALSE(WriteBytes(path, QByteArray(100000, 'x'), &error)) << r.name;
        EXPECT_EQ(error.toStdString(), r.reason) << r.name;
        EXPECT_EQ(Entries(dir), QStringList()) << r.name;
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device was replaced";
}

// A file system that fills up part way, as the file size limit makes it: the earlier file of
// that name stays as it was, and no temporary file is left.
TEST(CheckedFile, AWriteThatRunsOutOfRoomKeepsTheEarlierFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = Path(dir, "picture.png");
    QString error;
    ASSERT_TRUE(WriteBytes(path, "earlier", &error)) << error.toStdString();

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 8192;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = WriteBytes(path, QByteArray(100000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(error.toStdString(), "File too large");
    EXPECT_EQ(Entries(dir), QStringList{"picture.png"});
    QFile kept(QFile::decodeName(path));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
}

TEST(CheckedFile, WithoutCommitTheEarlierFileStaysAndTheNewOneGetsTheUsualMode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = Path(dir, "picture.png");
    QString error;
    ASSERT_TRUE(WriteBytes(path, "earlier", &error));
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    {
        CheckedFile file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write(QByteArray("unfinished")));
    }
    EXPECT_EQ(Entries(dir), QStringList{"picture.png"});
    QFile kept(QFile::decodeName(path));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
}

TEST(PictureFile, AnUnwritablePathLeavesNoFileAndSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TaskPicture picture(QuietTasks(), 0, kWidth, kHeight);
    for (const char* name : {"missing/chart.png", "missing/chart.svg", "missing/chart.pdf"}) {
        QString error;
        EXPECT_FALSE(WriteTask(picture, Path(dir, name), &error)) << name;
        EXPECT_EQ(error.toStdString(), "No such file or directory") << name;
    }
    EXPECT_EQ(Entries(dir), QStringList());
}

}  // namespace
}  // namespace velmora

/*
 * Writes a chart's picture to a file in one of two ways. The raster forms take their pixels from
 * the surface through Shown, which lends a view of them to the PNG encoder or to Qt's image
 * writer. SVG and PDF run the source's draw function again on a painter whose output is gathered
 * in memory. Each way opens a CheckedFile, writes and then commits it, and a failure leaves its
 * reason in error_ and returns false.
 */
#include "platform/qt/picture_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/qt/checked_file.h"
#include "platform/qt/png_encoder.h"
#include "platform/qt/qt_vector_dc.h"

namespace velmora {

namespace {

// One window pixel is one unit of the drawing: a CSS pixel, 1/96 inch.
constexpr int kDrawingDpi = 96;
constexpr qreal kPointsPerInch = 72.0;

// Rounds to the nearest pixel, halves upwards for sizes above zero: 333 window pixels at a ratio
// of 1.5 are 499.5, so 500.
int DevicePixels(int windowPixels, qreal ratio) {
    return static_cast<int>(std::lround(windowPixels * ratio));
}

}  // namespace

namespace {

// The extension of a name's last part, lower case; empty without one.
QByteArray ExtensionOf(const QByteArray& path) {
    // Without a slash lastIndexOf gives -1 and the whole path is the name. Cutting the directories
    // off first keeps a dot in them from counting: "run.1/plot" has no extension, and "plot." has
    // an empty one.
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QByteArray() : name.mid(dot + 1).toLower();
}

// Hands what an image writer writes to a checked file; the file's error says why a write failed.
class CheckedFileDevice : public QIODevice {
public:
    // The device is open from construction on and only borrows the file, which must outlive it.
    // Opening and committing the file stay with the caller.
    explicit CheckedFileDevice(CheckedFile* file) : file_(file) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_->Write(reinterpret_cast<const std::uint8_t*>(data),
                            static_cast<std::size_t>(size))
                   ? size
                   : -1;
    }

private:
    CheckedFile* file_;
};

}  // namespace

PictureFile::Format PictureFile::FormatOf(const QByteArray& path) {
    const QByteArray extension = ExtensionOf(path);
    // The three forms with their own writers are tested before Qt's list, so a Qt image writer for
    // one of these extensions is not chosen here.
    if (extension.isEmpty() || extension == "png") {
        return Format::Png;
    }
    if (extension == "svg") {
        return Format::Svg;
    }
    if (extension == "pdf") {
        return Format::Pdf;
    }
    return QImageWriter::supportedImageFormats().contains(extension) ? Format::Image
                                                                     : Format::Unknown;
}

QStringList PictureFile::Extensions() {
    QStringList list = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format);
        // Qt's list names png as well, which must not appear twice.
        if (!list.contains(name)) {
            list.append(name);
        }
    }
    return list;
}

QString PictureFile::Refusal(const QByteArray& path) {
    return QCoreApplication::translate("PictureFile",
                                       "no picture format has the extension \".%1\"; the name "
                                       "may end in .%2")
        .arg(QString::fromLocal8Bit(ExtensionOf(path)), Extensions().join(QStringLiteral(", .")));
}

QString PictureFile::Extension(Format format) {
    switch (format) {
        case Format::Svg:
            return QStringLiteral(".svg");
        case Format::Pdf:
            return QStringLiteral(".pdf");
        case Format::Png:
        case Format::Image:
        case Format::Unknown:
            break;
    }
    return QStringLiteral(".png");
}

bool PictureFile::Write(const PictureSource& source) {
    return Write(FormatOf(path_), source);
}

// The given format decides, not the name: Format::Png writes PNG data under any extension.
// Format::Image still takes its writer from the extension of path_.
bool PictureFile::Write(Format format, const PictureSource& source) {
    // Drops the reason of an earlier attempt, so that after a success Error() is empty.
    error_.clear();
    if (format == Format::Unknown) {
        error_ = Refusal(path_);
        return false;
    }
    if (source.size.cx <= 0 || source.size.cy <= 0) {
        error_ = QStringLiteral("the picture is empty");
        return false;
    }
    if (format == Format::Png) {
        return WritePng(source);
    }
    return format == Format::Image ? WriteImage(source) : WriteDrawing(format, source);
}

QImage PictureFile::Shown(const PictureSource& source) {
    const QImage* surface = source.surface;
    // The PNG encoder reads each pixel as one 32-bit value, so a surface of another depth counts
    // as having no pixels.
    if (surface == nullptr || surface->isNull() || surface->depth() != 32) {
        return QImage();
    }
    const qreal ratio = surface->devicePixelRatio();
    // Rounding may ask for one pixel more than the surface has; with 500 wanted and 499 there, 499
    // are taken, and no read goes past a row's end.
    const int width = std::min(DevicePixels(source.size.cx, ratio), surface->width());
    const int height = std::min(DevicePixels(source.size.cy, ratio), surface->height());
    // The surface's own rows, not a copy.
    return QImage(surface->constBits(), width, height, surface->bytesPerLine(), surface->format());
}

// The rows of the surface are encoded where they are: a picture of a gigabyte is not copied.
bool PictureFile::WritePng(const PictureSource& source) {
    const QImage shown = Shown(source);
    if (shown.isNull()) {
        error_ = QStringLiteral("there are no pixels to write");
        return false;
    }
    CheckedFile file(path_, pipes_);
    const auto sink = [&file](const std::uint8_t* bytes, std::size_t size) {
        return file.Write(bytes, size);
    };
    // The order matters: a failed step skips those after it, so a file whose encoding broke off is
    // never committed.
    if (!file.Open() ||
        !PngEncoder::Write(sink, shown.constBits(), shown.bytesPerLine(), shown.width(),
                           shown.height()) ||
        !file.Commit()) {
        error_ = file.Error();
        return false;
    }
    return true;
}

// The other raster forms through Qt's image writer for the extension, straight into the file.
bool PictureFile::WriteImage(const PictureSource& source) {
    const QImage shown = Shown(source);
    if (shown.isNull()) {
        error_ = QStringLiteral("there are no pixels to write");
        return false;
    }
    CheckedFile file(path_, pipes_);
    if (!file.Open()) {
        error_ = file.Error();
        return false;
    }
    CheckedFileDevice device(&file);
    // The format is passed by name because the writer sees only a device and has no file name to
    // take it from.
    QImageWriter writer(&device, ExtensionOf(path_));
    if (!writer.write(shown)) {
        // A failed file write also fails the image writer, so the file's own reason goes first;
        // the writer's text serves for failures that did not come from the file.
        error_ = file.Error().isEmpty() ? writer.errorString() : file.Error();
        return false;
    }
    if (!file.Commit()) {
        error_ = file.Error();
        return false;
    }
    return true;
}

// Drawn into memory first: the painters report no failed write, so the file gets the finished
// bytes in checked writes.
bool PictureFile::WriteDrawing(Format format, const PictureSource& source) {
    const int width = source.size.cx;
    const int height = source.size.cy;
    // Declared before the generator, the PDF writer and the painter, so it is destroyed after all
    // of them, also on the early return.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    std::unique_ptr<QPdfWriter> pdf;
    QPaintDevice* device = nullptr;
    if (format == Format::Svg) {
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setResolution(kDrawingDpi);
        svg.setTitle(source.title);
        device = &svg;
    } else {
        pdf = std::make_unique<QPdfWriter>(&buffer);
        pdf->setResolution(kDrawingDpi);
        // A page is measured in points: 960 window pixels are 960 * 72 / 96 = 720 points, or 10
        // inches.
        const QSizeF points(width * kPointsPerInch / kDrawingDpi,
                            height * kPointsPerInch / kDrawingDpi);
        // ExactMatch keeps the chart's own size where a looser match could settle on a standard
        // page size close to it.
        pdf->setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf->setTitle(source.title);
        pdf->setCreator(QStringLiteral("Velmora"));
        device = pdf.get();
    }
    QPainter painter;
    if (!painter.begin(device)) {
        error_ = QStringLiteral("the drawing could not be started");
        return false;
    }
    painter.setClipRect(QRect(0, 0, width, height));
    {
        // The inner scope destroys the device context while the painter is still active. Without a
        // draw function the result is an empty drawing, not an error.
        QtVectorDC dc(&painter, QRect(0, 0, width, height));
        if (source.draw) {
            source.draw(&dc);
        }
    }
    // Ending the painter completes the document in the buffer, so this must come before the data
    // is read. The file is opened only afterwards, and a drawing that could not start never
    // touches it.
    painter.end();
    buffer.close();

    CheckedFile file(path_, pipes_);
    if (!file.Open() || !file.Write(buffer.data()) || !file.Commit()) {
        error_ = file.Error();
        return false;
    }
    return true;
}

}  // namespace velmora

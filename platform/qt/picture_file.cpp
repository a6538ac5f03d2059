#include "platform/qt/picture_file.h"

#include <QBuffer>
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

int DevicePixels(int windowPixels, qreal ratio) {
    return static_cast<int>(std::lround(windowPixels * ratio));
}

}  // namespace

PictureFile::Format PictureFile::FormatOf(const QByteArray& path) {
    const QByteArray lower = path.toLower();
    if (lower.endsWith(".svg")) {
        return Format::Svg;
    }
    if (lower.endsWith(".pdf")) {
        return Format::Pdf;
    }
    return Format::Png;
}

QString PictureFile::Extension(Format format) {
    switch (format) {
        case Format::Svg:
            return QStringLiteral(".svg");
        case Format::Pdf:
            return QStringLiteral(".pdf");
        case Format::Png:
            break;
    }
    return QStringLiteral(".png");
}

bool PictureFile::Write(const PictureSource& source) {
    return Write(FormatOf(path_), source);
}

bool PictureFile::Write(Format format, const PictureSource& source) {
    error_.clear();
    if (source.size.cx <= 0 || source.size.cy <= 0) {
        error_ = QStringLiteral("the picture is empty");
        return false;
    }
    return format == Format::Png ? WritePng(source) : WriteDrawing(format, source);
}

// The rows of the surface are encoded where they are: a picture of a gigabyte is not copied.
bool PictureFile::WritePng(const PictureSource& source) {
    const QImage* surface = source.surface;
    if (surface == nullptr || surface->isNull() || surface->depth() != 32) {
        error_ = QStringLiteral("there are no pixels to write");
        return false;
    }
    const qreal ratio = surface->devicePixelRatio();
    const int width = std::min(DevicePixels(source.size.cx, ratio), surface->width());
    const int height = std::min(DevicePixels(source.size.cy, ratio), surface->height());
    CheckedFile file(path_, pipes_);
    const auto sink = [&file](const std::uint8_t* bytes, std::size_t size) {
        return file.Write(bytes, size);
    };
    if (!file.Open() ||
        !PngEncoder::Write(sink, surface->constBits(), surface->bytesPerLine(), width, height) ||
        !file.Commit()) {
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
        const QSizeF points(width * kPointsPerInch / kDrawingDpi,
                            height * kPointsPerInch / kDrawingDpi);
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
        QtVectorDC dc(&painter);
        if (source.draw) {
            source.draw(&dc);
        }
    }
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

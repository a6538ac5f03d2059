#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "platform/device_context.h"
#include "platform/geometry.h"
#include "platform/qt/checked_file.h"

namespace velmora {

// What a chart's picture is made from: its size in window pixels, the off-screen surface that
// holds its pixels, and the drawing that made them, to be run again on a drawing device.
struct PictureSource {
    Size size;
    // The surface: its top-left size.cx x size.cy window pixels, at its device pixel ratio.
    const QImage* surface = nullptr;
    std::function<void(DeviceContext*)> draw;
    QString title;
};

// A picture written to a file, the form chosen by the name's extension: PNG (exactly the pixels
// of the surface; also for a name without an extension), SVG or PDF (the chart drawn again as
// shapes and text), or any other raster form that Qt's image writers have (JPEG, BMP ...: the
// pixels of the surface in that form). An extension that nothing writes is refused, with the list
// of those that are. The file is written through CheckedFile: on failure nothing is left under its
// name and Error() gives the reason.
class PictureFile {
public:
    enum class Format { Png, Svg, Pdf, Image, Unknown };

    // By the extension of the name's last part, in any case.
    static Format FormatOf(const QByteArray& path);
    // The extension of a form, with its dot; ".png" for the forms that have several.
    static QString Extension(Format format);
    // Every extension a picture may have: png, svg, pdf, then those of Qt's image writers.
    static QStringList Extensions();
    // Why a name of Format::Unknown is not written, with the extensions that are.
    static QString Refusal(const QByteArray& path);

    // `path` is the file system's bytes (QFile::encodeName of a name the user chose); `pipes`
    // says whether a FIFO without a reader is waited for.
    explicit PictureFile(QByteArray path,
                         CheckedFile::PipeOpen pipes = CheckedFile::PipeOpen::FailWithoutReader)
        : path_(std::move(path)), pipes_(pipes) {}

    bool Write(const PictureSource& source);
    bool Write(Format format, const PictureSource& source);

    const QByteArray& Path() const { return path_; }
    // Why the picture was not written.
    const QString& Error() const { return error_; }

private:
    bool WritePng(const PictureSource& source);
    bool WriteImage(const PictureSource& source);
    bool WriteDrawing(Format format, const PictureSource& source);
    // The pixels of the surface that the picture shows; null without them.
    static QImage Shown(const PictureSource& source);

    QByteArray path_;
    CheckedFile::PipeOpen pipes_;
    QString error_;
};

}  // namespace velmora

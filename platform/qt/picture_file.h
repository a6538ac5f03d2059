#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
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
// of the surface), SVG or PDF (the chart drawn again as shapes and text). The file is written
// through CheckedFile: on failure nothing is left under its name and Error() gives the reason.
class PictureFile {
public:
    enum class Format { Png, Svg, Pdf };

    // .svg and .pdf, in any case, ask for those forms; every other name is a PNG.
    static Format FormatOf(const QByteArray& path);
    static QString Extension(Format format);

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
    bool WriteDrawing(Format format, const PictureSource& source);

    QByteArray path_;
    CheckedFile::PipeOpen pipes_;
    QString error_;
};

}  // namespace velmora

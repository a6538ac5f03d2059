#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmora {

// A file written so that a failure never leaves a partial file under its name, and says why in
// the system's words: the bytes go to a temporary file in the same folder, every write is
// checked, the data are synced to the disk and the file closed, and only then does the temporary
// file take the name (a rename, so an earlier file of that name is replaced in one step). Without
// Commit() the temporary file is removed and an earlier file of that name is kept.
//
// A name that is a device or a pipe (/dev/stdout, /dev/full) is written directly, with every
// write checked: renaming over it would replace the device with a file.
//
// The name is the file system's bytes, as the command line gives them: a name that is not valid
// in the locale's encoding has no QString that names it again, so the system's calls are used
// here rather than QSaveFile, which takes a QString (and ignores the result of its sync).
class CheckedFile {
public:
    explicit CheckedFile(QByteArray path) : path_(std::move(path)) {}
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    bool Open();
    bool Write(const std::uint8_t* bytes, std::size_t size);
    bool Write(const QByteArray& bytes);
    bool Commit();

    // Why the last step failed: the system's reason.
    const QString& Error() const { return error_; }

private:
    bool Fail(int savedErrno);
    void Discard();

    QByteArray path_;
    QByteArray temporary_;  // empty when writing directly
    int fd_ = -1;
    QString error_;
};

}  // namespace velmora

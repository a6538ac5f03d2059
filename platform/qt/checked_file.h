#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmora {

// A file written so that a failure never leaves a partial file under its name, and says why in
// the system's words. Every file the program writes goes through it.
//
// A regular file (or a name that does not exist yet) gets its new bytes in a temporary file in
// its own folder: every write is checked, the data are synced to the disk, and only then does the
// temporary file take the name, in one step that replaces an earlier file of that name. The
// temporary file is unnamed where the file system allows it (O_TMPFILE), so that nothing is left
// even when the process is killed; elsewhere it has a short name of its own (".velmora-XXXXXX",
// whatever the length of the final name), removed on failure, without Commit() and on SIGINT,
// SIGTERM and SIGHUP.
//
// - A symbolic link is followed: its target gets the new bytes, in the target's folder, and the
//   link stays; a dangling link creates its target.
// - An earlier file keeps its permissions and, where the caller may set them, its owner and
//   group. A file the caller may not write, and any file without a write permission bit at all
//   (also for root), is kept: "Permission denied".
// - A character device (/dev/null, a terminal), a FIFO and a descriptor named through /dev/fd or
//   /proc are written directly, every write checked; a reader that goes away is "Broken pipe",
//   never a SIGPIPE. Block devices and sockets are refused.
//
// The name is the file system's bytes, as the command line gives them: a name that is not valid
// in the locale's encoding has no QString that names it again, so the system's calls are used
// here rather than QSaveFile.
class CheckedFile {
public:
    // How a FIFO is opened: a window program must not wait for a reader on its event loop, so a
    // FIFO that nobody reads is a failure at once; a command-line tool waits, as a shell's
    // redirection does.
    enum class PipeOpen { FailWithoutReader, WaitForReader };
    // The temporary file of a regular file: unnamed where the file system has them (falling back
    // to a named one), or named in any case.
    enum class Temporary { Unnamed, Named };

    explicit CheckedFile(QByteArray path, PipeOpen pipes = PipeOpen::FailWithoutReader,
                         Temporary temporary = Temporary::Unnamed)
        : path_(std::move(path)), pipes_(pipes), temporary_(temporary) {}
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
    enum class Kind { None, Direct, Unnamed, Named };

    bool Fail(int savedErrno);
    bool Fail(const QString& reason);
    void Discard();
    bool OpenDirect(bool isFifo);
    bool OpenTemporary(bool replacing, const struct stat& old);
    bool CommitUnnamed();
    bool CommitNamed();
    // A named temporary file: removed on failure and on the signals that end the program.
    void HoldScratch(const QByteArray& name);
    void ReleaseScratch();

    QByteArray path_;
    PipeOpen pipes_;
    Temporary temporary_;
    Kind kind_ = Kind::None;
    QByteArray target_;    // the file that gets the bytes: path_ with its links followed
    QByteArray folder_;    // the target's folder
    QByteArray scratch_;   // a named temporary file, while it exists
    int signalSlot_ = -1;  // its entry in RemoveOnSignal
    bool replacing_ = false;
    int fd_ = -1;
    QString error_;
};

}  // namespace velmora

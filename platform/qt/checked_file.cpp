#include "platform/qt/checked_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/qt/remove_on_signal.h"

namespace velmora {

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAnyWriteBit = 0222;
// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;
constexpr int kScratchAttempts = 100;
constexpr const char kScratchPrefix[] = "/.velmora-";
constexpr const char kScratchPattern[] = "XXXXXX";

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// `path` with its symbolic links followed to the name that holds the file, existing or not (a
// dangling link names the file to create). Sets `throughDescriptor` where a link leads into /proc
// (/dev/stdout, /dev/fd/N): such a name stands for an open descriptor, not for a place in a
// folder. Empty with errno set on failure.
QByteArray FollowLinks(const QByteArray& path, bool* throughDescriptor) {
    QByteArray name = path;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        if (name.startsWith("/proc/")) {
            *throughDescriptor = true;
            return path;
        }
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) {
            return errno == ENOENT ? name : QByteArray();
        }
        if (!S_ISLNK(st.st_mode)) {
            return name;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(name.constData(), link, sizeof link);
        if (n < 0) {
            return QByteArray();
        }
        if (n == static_cast<ssize_t>(sizeof link)) {
            errno = ENAMETOOLONG;
            return QByteArray();
        }
        const QByteArray to(link, n);
        name = to.startsWith('/') ? to : FolderOf(name) + '/' + to;
    }
    errno = ELOOP;
    return QByteArray();
}

// A random name for a temporary file in `folder`, as short as a name can safely be.
QByteArray ScratchName(const QByteArray& folder) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::minstd_rand random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    QByteArray name = folder + kScratchPrefix;
    for (std::size_t i = 0; i + 1 < sizeof kScratchPattern; ++i) {
        name += kLetters[pick(random)];
    }
    return name;
}

// A write to a pipe whose reader has gone fails with EPIPE; the SIGPIPE that comes with it would
// end the program. Blocked for the write, and taken back if the write raised it.
class PipeSignalGuard {
public:
    PipeSignalGuard() {
        ::sigemptyset(&pipe_);
        ::sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        ::sigpending(&pending);
        wasPending_ = ::sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~PipeSignalGuard() {
        if (raised_ && !wasPending_) {
            const timespec none{};
            ::sigtimedwait(&pipe_, nullptr, &none);
        }
        ::pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalGuard(const PipeSignalGuard&) = delete;
    PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;
    void Raised() { raised_ = true; }

private:
    sigset_t pipe_;
    sigset_t old_;
    bool wasPending_ = false;
    bool raised_ = false;
};

QString Translated(const char* text) {
    return QCoreApplication::translate("CheckedFile", text);
}

}  // namespace

CheckedFile::~CheckedFile() {
    Discard();
}

bool CheckedFile::Fail(int savedErrno) {
    return Fail(QString::fromLocal8Bit(std::strerror(savedErrno != 0 ? savedErrno : EIO)));
}

bool CheckedFile::Fail(const QString& reason) {
    error_ = reason;
    Discard();
    return false;
}

void CheckedFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!scratch_.isEmpty()) {
        ::unlink(scratch_.constData());
        ReleaseScratch();
    }
    kind_ = Kind::None;
}

void CheckedFile::HoldScratch(const QByteArray& name) {
    scratch_ = name;
    signalSlot_ = RemoveOnSignal::Add(scratch_.constData());
}

void CheckedFile::ReleaseScratch() {
    RemoveOnSignal::Drop(signalSlot_);
    signalSlot_ = -1;
    scratch_.clear();
}

bool CheckedFile::Open() {
    Discard();
    error_.clear();
    if (path_.isEmpty()) {
        return Fail(ENOENT);
    }
    bool throughDescriptor = false;
    target_ = FollowLinks(path_, &throughDescriptor);
    if (target_.isEmpty()) {
        return Fail(errno);
    }
    struct stat st {};
    const bool exists = ::stat(target_.constData(), &st) == 0;
    if (!exists && errno != ENOENT) {
        return Fail(errno);
    }
    if (exists && S_ISDIR(st.st_mode)) {
        return Fail(EISDIR);
    }
    if (exists && S_ISBLK(st.st_mode)) {
        return Fail(
            Translated("Is a block device; only files, character devices and FIFOs are "
                       "written"));
    }
    if (exists && S_ISSOCK(st.st_mode)) {
        return Fail(
            Translated("Is a socket; only files, character devices and FIFOs are "
                       "written"));
    }
    if (throughDescriptor || (exists && !S_ISREG(st.st_mode))) {
        return OpenDirect(exists && S_ISFIFO(st.st_mode));
    }
    if (exists && ::access(target_.constData(), W_OK) != 0) {
        return Fail(errno);
    }
    // access() lets root write anything; a file that nobody may write is kept for root too.
    if (exists && (st.st_mode & kAnyWriteBit) == 0) {
        return Fail(EACCES);
    }
    folder_ = FolderOf(target_);
    return OpenTemporary(exists, st);
}

bool CheckedFile::OpenDirect(bool isFifo) {
    // A FIFO without a reader would block the open until one comes; without O_NONBLOCK only where
    // waiting is wanted, and the flag is cleared once it is open so that the writes wait for the
    // reader instead of failing.
    const bool wait = !isFifo || pipes_ == PipeOpen::WaitForReader;
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (wait ? 0 : O_NONBLOCK);
    struct stat st {};
    if (::stat(path_.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        flags |= O_TRUNC;
    }
    do {
        fd_ = ::open(path_.constData(), flags);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        if (errno == ENXIO && isFifo) {
            return Fail(Translated("No program is reading from the FIFO"));
        }
        return Fail(errno);
    }
    if (!wait && ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
        return Fail(errno);
    }
    kind_ = Kind::Direct;
    return true;
}

bool CheckedFile::OpenTemporary(bool replacing, const struct stat& old) {
    replacing_ = replacing;
    if (temporary_ == Temporary::Unnamed && ::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            kind_ = Kind::Unnamed;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return Fail(errno);
        }
    }
    if (kind_ == Kind::None) {
        // Where the file system has no unnamed files: a short name of our own beside the target.
        QByteArray pattern = folder_ + kScratchPrefix + kScratchPattern;
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) {
            return Fail(errno);
        }
        HoldScratch(pattern);
        kind_ = Kind::Named;
    }
    // The owner and group of the file it replaces where the caller may give them (a change of
    // owner clears the set-id bits, so the mode comes after it), and its permissions, or those a
    // new file would get.
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Where the owner cannot be given, the group alone; where not even that, the caller's.
        const bool owner = ::fchown(fd_, old.st_uid, old.st_gid) == 0;
        const bool group = owner || ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) == 0;
        static_cast<void>(group);
    }
    const mode_t mode =
        replacing ? (old.st_mode & kPermissionBits) : (kNewFileMode & ~CurrentUmask());
    if (::fchmod(fd_, mode) != 0) {
        return Fail(errno);
    }
    return true;
}

bool CheckedFile::Write(const std::uint8_t* bytes, std::size_t size) {
    if (fd_ < 0) {
        return false;
    }
    PipeSignalGuard guard;
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int saved = errno;
            if (saved == EPIPE) {
                guard.Raised();
            }
            return Fail(saved);
        }
        if (n == 0) {
            return Fail(ENOSPC);
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CheckedFile::Write(const QByteArray& bytes) {
    return Write(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                 static_cast<std::size_t>(bytes.size()));
}

bool CheckedFile::Commit() {
    if (fd_ < 0) {
        return false;
    }
    // A file system that reserves space only when the data go to the disk reports a full disk
    // at the sync or the close.
    if (kind_ != Kind::Direct && ::fdatasync(fd_) != 0) {
        return Fail(errno);
    }
    switch (kind_) {
        case Kind::Unnamed:
            return CommitUnnamed();
        case Kind::Named:
            return CommitNamed();
        default:
            break;
    }
    const int fd = fd_;
    fd_ = -1;
    kind_ = Kind::None;
    return ::close(fd) == 0 ? true : Fail(errno);
}

// The unnamed file gets a name through its descriptor: the target's own where there was no file
// (nothing to replace, nothing left over), else a short scratch name that a rename puts in the
// earlier file's place.
bool CheckedFile::CommitUnnamed() {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    if (!replacing_) {
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target_.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            const int fd = fd_;
            fd_ = -1;
            kind_ = Kind::None;
            if (::close(fd) != 0) {
                const int saved = errno;
                ::unlink(target_.constData());
                return Fail(saved);
            }
            return true;
        }
        if (errno != EEXIST) {
            return Fail(errno);
        }
    }
    for (int attempt = 0; attempt < kScratchAttempts; ++attempt) {
        // Held before the link exists, so that no moment is left in which a signal would leave it.
        HoldScratch(ScratchName(folder_));
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, scratch_.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            return CommitNamed();
        }
        const int saved = errno;
        ReleaseScratch();
        if (saved != EEXIST) {
            return Fail(saved);
        }
    }
    return Fail(EEXIST);
}

bool CheckedFile::CommitNamed() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        return Fail(errno);
    }
    if (::rename(scratch_.constData(), target_.constData()) != 0) {
        return Fail(errno);
    }
    ReleaseScratch();
    kind_ = Kind::None;
    return true;
}

}  // namespace velmora

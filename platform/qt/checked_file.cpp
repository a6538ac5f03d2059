#include "platform/qt/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

constexpr mode_t kNewFileMode = 0666;

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

CheckedFile::~CheckedFile() {
    Discard();
}

bool CheckedFile::Fail(int savedErrno) {
    error_ = QString::fromLocal8Bit(std::strerror(savedErrno != 0 ? savedErrno : EIO));
    Discard();
    return false;
}

void CheckedFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
}

bool CheckedFile::Open() {
    if (path_.isEmpty()) {
        return Fail(ENOENT);
    }
    struct stat st {};
    const bool exists = ::stat(path_.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        return Fail(EISDIR);
    }
    if (exists && !S_ISREG(st.st_mode)) {
        fd_ = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
        return fd_ >= 0 ? true : Fail(errno);
    }
    QByteArray pattern = path_ + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        return Fail(errno);
    }
    temporary_ = pattern;
    // The file gets the permissions a new file would get, or those of the file it replaces.
    const mode_t mode = exists ? (st.st_mode & 07777) : (kNewFileMode & ~CurrentUmask());
    if (::fchmod(fd_, mode) != 0) {
        return Fail(errno);
    }
    return true;
}

bool CheckedFile::Write(const std::uint8_t* bytes, std::size_t size) {
    if (fd_ < 0) {
        return false;
    }
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(errno);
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
    if (!temporary_.isEmpty() && ::fdatasync(fd_) != 0) {
        return Fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        return Fail(errno);
    }
    if (temporary_.isEmpty()) {
        return true;
    }
    if (::rename(temporary_.constData(), path_.constData()) != 0) {
        return Fail(errno);
    }
    temporary_.clear();
    return true;
}

}  // namespace velmora

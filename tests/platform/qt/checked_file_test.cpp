// The one checked write of every file the program writes, against what a folder may hold under
// the name: links, read-only files, FIFOs, devices, sockets, names of the longest length; and
// SIGINT, SIGTERM, SIGHUP or SIGKILL part way through, which leave nothing but the earlier file.
// Each row builds its own folder; the expected outcomes are those a careful `cp` or a shell's
// redirection gives, stated per row.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/qt/checked_file.h"

namespace velmora {
namespace {

using PipeOpen = CheckedFile::PipeOpen;
using Temporary = CheckedFile::Temporary;

// The two contents differ in length, 15 bytes against 11, so a write in place that failed to
// truncate would show: the file would then read "new pictureture", which is not kNew.
const QByteArray kEarlier = "earlier picture";
const QByteArray kNew = "new picture";

// Encodes only the folder's path; `name` is appended as raw bytes, so a row decides the exact
// bytes of the last component and may pass a relative path such as "a/b/target.png".
QByteArray Join(const QTemporaryDir& dir, const QByteArray& name) {
    return QFile::encodeName(dir.path()) + '/' + name;
}

// Opening follows links, so reading a link gives its target's bytes. A file that cannot be opened
// yields a marker instead of an empty array, which keeps a missing file apart from an empty one in
// a failure message.
QByteArray Read(const QByteArray& path) {
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The return type has to be void, since the ASSERT macros return from the function they stand in.
// A failure therefore ends Put alone; the set-up that called it goes on.
void Put(const QByteArray& path, const QByteArray& bytes, mode_t mode = 0644) {
    QFile f(QFile::decodeName(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // The mode is set after the bytes are written: chmod is not subject to the umask, so the mode
    // is exact, and a mode such as 0444 cannot hinder the writing of the contents.
    ASSERT_EQ(::chmod(path.constData(), mode), 0);
}

// Every name in a folder, hidden ones included.
QStringList Entries(const QByteArray& folder) {
    // Hidden and system entries are listed too, because a leftover temporary file with a leading
    // dot, or a dangling link, would otherwise go unnoticed. Sorting by name lets the rows compare
    // against a fixed list.
    return QDir(QFile::decodeName(folder))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                   QDir::Name);
}

// Looks at the name itself and does not follow a link. If the name is missing the struct stays
// zeroed, so the S_IS... checks on its mode are false and the expectation fails.
struct stat Lstat(const QByteArray& path) {
    struct stat st {};
    ::lstat(path.constData(), &st);
    return st;
}

QByteArray LinkOf(const QByteArray& path) {
    char to[4096];
    // readlink() writes no terminating zero, so the array is built from the returned length. A
    // name that is no link gives n = -1 and an empty array, which matches no expected target.
    const ssize_t n = ::readlink(path.constData(), to, sizeof to);
    return n < 0 ? QByteArray() : QByteArray(to, n);
}

// Open, write, commit; the error of the step that failed.
bool WriteAll(CheckedFile& file, QString* error) {
    // The && chain stops at the first step that fails, so the error fetched next belongs to that
    // step and no later call can replace it.
    const bool ok = file.Open() && file.Write(kNew) && file.Commit();
    *error = file.Error();
    return ok;
}

// One case: setUp fills a fresh folder and returns the path to write, and check looks at that
// folder once the write has ended, whether it succeeded or not.
struct Row {
    const char* name;
    // Makes what the folder holds; returns the name to write.
    std::function<QByteArray(const QTemporaryDir&)> setUp;
    // Compared in full with CheckedFile's error text, and its emptiness also decides whether
    // WriteAll is expected to return true.
    const char* error;  // empty: the write succeeds
    // Checks the folder afterwards.
    std::function<void(const QTemporaryDir&)> check;
};

TEST(CheckedFile, WhatTheNameHolds) {
    // The umask can only be read by setting it, so it is set to 0 and put back at once. This
    // happens before a row starts its writing thread, since the umask belongs to the whole
    // process.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // 255 bytes is the longest name the usual Linux file systems take. A temporary name made by
    // adding even one character to it would fail with "File name too long".
    const std::string longest(255, 'n');
    const Row rows[] = {
        {"a new file: the usual mode, nothing beside it",
         [](const QTemporaryDir& d) { return Join(d, "out.png"); }, "",
         [mask](const QTemporaryDir& d) {
             EXPECT_EQ(Read(Join(d, "out.png")), kNew);
             // A new file gets the mode a plain open() would give: with a umask of 022, 0666 &
             // ~022 is 0644. Temporary files are often made with 0600, which would show here.
             EXPECT_EQ(Lstat(Join(d, "out.png")).st_mode & 0777, 0666 & ~mask);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"out.png"});
         }},
        {"an earlier file keeps its mode",
         [](const QTemporaryDir& d) {
             // 0640 differs from the 0644 that a new file gets under the common umask of 022, so a
             // replacement that forgot to copy the mode is noticed.
             Put(Join(d, "out.png"), kEarlier, 0640);
             return Join(d, "out.png");
         },
         "",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(Read(Join(d, "out.png")), kNew);
             EXPECT_EQ(Lstat(Join(d, "out.png")).st_mode & 07777, 0640u);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"out.png"});
         }},
        {"a name of 255 bytes, new",
         [longest](const QTemporaryDir& d) { return Join(d, QByteArray::fromStdString(longest)); },
         "",
         [longest](const QTemporaryDir& d) {
             EXPECT_EQ(Read(Join(d, QByteArray::fromStdString(longest))), kNew);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())),
                       QStringList{QString::fromStdString(longest)});
         }},
        {"a name of 255 bytes, replaced",
         [longest](const QTemporaryDir& d) {
             Put(Join(d, QByteArray::fromStdString(longest)), kEarlier);
             return Join(d, QByteArray::fromStdString(longest));
         },
         "",
         [longest](const QTemporaryDir& d) {
             EXPECT_EQ(Read(Join(d, QByteArray::fromStdString(longest))), kNew);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())),
                       QStringList{QString::fromStdString(longest)});
         }},
        {"a link to a file in another folder: the target is written there, the link stays",
         [](const QTemporaryDir& d) {
             QDir(d.path()).mkdir("pictures");
             Put(Join(d, "pictures/target.png"), kEarlier, 0600);
             EXPECT_EQ(::symlink(Join(d, "pictures/target.png").constData(),
                                 Join(d, "link.png").constData()),
                       0);
             return Join(d, "link.png");
         },
         "",
         [](const QTemporaryDir& d) {
             EXPECT_TRUE(S_ISLNK(Lstat(Join(d, "link.png")).st_mode));
             // The link's text is compared too: a link that was removed and made anew with another
             // target would still pass the check of its type.
             EXPECT_EQ(LinkOf(Join(d, "link.png")), Join(d, "pictures/target.png"));
             EXPECT_EQ(Read(Join(d, "pictures/target.png")), kNew);
             EXPECT_EQ(Lstat(Join(d, "pictures/target.png")).st_mode & 07777, 0600u);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), (QStringList{"link.png", "pictures"}));
             EXPECT_EQ(Entries(Join(d, "pictures")), QStringList{"target.png"});
         }},
        {"a chain of relative links",
         [](const QTemporaryDir& d) {
             QDir(d.path()).mkpath("a/b");
             Put(Join(d, "a/b/target.png"), kEarlier);
             // A relative link is resolved from the folder that holds it: link.png leads to
             // a/hop.png, and from there b/target.png means a/b/target.png. Resolved from the top
             // folder it would be b/target.png, whose folder does not exist.
             EXPECT_EQ(::symlink("b/target.png", Join(d, "a/hop.png").constData()), 0);
             EXPECT_EQ(::symlink("a/hop.png", Join(d, "link.png").constData()), 0);
             return Join(d, "link.png");
         },
         "",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(LinkOf(Join(d, "link.png")), "a/hop.png");
             EXPECT_EQ(LinkOf(Join(d, "a/hop.png")), "b/target.png");
             EXPECT_EQ(Read(Join(d, "a/b/target.png")), kNew);
             EXPECT_EQ(Entries(Join(d, "a/b")), QStringList{"target.png"});
         }},
        {"a dangling link creates its target",
         [](const QTemporaryDir& d) {
             // The target does not exist yet, so the link has to be followed by its text; a plain
             // existence check on link.png would report that nothing is there.
             EXPECT_EQ(::symlink("made.png", Join(d, "link.png").constData()), 0);
             return Join(d, "link.png");
         },
         "",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(LinkOf(Join(d, "link.png")), "made.png");
             EXPECT_EQ(Read(Join(d, "made.png")), kNew);
         }},
        {"a link to a folder",
         [](const QTemporaryDir& d) {
             QDir(d.path()).mkdir("folder");
             EXPECT_EQ(::symlink("folder", Join(d, "link").constData()), 0);
             return Join(d, "link");
         },
         "Is a directory",
         [](const QTemporaryDir& d) { EXPECT_EQ(Entries(Join(d, "folder")), QStringList()); }},
        {"a link to itself",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(::symlink("loop.png", Join(d, "loop.png").constData()), 0);
             return Join(d, "loop.png");
         },
         "Too many levels of symbolic links",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"loop.png"});
         }},
        {"a read-only file is kept, for root too",
         [](const QTemporaryDir& d) {
             // Root passes the kernel's permission check whatever the mode bits say. When the
             // tests run as root, this row therefore holds only if the write bits themselves are
             // looked at.
             Put(Join(d, "out.png"), kEarlier, 0444);
             return Join(d, "out.png");
         },
         "Permission denied",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(Read(Join(d, "out.png")), kEarlier);
             EXPECT_EQ(Lstat(Join(d, "out.png")).st_mode & 07777, 0444u);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"out.png"});
         }},
        {"a read-only file behind a link is kept",
         [](const QTemporaryDir& d) {
             // Only the target is read-only; on Linux the link's own mode shows 0777. The refusal
             // therefore has to come from the mode of the file at the end of the link.
             Put(Join(d, "target.png"), kEarlier, 0400);
             EXPECT_EQ(::symlink("target.png", Join(d, "link.png").constData()), 0);
             return Join(d, "link.png");
         },
         "Permission denied",
         [](const QTemporaryDir& d) {
             EXPECT_EQ(Read(Join(d, "target.png")), kEarlier);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())),
                       (QStringList{"link.png", "target.png"}));
         }},
        {"a FIFO without a reader fails at once and stays a FIFO",
         [](const QTemporaryDir& d) {
             ::mkfifo(Join(d, "pipe").constData(), 0600);
             return Join(d, "pipe");
         },
         "No program is reading from the FIFO",
         [](const QTemporaryDir& d) {
             EXPECT_TRUE(S_ISFIFO(Lstat(Join(d, "pipe")).st_mode));
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"pipe"});
         }},
        {"a character device is written as it is",
         [](const QTemporaryDir&) { return QByteArray("/dev/null"); }, "",
         [](const QTemporaryDir& d) {
             // A device replaced by a regular file of the same name would fail this check; root
             // could do that by renaming a temporary file over /dev/null.
             EXPECT_TRUE(S_ISCHR(Lstat("/dev/null").st_mode));
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList());
         }},
        {"a descriptor named through /proc is written in place",
         [](const QTemporaryDir& d) {
             Put(Join(d, "out.png"), kEarlier);
             // The path /proc/self/fd/N is valid only while descriptor N is open, so it has to
             // outlive this set-up. It is static because setUp returns just the path; the row's
             // second run closes the descriptor of the first, and the first run's close(-1) merely
             // fails.
             static int fd = -1;
             ::close(fd);
             fd = ::open(Join(d, "out.png").constData(), O_WRONLY);
             return "/proc/self/fd/" + QByteArray::number(fd);
         },
         "",
         [](const QTemporaryDir& d) {
             // The descriptor was opened without O_TRUNC, so the earlier 15 bytes are still there
             // when the write starts; reading exactly the 11 new ones means that the file was cut
             // to length.
             EXPECT_EQ(Read(Join(d, "out.png")), kNew);
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"out.png"});
         }},
        {"a socket is refused",
         [](const QTemporaryDir& d) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Zeroed first, and at most sizeof sun_path - 1 bytes are copied into it below, so
             // the path in it is always terminated.
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray path = Join(d, "socket");
             std::memcpy(address.sun_path, path.constData(),
                         std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
             ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             ::close(s);
             // bind() made the socket's name in the folder, and closing the descriptor does not
             // remove it, so the name is still there for the write to meet.
             return path;
         },
         "Is a socket; only files, character devices and FIFOs are written",
         [](const QTemporaryDir& d) {
             EXPECT_TRUE(S_ISSOCK(Lstat(Join(d, "socket")).st_mode));
             EXPECT_EQ(Entries(QFile::encodeName(d.path())), QStringList{"socket"});
         }},
    };
    // Each row runs once for each kind of temporary file, with the same expected outcome, each
    // time in a folder of its own.
    for (const Temporary temporary : {Temporary::Unnamed, Temporary::Named}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) +
                         (temporary == Temporary::Unnamed ? " (unnamed temporary)" : " (named)"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QByteArray path = r.setUp(dir);
            CheckedFile file(path, PipeOpen::FailWithoutReader, temporary);
            // `file` and `error` are used by the writing thread through references. Both are
            // declared before the future, so they are destroyed after it, and its destructor waits
            // for the thread.
            QString error;
            // A blocking open would hang here: the write runs aside, with a deadline.
            auto done = std::async(std::launch::async, [&] { return WriteAll(file, &error); });
            if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                // A reader releases the open that waits, so that the test ends.
                ::close(::open(path.constData(), O_RDONLY | O_NONBLOCK));
                ADD_FAILURE() << "the write did not return";
                // Leaving this round destroys the future, and a future from std::async blocks in
                // its destructor until the task ends. The reader opened above has to come first,
                // or the test would hang here.
                continue;
            }
            // get() comes before `error` is read: it joins up with the writing thread, so the text
            // is complete by then.
            EXPECT_EQ(done.get(), *r.error == '\0');
            EXPECT_EQ(error.toStdString(), r.error);
            r.check(dir);
        }
    }
}

// An earlier file of another owner keeps its owner and group where the caller may give them:
// root may. Without root the owner cannot be given away, and a file of another user is not
// the caller's to replace in the first place.
TEST(CheckedFile, AnEarlierFileKeepsItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another owner";
    }
    constexpr uid_t kNobody = 65534;
    for (const Temporary temporary : {Temporary::Unnamed, Temporary::Named}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray path = Join(dir, "out.png");
        // The group's write bit makes a lost mode visible: under a umask of 022 a new file would
        // have 0644, not 0664.
        Put(path, kEarlier, 0664);
        // chown() takes numbers, so no account or group with this id need exist on the machine.
        ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
        CheckedFile file(path, PipeOpen::FailWithoutReader, temporary);
        QString error;
        ASSERT_TRUE(WriteAll(file, &error)) << error.toStdString();
        const struct stat st = Lstat(path);
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNobody);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(Read(path), kNew);
    }
}

// Reads a FIFO until its writer closes it, opening it after `delay`; `open` is set once it is
// open. The read end waits in poll() for the writer, which may come after it.
QByteArray ReadFifo(const QByteArray& fifo, std::chrono::milliseconds delay,
                    std::promise<void>* open) {
    std::this_thread::sleep_for(delay);
    // With O_NONBLOCK the open for reading succeeds at once even if no writer is there. Without
    // it, the open would wait for a writer that may itself be waiting for the promise below.
    const int fd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    // Set even if the open failed, so that the waiting test is not stuck; the loop is then skipped
    // and the empty result fails the comparison.
    open->set_value();
    QByteArray got;
    pollfd wait{fd, POLLIN, 0};
    // poll() returns 0 after ten seconds without an event, which ends the loop with whatever has
    // come so far, so a writer that never arrives cannot hang the reader.
    while (fd >= 0 && ::poll(&wait, 1, 10000) > 0) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read of 0 bytes means the writer has closed its end. EAGAIN means there is nothing to
        // read yet while a writer is still there, so the loop goes back to poll().
        if (n > 0) {
            got.append(buffer, n);
        } else if (n == 0 || errno != EAGAIN) {
            break;
        }
    }
    ::close(fd);
    return got;
}

// A FIFO with a reader gets the bytes: at once where a reader is there, and, where waiting is
// wanted, once one comes.
TEST(CheckedFile, AFifoWithAReaderGetsTheBytes) {
    for (const PipeOpen pipes : {PipeOpen::FailWithoutReader, PipeOpen::WaitForReader}) {
        const bool readerFirst = pipes == PipeOpen::FailWithoutReader;
        SCOPED_TRACE(readerFirst ? "reader there first" : "waiting for the reader");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray fifo = Join(dir, "pipe");
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        // Declared before the future for the same reason as the data of a row above: the reader
        // holds a pointer to it.
        std::promise<void> open;
        // The 200 ms let the writer normally reach its open first, so that it really has to wait
        // for the reader.
        auto reader = std::async(std::launch::async, ReadFifo, fifo,
                                 std::chrono::milliseconds(readerFirst ? 0 : 200), &open);
        if (readerFirst) {
            // With FailWithoutReader an open that came before the reader's would be refused, so
            // the write may start only once the read end is open.
            open.get_future().wait();
        }
        CheckedFile file(fifo, pipes);
        QString error;
        EXPECT_TRUE(WriteAll(file, &error)) << error.toStdString();
        // The reader ends on the writer's close. `file` is still alive at this point, so that
        // close has to come from Commit and not from the destructor.
        ASSERT_EQ(reader.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(reader.get(), kNew);
        EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
        EXPECT_EQ(Entries(QFile::encodeName(dir.path())), QStringList{"pipe"});
    }
}

// A reader that goes away is a failure with the system's reason, not the end of the program.
TEST(CheckedFile, AReaderThatGoesAwayIsABrokenPipe) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The read end is already closed, so bytes sent to this pipe meet EPIPE, whose text is "Broken
    // pipe", and raise SIGPIPE, whose default action ends the process.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(ends[1]);
    CheckedFile file(path);
    QString error;
    EXPECT_FALSE(WriteAll(file, &error));
    EXPECT_EQ(error.toStdString(), "Broken pipe");
    ::close(ends[1]);
    sigset_t pending;
    ::sigpending(&pending);
    // A SIGPIPE that was only blocked during the write would stay pending and strike once
    // unblocked; the set must not hold it.
    EXPECT_EQ(::sigismember(&pending, SIGPIPE), 0);
}

// A signal part way through the write: the process ends as killed by it, and the folder holds
// the earlier file alone, whole. A SIGKILL cannot be caught: only the unnamed temporary file is
// sure to leave nothing then.
TEST(CheckedFile, ASignalPartWayThroughLeavesTheEarlierFileAlone) {
    struct Case {
        int signal;
        Temporary temporary;
    };
    const Case cases[] = {
        {SIGINT, Temporary::Unnamed}, {SIGTERM, Temporary::Unnamed}, {SIGKILL, Temporary::Unnamed},
        {SIGINT, Temporary::Named},   {SIGTERM, Temporary::Named},   {SIGHUP, Temporary::Named},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) +
                     (c.temporary == Temporary::Unnamed ? ", unnamed temporary" : ", named"));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray path = Join(dir, "big.png");
        Put(path, kEarlier);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block by returning: it would run the rest of the tests and
        // its copy of `dir` would delete the parent's folder. It ends by the signal or by
        // _exit(3), which the parent sees as status 768 (3 << 8).
        if (child == 0) {
            CheckedFile file(path, PipeOpen::FailWithoutReader, c.temporary);
            // 1 << 20 is 1,048,576 bytes, written but not committed. `file` is still in scope when
            // the signal is raised, so its destructor does not run and cannot do the tidying.
            if (file.Open() && file.Write(QByteArray(1 << 20, 'x'))) {
                ::raise(c.signal);
            }
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A handler that tidies up and then calls exit() would fail this: the parent must see a
        // death by the signal itself, as a shell does when it decides whether to stop a script.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        EXPECT_EQ(Entries(QFile::encodeName(dir.path())), QStringList{"big.png"});
        EXPECT_EQ(Read(path), kEarlier);
    }
}

}  // namespace
}  // namespace velmora

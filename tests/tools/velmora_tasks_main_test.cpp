// velmora-tasks run as a program: its options and their exit statuses as the other two programs
// have them (usage and 0 for --help, 2 and the usage on standard error for anything unknown), and
// what it prints does not follow the caller's locale.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/comma_locale.h"

// Starts the velmora-tasks binary as a child process and checks what a caller sees of it: exit
// status, standard output and standard error. RunTasks spawns the program, drains its output
// through ReadAll and returns the three results as an Outcome, which the tests compare with
// expected text. The child gets this process's environment through environ, so a locale set just
// before the spawn reaches it.
extern char** environ;

namespace {

// exitCode stays -1 when the program could not be started or did not exit normally, so it matches
// no status the tests expect.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Stops at end of file and on a read error alike, returning what has arrived so far. On a pipe,
// end of file comes only when every write end is closed.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// The program with `args`, LC_ALL set to `locale`; standard error goes to a file so that neither
// stream can fill up while the other is read.
Outcome RunTasks(const std::vector<std::string>& args, const char* locale = "C") {
    Outcome o;
    // A writable array, because mkstemp puts the real name over the X characters.
    char errName[] = "/tmp/velmora-tasks-err.XXXXXX";
    const int errFd = ::mkstemp(errName);
    int pipeFds[2];
    if (errFd < 0 || ::pipe(pipeFds) != 0) {
        return o;
    }
    ::unlink(errName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> argStrings = {VELMORA_TASKS_PATH};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argStrings, so argStrings must not change between here and the spawn.
    for (std::string& a : argStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ::setenv("LC_ALL", locale, 1);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, VELMORA_TASKS_PATH, &actions, nullptr, argv.data(), environ);
    ::unsetenv("LC_ALL");
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's own write end is closed by now; otherwise ReadAll would never see end of file.
    // Reading comes before waitpid, since a child blocked on a full pipe would never exit.
    if (spawned == 0) {
        o.out = ReadAll(pipeFds[0]);
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            o.exitCode = WEXITSTATUS(status);
        }
        ::lseek(errFd, 0, SEEK_SET);
        // The child wrote through the same file offset, leaving it at the end of the text; without
        // the rewind above this would read nothing.
        o.err = ReadAll(errFd);
    }
    ::close(pipeFds[0]);
    ::close(errFd);
    return o;
}

TEST(VelmoraTasksCli, OptionsAndExitStatuses) {
    const std::string usage = "Usage: velmora-tasks [--lang L] [--nodes FILE [--eval A:B:N]]\n";
    struct Row {
        std::vector<std::string> args;
        int exitCode;
        const char* out;  // the start of standard output
        const char* err;  // the start of standard error
    };
    const std::string version = "velmora-tasks " VELMORA_VERSION "\n";
    const Row rows[] = {
        {{"--help"}, 0, usage.c_str(), ""},
        {{"-h"}, 0, usage.c_str(), ""},
        {{"--version"}, 0, version.c_str(), ""},
        {{"--bogus"},
         2,
         "",
         "velmora-tasks: unknown option '--bogus'\nTry 'velmora-tasks --help'.\n"},
        {{"-x", "--help"},
         2,
         "",
         "velmora-tasks: unknown option '-x'\nTry 'velmora-tasks --help'.\n"},
        {{"data.txt"},
         2,
         "",
         "velmora-tasks: unknown option 'data.txt'\nTry 'velmora-tasks --help'.\n"},
        {{}, 0, "Task 0: 5 nodes, grid of 41 points\n", ""},
    };
    for (const Row& r : rows) {
        const std::string name = r.args.empty() ? "(none)" : r.args[0];
        const Outcome o = RunTasks(r.args);
        EXPECT_EQ(o.exitCode, r.exitCode) << name;
        // rfind from position 0 finds only a match at the very start, so this tests for a prefix.
        EXPECT_EQ(o.out.rfind(r.out, 0), 0u) << name << ": " << o.out;
        // An empty prefix matches any text, so this separately demands that the stream is empty
        // exactly when the row says so.
        EXPECT_EQ(*r.out == '\0', o.out.empty()) << name << ": " << o.out;
        EXPECT_EQ(o.err.rfind(r.err, 0), 0u) << name << ": " << o.err;
        EXPECT_EQ(*r.err == '\0', o.err.empty()) << name << ": " << o.err;
    }
}

TEST(VelmoraTasksCli, TheNumbersAreTheSameWhateverTheLocale) {
    velmora::test::CommaLocaleScope comma;
    ASSERT_TRUE(comma.Ok()) << comma.Why();
    const Outcome c = RunTasks({}, "C");
    const Outcome de = RunTasks({}, velmora::test::kCommaLocale);
    ASSERT_EQ(c.exitCode, 0) << c.err;
    ASSERT_EQ(de.exitCode, 0) << de.err;
    EXPECT_EQ(de.err, "");
    EXPECT_NE(c.out.find("first (0, 5)"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("last (4, 25)"), std::string::npos) << c.out;
    // The fraction matters here: a decimal comma would change this text, while the whole numbers
    // above would read the same.
    EXPECT_NE(c.out.find("last (1, -2.2204460492503131e-16)"), std::string::npos) << c.out;
    EXPECT_EQ(de.out, c.out);
}

}  // namespace

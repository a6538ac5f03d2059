#pragma once

// A locale whose decimal separator is a comma (de_DE.UTF-8), compiled from the system's locale
// sources (Debian's `locales`) once per build tree, for the tests that numbers shown or written do
// not follow the locale. Nothing needs root: the compiled locale lives in the build tree and the
// C library finds it through LOCPATH.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern char** environ;

namespace velmora::test {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// The folder to give as LOCPATH, with the compiled locale in it; empty when it cannot be made
// (*why says so). Parallel tests may ask at once: each compiles into a folder of its own and the
// first to finish renames it into place.
inline std::string CommaLocalePath(std::string* why) {
    const std::string root = VELMORA_TEST_LOCALE_DIR;
    const std::string ready = root + "/" + kCommaLocale;
    struct stat st {};
    if (::stat((ready + "/LC_NUMERIC").c_str(), &st) == 0) {
        return root;
    }
    ::mkdir(root.c_str(), 0755);
    std::string scratch = root + "/make.XXXXXX";
    if (::mkdtemp(scratch.data()) == nullptr) {
        *why = "cannot make a folder in " + root + ": " + std::strerror(errno);
        return std::string();
    }
    const std::string target = scratch + "/" + kCommaLocale;
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
    pid_t pid = 0;
    int status = -1;
    if (::posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *why = "localedef -i de_DE -f UTF-8 failed (Debian package locales)";
        return std::string();
    }
    if (::rename(target.c_str(), ready.c_str()) != 0 &&
        ::stat((ready + "/LC_NUMERIC").c_str(), &st) != 0) {
        *why = "cannot move the locale into " + ready + ": " + std::strerror(errno);
        return std::string();
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return root;
}

// The comma locale for every category while it lives, as the program sets the user's locale at
// start-up; "C" again afterwards. Ok() is false, with Why(), where the locale is missing or its
// decimal separator is not a comma.
class CommaLocaleScope {
public:
    CommaLocaleScope() {
        const std::string path = CommaLocalePath(&why_);
        if (path.empty()) {
            return;
        }
        ::setenv("LOCPATH", path.c_str(), 1);
        if (std::setlocale(LC_ALL, kCommaLocale) == nullptr) {
            why_ = std::string("setlocale(LC_ALL, \"") + kCommaLocale + "\") failed";
            return;
        }
        ok_ = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
        if (!ok_) {
            why_ = "the locale's decimal separator is not a comma";
        }
    }
    ~CommaLocaleScope() { std::setlocale(LC_ALL, "C"); }
    CommaLocaleScope(const CommaLocaleScope&) = delete;
    CommaLocaleScope& operator=(const CommaLocaleScope&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Why() const { return why_; }

private:
    bool ok_ = false;
    std::string why_;
};

}  // namespace velmora::test

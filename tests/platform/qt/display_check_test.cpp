// DisplayCheck: which platform and display the command line and the environment select (the last
// -platform / --platform wins, the argument before QT_QPA_PLATFORM, -display before DISPLAY, a
// ';' list tried in order without its ':' options) and the reason it gives for each refusal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/display_check.h"

namespace velmora {
namespace {

// The variables the check reads, set for one case and restored afterwards.
class DisplayCheckTest : public testing::Test {
protected:
    // saved_ holds one entry for each name here in the same order, and TearDown pairs the two by
    // index.
    static constexpr const char* kVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                                 "XDG_SESSION_TYPE"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv() or unsetenv() may invalidate the
            // pointer from getenv(). nullopt keeps an unset variable apart from one set to the
            // empty string, so each is restored as it was.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

// Displays no X server of this machine answers to: no socket of that number exists.
constexpr const char* kNoServer = ":9999";
// Differs from kNoServer, so the reason text shows whether the argument or the variable supplied
// the display.
constexpr const char* kOtherNoServer = ":9998";

TEST_F(DisplayCheckTest, PicksThePlatformAndTheDisplayAndNamesEachRefusal) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* platformVariable;  // nullptr: unset
        const char* displayVariable;   // nullptr: unset
        bool usable;
        std::string reason;
    };
    // The plugin's name follows in quotes, and the refusals of a list are joined by ", ":
    // "nosuch;other:x=1" gives this text with "nosuch", a comma, then this text with "other",
    // without the option ":x=1".
    const std::string noPlugin = "no window system plugin ";
    const Row rows[] = {
        {"the argument before the variable",
         {"-platform", "offscreen"},
         "nosuch",
         nullptr,
         true,
         ""},
        {"the variable without an argument", {}, "nosuch", nullptr, false, noPlugin + "\"nosuch\""},
        {"the last argument counts",
         {"-platform", "nosuch", "--platform", "offscreen"},
         nullptr,
         nullptr,
         true,
         ""},
        {"the last argument refuses",
         {"--platform", "offscreen", "-platform", "nosuch"},
         nullptr,
         nullptr,
         false,
         noPlugin + "\"nosuch\""},
        {"an argument without a value is no choice",
         {"-platform"},
         "nosuch",
         nullptr,
         false,
         noPlugin + "\"nosuch\""},
        {"a list is tried in order, options dropped",
         {"-platform", "nosuch;offscreen:fontengine=freetype"},
         nullptr,
         nullptr,
         true,
         ""},
        {"every refusal of a list is named",
         {"-platform", "nosuch;other:x=1"},
         nullptr,
         nullptr,
         false,
         noPlugin + "\"nosuch\", " + noPlugin + "\"other\""},
        {"an empty list leaves the choice to Qt", {"-platform", ";;"}, nullptr, nullptr, true, ""},
        {"X without a display",
         {"-platform", "xcb"},
         nullptr,
         nullptr,
         false,
         "DISPLAY is not set"},
        {"X on the variable's display",
         {},
         "xcb",
         kNoServer,
         false,
         std::string("cannot open the X display \"") + kNoServer + "\""},
        {"the display argument before the variable",
         {"-platform", "xcb", "-display", kOtherNoServer},
         nullptr,
         kNoServer,
         false,
         std::string("cannot open the X display \"") + kOtherNoServer + "\""},
        {"no choice at all means X", {}, nullptr, nullptr, false, "DISPLAY is not set"},
    };
    // The rows share one SetUp, so each sets or unsets both variables itself; otherwise a value
    // would leak into the next row. WAYLAND_DISPLAY and XDG_SESSION_TYPE stay unset throughout, so
    // the session the tests run in cannot sway the row without any choice.
    for (const Row& r : rows) {
        if (r.platformVariable) {
            setenv("QT_QPA_PLATFORM", r.platformVariable, 1);
        } else {
            unsetenv("QT_QPA_PLATFORM");
        }
        if (r.displayVariable) {
            setenv("DISPLAY", r.displayVariable, 1);
        } else {
            unsetenv("DISPLAY");
        }
        const DisplayCheck check = DisplayCheck::Run(r.args);
        // EXPECT and not ASSERT, so that one failing row does not hide the rows after it; the
        // reason is printed because it tells why the result differs.
        EXPECT_EQ(check.usable, r.usable) << r.name << ": " << check.reason;
        EXPECT_EQ(check.reason, r.reason) << r.name;
        // No row gets as far as an open X display: they name another platform, no display, or a
        // display without a server. There is thus no connection to hand over.
        EXPECT_EQ(check.heldConnection, nullptr) << r.name;
    }
}

}  // namespace
}  // namespace velmora

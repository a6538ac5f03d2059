// The command line: what is recognised, and that everything else is collected to be reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line_info.h"

namespace velmora {
namespace {

struct Row {
    const char* name;
    std::vector<std::string> args;
    bool version;
    bool help;
    std::vector<std::string> files;
    std::vector<std::string> unknown;
};

TEST(CommandLineInfoTest, ClassifiesEveryArgument) {
    const Row rows[] = {
        {"none", {}, false, false, {}, {}},
        {"version", {"--version"}, true, false, {}, {}},
        {"help_short", {"-h"}, false, true, {}, {}},
        {"help_long_and_file", {"--help", "a.dat"}, false, true, {"a.dat"}, {}},
        {"file_names", {"a.dat", "/tmp/b c"}, false, false, {"a.dat", "/tmp/b c"}, {}},
        {"unknown_options", {"-x", "--frobnicate"}, false, false, {}, {"-x", "--frobnicate"}},
        {"lone_dash_is_a_name", {"-"}, false, false, {"-"}, {}},
        {"double_dash_ends_options",
         {"--", "--version", "-x"},
         false,
         false,
         {"--version", "-x"},
         {}},
        {"version_prefix_is_unknown", {"--versions"}, false, false, {}, {"--versions"}},
    };
    for (const Row& row : rows) {
        const CommandLineInfo info = CommandLineInfo::Parse(row.args);
        EXPECT_EQ(info.bShowVersion, row.version) << row.name;
        EXPECT_EQ(info.bShowHelp, row.help) << row.name;
        EXPECT_EQ(info.fileNames, row.files) << row.name;
        EXPECT_EQ(info.unknownOptions, row.unknown) << row.name;
    }
}

// --nodes names a node file to open, as the next argument or after '='; a plain file name keeps
// its note, and --nodes without a file is the one error.
TEST(CommandLineInfoTest, NodeFiles) {
    const CommandLineInfo info =
        CommandLineInfo::Parse({"--nodes", "a.csv", "b.dat", "--nodes=c d.csv", "--nodes", "-"});
    EXPECT_EQ(info.nodeFiles, (std::vector<std::string>{"a.csv", "c d.csv", "-"}));
    EXPECT_EQ(info.fileNames, std::vector<std::string>{"b.dat"});
    EXPECT_TRUE(info.error.empty());
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--nodes"}, {"--nodes="}, {"x.csv", "--nodes"}}) {
        const CommandLineInfo refused = CommandLineInfo::Parse(bad);
        EXPECT_EQ(refused.error, "option '--nodes' needs a node file") << bad.back();
        EXPECT_TRUE(refused.nodeFiles.empty());
    }
    EXPECT_EQ(CommandLineInfo::Parse({"--", "--nodes", "a.csv"}).fileNames,
              (std::vector<std::string>{"--nodes", "a.csv"}));
}

}  // namespace
}  // namespace velmora

/*
 * Checks how an argument list becomes either options or an error text. Arguments are read from
 * left to right, so whichever of a bad option and --help comes first decides the result. The
 * refused lists are compared with the whole message, not a part of it.
 */
#include "tools/tasks_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TasksOptions, NodesAndRange) {
    // --eval stands before the --nodes it depends on, so that rule can only be checked after all
    // arguments are read.
    const ParsedTasksOptions p = ParseTasksOptions({"--eval", "-1.5:2e1:101", "--nodes", "-"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.nodes, "-");
    EXPECT_TRUE(p.options.eval);
    EXPECT_EQ(p.options.range.a, -1.5);
    EXPECT_EQ(p.options.range.b, 20);
    EXPECT_EQ(p.options.range.n, 101u);
    EXPECT_TRUE(ParseTasksOptions({}).ok());
    EXPECT_TRUE(ParseTasksOptions({"--nodes", "a.csv"}).ok());
    EXPECT_TRUE(ParseTasksOptions({"--nodes", "a.csv", "--eval", "1:0:1"}).ok());
    EXPECT_TRUE(ParseTasksOptions({"--bogus", "--help"}).ok() == false);
    EXPECT_TRUE(ParseTasksOptions({"--help", "--bogus"}).options.help);
    EXPECT_TRUE(ParseTasksOptions({"--version"}).options.version);
}

struct Bad {
    std::vector<std::string> args;
    const char* error;
};

TEST(TasksOptions, BadArgumentsSayWhatIsWrong) {
    const std::string range = "': expected A:B:N, two finite numbers and a count of 1 to 100000000";
    const std::vector<Bad> cases = {
        {{"--task", "0"}, "unknown option '--task'"},
        {{"nodes.csv"}, "unknown option 'nodes.csv'"},
        {{"--nodes"}, "option '--nodes' needs a value"},
        {{"--nodes", ""}, "empty node file name"},
        {{"--eval", "0:1:3"}, "--eval needs --nodes FILE"},
        {{"--nodes", "-", "--eval"}, "option '--eval' needs a value"},
    };
    for (const Bad& c : cases) {
        EXPECT_EQ(ParseTasksOptions(c.args).error, c.error) << c.args.front();
    }
    // In "-1e308:1e308:3" both ends are finite, but their distance, 2e308, overflows a double.
    // 100000001 is one above the largest count.
    for (const char* value : {"0:1", "0:1:", "a:1:3", "0::3", "0:1:0", "0:1:-2", "0:1:x", "0:inf:3",
                              "nan:1:3", "-1e308:1e308:3", "0:1:100000001", "0:1:2:3"}) {
        EXPECT_EQ(ParseTasksOptions({"--nodes", "-", "--eval", value}).error,
                  "bad range '" + std::string(value) + range)
            << value;
    }
}

}  // namespace
}  // namespace velmora

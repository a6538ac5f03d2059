// Argument parsing of velmora-render.
#include "tools/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Args = std::vector<std::string>;

// One accepted command line and what it must parse to. The output is compared with OutputPath, so
// it is either the path given or the default name made from the task.
struct GoodRow {
    const char* name;
    Args args;
    int task;
    int width;
    int height;
    std::string output;
    // In the order of the command line, since zooming and panning are steps applied one after
    // another. Only the kinds are compared here; counts and distances are checked after the loop
    // for one row.
    std::vector<ViewStep::Kind> kinds;
};

TEST(RenderOptions, AcceptsTheDocumentedForms) {
    using K = ViewStep::Kind;
    const GoodRow rows[] = {
        {"task only", {"--task", "3"}, 3, 1280, 800, "task3.png", {}},
        {"the usage example",
         {"--task", "2", "--size", "1280x800", "--zoom-in", "2", "--pan", "30,-20", "-o",
          "task2.png"},
         2,
         1280,
         800,
         "task2.png",
         {K::ZoomIn, K::Pan}},
        {"all steps in order",
         {"--zoom-out", "1", "--zoom-in-x", "3", "--zoom-out-x", "0", "--task", "0", "--size",
          "1x1", "--output", "/tmp/a.png"},
         0,
         1,
         1,
         "/tmp/a.png",
         {K::ZoomOut, K::ZoomInX, K::ZoomOutX}},
        {"largest size",
         {"--task", "4", "--size", "16384x16384"},
         4,
         16384,
         16384,
         "task4.png",
         {}},
    };
    for (const GoodRow& r : rows) {
        const ParsedOptions p = ParseRenderOptions(r.args);
        // Fatal, as the options of a refused command line mean nothing to the checks below.
        ASSERT_TRUE(p.ok()) << r.name << ": " << p.error;
        EXPECT_EQ(p.options.task, r.task) << r.name;
        EXPECT_EQ(p.options.width, r.width) << r.name;
        EXPECT_EQ(p.options.height, r.height) << r.name;
        EXPECT_EQ(OutputPath(p.options), r.output) << r.name;
        // The loop below indexes the parsed steps by the expected number, so a shorter list has to
        // stop the test here.
        ASSERT_EQ(p.options.steps.size(), r.kinds.size()) << r.name;
        for (std::size_t i = 0; i < r.kinds.size(); ++i) {
            EXPECT_EQ(p.options.steps[i].kind, r.kinds[i]) << r.name << " step " << i;
        }
    }
    // The usage example is found by its place in the table; a row inserted before it would shift
    // the index.
    const ParsedOptions example = ParseRenderOptions(rows[1].args);
    EXPECT_EQ(example.options.steps[0].count, 2);
    EXPECT_EQ(example.options.steps[1].dx, 30);
    // The minus sign belongs to the number: "30,-20" is split at the comma and both parts are
    // signed.
    EXPECT_EQ(example.options.steps[1].dy, -20);
}

struct BadRow {
    const char* name;
    Args args;
    const char* message;  // part of the error text
};

TEST(RenderOptions, RefusesBadArgumentsWithAMessage) {
    // Some rows sit right at a limit. "0x800" is width 0 and height 800, not a hexadecimal number,
    // and 16385 is one more than the largest side accepted above. In the last row 9000 alone would
    // pass, but 9000 * 2 = 18000 does not; there --scale comes before --size, so the product can
    // only be judged once both have been read.
    const BadRow rows[] = {
        {"no task", {"--size", "10x10"}, "missing --task"},
        {"task 5", {"--task", "5"}, "unknown task '5'"},
        {"task -1", {"--task", "-1"}, "unknown task '-1'"},
        {"task not a number", {"--task", "two"}, "unknown task 'two'"},
        {"size without x", {"--task", "1", "--size", "1280"}, "bad size '1280'"},
        {"size zero", {"--task", "1", "--size", "0x800"}, "bad size '0x800'"},
        {"size too large", {"--task", "1", "--size", "16385x10"}, "bad size"},
        {"size with garbage", {"--task", "1", "--size", "12x10px"}, "bad size"},
        {"pan without comma", {"--task", "1", "--pan", "30"}, "bad pan '30'"},
        {"pan fractional", {"--task", "1", "--pan", "1.5,2"}, "bad pan"},
        {"negative zoom", {"--task", "1", "--zoom-in", "-1"}, "bad step count '-1'"},
        {"unknown zoom",
         {"--task", "1", "--zoom-sideways", "1"},
         "unknown option '--zoom-sideways'"},
        {"unknown option", {"--task", "1", "--frobnicate"}, "unknown option '--frobnicate'"},
        {"value missing", {"--task"}, "needs a value"},
        {"empty output", {"--task", "1", "-o", ""}, "empty output path"},
        {"scale 0", {"--task", "1", "--scale", "0"}, "bad scale '0'"},
        {"scale 1.5", {"--task", "1", "--scale", "1.5"}, "bad scale '1.5'"},
        {"scale beyond the largest side",
         {"--scale", "2", "--task", "1", "--size", "9000x10"},
         "at scale 2 exceeds 16384"},
    };
    for (const BadRow& r : rows) {
        const ParsedOptions p = ParseRenderOptions(r.args);
        EXPECT_FALSE(p.ok()) << r.name;
        // Only a part of the text is searched for, so the rest of a message may be reworded
        // without touching this table.
        EXPECT_NE(p.error.find(r.message), std::string::npos)
            << r.name << ": expected '" << r.message << "' in '" << p.error << "'";
    }
}

// A node file instead of a task: its picture is named after it, in the current folder.
TEST(RenderOptions, NodesInsteadOfATask) {
    // The default name drops the folder and replaces the last extension, so "data/run 3.csv" gives
    // "run 3.png". A leading dot does not start an extension, hence ".hidden.png", and "-" has no
    // name to use and becomes "nodes.png". A path given with -o wins over all of this.
    const struct {
        Args args;
        std::string output;
    } rows[] = {
        {{"--nodes", "data/run 3.csv"}, "run 3.png"},   {{"--nodes", "points"}, "points.png"},
        {{"--nodes", ".hidden"}, ".hidden.png"},        {{"--nodes", "-"}, "nodes.png"},
        {{"--nodes", "a.csv", "-o", "b.svg"}, "b.svg"},
    };
    for (const auto& r : rows) {
        const ParsedOptions p = ParseRenderOptions(r.args);
        ASSERT_TRUE(p.ok()) << p.error;
        // Each row has --nodes first, so args[1] is the node file, kept exactly as given, folder
        // included.
        EXPECT_EQ(p.options.nodes, r.args[1]);
        EXPECT_EQ(OutputPath(p.options), r.output) << r.args[1];
    }
    // These compare the whole text, unlike the table of bad arguments. An empty value and a
    // missing value are different errors.
    EXPECT_EQ(ParseRenderOptions({"--nodes", "a.csv", "--task", "1"}).error,
              "--task and --nodes exclude each other");
    EXPECT_EQ(ParseRenderOptions({"--nodes", ""}).error, "empty node file name");
    EXPECT_EQ(ParseRenderOptions({"--nodes"}).error, "option '--nodes' needs a value");
}

TEST(RenderOptions, HelpStopsParsingWhereItStands) {
    const ParsedOptions p = ParseRenderOptions({"--task", "9", "--help"});
    EXPECT_FALSE(p.ok()) << "the bad task comes first";
    // Parsing ends at --help, so the bad task after it is never looked at, and the missing task is
    // no error either.
    const ParsedOptions h = ParseRenderOptions({"--help", "--task", "9"});
    EXPECT_TRUE(h.ok());
    EXPECT_TRUE(h.options.help);
    EXPECT_NE(RenderUsage().find("--zoom-in-x K"), std::string::npos);
}

}  // namespace
}  // namespace velmora

// The node file's reader: what it reads, and a table of bad inputs, each with the message it gives,
// the line and column it names, and the spline it leaves untouched.
#include "userspline/node_file_reader.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "userspline/node_file_writer.h"

namespace velmora {
namespace {

// Gives node texts and node files to ParseNodeText and ReadNodeFile and checks the spline they
// fill in or the error they return. Sentinel is a recognisable one-node curve: tests of failing
// input start from it and compare with a fresh one afterwards, so even a partial write shows. Bad
// inputs sit in one table, BadCases, and a parameterised test runs once for each row. Failures of
// the file itself, and a round trip through NodeFileText, use a temporary folder made anew for
// each test.
UserSpline Sentinel() {
    UserSpline s;
    s.kind = SplineKind::Curve;
    s.x = {42};
    s.y = {43};
    return s;
}

// Starting from the sentinel shows that a successful read replaces the old kind and nodes: the
// curve becomes a function, and 42 and 43 are gone.
TEST(NodeFileReader, HeaderAndRowsAreAFunctionWithNaturalEnds) {
    UserSpline s = Sentinel();
    const auto error = ParseNodeText("x,y\n0,5\n1,1\n2,-1\n", "nodes.csv", &s);
    ASSERT_FALSE(error.has_value()) << error->Text();
    EXPECT_EQ(s.kind, SplineKind::Function);
    EXPECT_EQ(s.x, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(s.y, (std::vector<double>{5, 1, -1}));
    EXPECT_EQ(s.yEnds, EndConditions{});
}

// What spreadsheets and editors write around the numbers: a byte order mark, CR LF, blanks, tabs,
// a leading '+', exponents, comments and blank lines anywhere, no header at all.
TEST(NodeFileReader, SpreadsheetVariantsRead) {
    UserSpline s;
    // The literal is split before the C because a hex escape takes in every hex digit that
    // follows, and C is one. The rows also mix separators: a comma among blanks, then a bare tab.
    // The last row has no line break and must still count.
    const auto error = ParseNodeText(
        "\xEF\xBB\xBF# measured on the bench, 3 \xC2\xB0"
        "C\r\n"
        "  1.5 ,\t+2e3\r\n\r\n"
        "2\t-0.25\n# another note: nothing to do with the spline\n"
        "3,  .5",
        "tab.csv", &s);
    ASSERT_FALSE(error.has_value()) << error->Text();
    EXPECT_EQ(s.x, (std::vector<double>{1.5, 2, 3}));
    EXPECT_EQ(s.y, (std::vector<double>{2000, -0.25, 0.5}));
}

// Later lines override earlier ones: "start" sets both coordinates to first derivative 1, then "y
// start" replaces only y's, so x keeps the 1.
TEST(NodeFileReader, CommentLinesCarryKindParametersAndEnds) {
    UserSpline s;
    const auto error = ParseNodeText(
        "X,Y\n"
        "# Kind: curve\n"
        "# parameters: centripetal, uniform\n"
        "# start: first derivative 1\n"      // both coordinates ...
        "# y start: second derivative -2\n"  // ... then y alone
        "#x  end :raw 0.5 7\n"
        "# y end: natural\n"
        "0,0\n1,1\n",
        "c.csv", &s);
    ASSERT_FALSE(error.has_value()) << error->Text();
    EXPECT_EQ(s.kind, SplineKind::Curve);
    // The flags stand in the fixed order uniform, chord, centripetal, whatever order the line
    // names them in.
    EXPECT_EQ(s.parameters, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(s.xEnds.start, (EndCondition{EndKind::FirstDerivative, 1, 0}));
    EXPECT_EQ(s.yEnds.start, (EndCondition{EndKind::SecondDerivative, -2, 0}));
    // Blanks around the key and the colon do not matter: this came from "#x  end :raw 0.5 7".
    EXPECT_EQ(s.xEnds.end, (EndCondition{EndKind::Raw, 0.5, 7}));
    EXPECT_EQ(s.yEnds.end, (EndCondition{EndKind::Natural, 0, 0}));
}

// "ends" sets both ends at once, a rule or a condition; a line for one end afterwards gives its
// coordinate ends of their own again; a curve may be closed.
TEST(NodeFileReader, EndsLinesSetBothEndsOrTheirRule) {
    struct Case {
        const char* text;
        SplineKind kind;
        bool closed;
        EndConditions x, y;
    };
    const EndCondition first{EndKind::FirstDerivative, 2, 0};
    // The rule stands beside the two end conditions, which keep their defaults.
    const EndConditions notAKnot{{}, {}, EndRule::NotAKnot};
    // A function's ends are held in yEnds, so x stays at its default in the function rows. In the
    // fourth row "end" drops the periodic rule and leaves the start at its default. In the fifth
    // "x start" does so for x alone, and y keeps not-a-knot. In the last the second "closed" line
    // wins.
    const Case cases[] = {
        {"# ends: not-a-knot\n0,0\n", SplineKind::Function, false, {}, notAKnot},
        {"# Y Ends: Periodic\n0,0\n", SplineKind::Function, false, {}, {{}, {}, EndRule::Periodic}},
        {"# ends: first derivative 2\n0,0\n", SplineKind::Function, false, {}, {first, first}},
        {"# ends: periodic\n# end: first derivative 2\n0,0\n",
         SplineKind::Function,
         false,
         {},
         {{}, first}},
        {"# kind: curve\n# closed: yes\n# ends: not-a-knot\n# x start: first derivative 2\n",
         SplineKind::Curve,
         true,
         {first, {}},
         notAKnot},
        {"# kind: curve\n# closed: yes\n# Closed: NO\n# x ends: not-a-knot\n",
         SplineKind::Curve,
         false,
         notAKnot,
         {}},
    };
    for (const Case& c : cases) {
        UserSpline s;
        // The last two texts hold no node rows at all, and reading them still succeeds.
        const auto error = ParseNodeText(c.text, "e.csv", &s);
        ASSERT_FALSE(error.has_value()) << c.text << error->Text();
        EXPECT_EQ(s.kind, c.kind) << c.text;
        EXPECT_EQ(s.closed, c.closed) << c.text;
        EXPECT_EQ(s.xEnds, c.x) << c.text;
        EXPECT_EQ(s.yEnds, c.y) << c.text;
    }
}

struct BadCase {
    const char* name;
    // A std::string rather than a C string, because one row holds a zero byte and gives its length
    // of 13 explicitly; a plain literal would be cut at that byte.
    std::string text;
    std::size_t line;
    // Counted from 1. Something missing at the end of a line is placed just past its last
    // character: "# end: first derivative" is 23 characters long, so the absent number is at
    // column 24.
    std::size_t column;
    const char* message;
};

// The header and each row take 4 bytes, so the reserve covers the whole text without regrowth:
// 10000000 rows need 40000004 bytes of the 40000008 asked for.
std::string ManyRows(std::size_t rows) {
    std::string text = "x,y\n";
    text.reserve(rows * 4 + 8);
    for (std::size_t i = 0; i < rows; ++i) {
        text += "1,2\n";
    }
    return text;
}

const std::vector<BadCase>& BadCases() {
    static const std::vector<BadCase> cases = {
        {"NotANumber", "x,y\n1,2\n3,abc\n", 3, 3, "Not a number: 'abc'."},
        {"DecimalComma", "1;5,2\n", 1, 1, "Not a number: '1;5'."},
        {"TrailingGarbage", "1,2e\n", 1, 3, "Not a number: '2e'."},
        {"Infinity", "x,y\n1,inf\n", 2, 3, "'inf' is not a finite number."},
        {"NotANumberValue", "x,y\nnan,1\n", 2, 1, "'nan' is not a finite number."},
        {"Overflow", "1e400,1\n", 1, 1, "The number '1e400' lies outside the range of doubles."},
        {"EmptyCell", "x,y\n1,\n", 2, 3, "Empty cell: a number is needed here."},
        {"EmptyFirstCell", "x,y\n  ,1\n", 2, 1, "Empty cell: a number is needed here."},
        {"OneNumber", "x,y\n0,1\n5\n", 3, 2,
         "A node needs two numbers, x and y, separated by a comma or a tab."},
        {"ThreeCells", "1,2,3\n", 1, 5, "More than two cells: a node is x and y."},
        {"TrailingComma", "1,2,\n", 1, 5, "More than two cells: a node is x and y."},
        {"HeaderTwice", "x,y\nx,y\n", 2, 1, "Not a number: 'x'."},
        {"ColumnInCharacters", "\xC3\xA9t\xC3\xA9,1\n", 1, 1, "Not a number: '\xC3\xA9t\xC3\xA9'."},
        {"BinaryZeroByte", std::string("x,y\n1,2\n3,\0\x01\x02", 13), 3, 3,
         "This is not a text file: it holds a zero byte."},
        {"InvalidUtf8Comment", "# caf\xE9\n1,2\n", 1, 6, "This is not UTF-8 text."},
        {"InvalidUtf8Cell", "1,\xFF\xFE\n", 1, 3, "Not a number: '\\xFF\\xFE'."},
        {"LongLine", "1," + std::string(5000, '1') + "\n", 1, 4097,
         "The line is longer than 4096 bytes."},
        {"UnknownKind", "# kind: surface\n", 1, 9,
         "Unknown kind 'surface': expected function or curve."},
        {"UnknownParameter", "# kind: curve\n# parameters: chord, arc\n", 2, 22,
         "Unknown parameter 'arc': expected uniform, chord or centripetal."},
        {"NoParameter", "# kind: curve\n# parameters:\n", 2, 14,
         "No parameter given: expected uniform, chord or centripetal."},
        {"UnknownEnd", "# start: clamped\n", 1, 10,
         "Unknown end condition 'clamped': expected natural, second derivative, first derivative "
         "or raw."},
        {"DerivativeWithoutValue", "# end: first derivative\n", 1, 24,
         "'first derivative' needs a number after it."},
        {"RawWithOneNumber", "# start: raw 1\n", 1, 15, "'raw' needs two numbers after it."},
        {"RawValueNotANumber", "# start: raw 1 x\n", 1, 16, "Not a number: 'x'."},
        {"EndValueNotFinite", "# end: second derivative inf\n", 1, 26,
         "'inf' is not a finite number."},
        {"ExtraAfterEnd", "# end: natural please\n", 1, 16,
         "Unexpected 'please' after the end condition."},
        {"CurveKeyInFunction", "x,y\n# x start: natural\n0,0\n1,1\n", 2, 1,
         "'x start' belongs to a curve, and this file holds a function: add '# kind: curve'."},
        {"ParametersInFunction", "# parameters: chord\n0,0\n", 1, 1,
         "'parameters' belongs to a curve, and this file holds a function: add '# kind: curve'."},
        {"RuleAtOneEnd", "# start: not-a-knot\n", 1, 10,
         "'not-a-knot' holds both ends together: write it after 'ends:'."},
        {"UnknownEnds", "# ends: clamped\n", 1, 9,
         "Unknown end condition 'clamped': expected natural, second derivative, first "
         "derivative, raw, not-a-knot or periodic."},
        {"UnknownClosed", "# kind: curve\n# closed: maybe\n", 2, 11,
         "Unknown value 'maybe' of 'closed': expected yes or no."},
        {"ClosedFunction", "# closed: yes\n0,0\n", 1, 1,
         "'closed' belongs to a curve, and this file holds a function: add '# kind: curve'."},
        {"PeriodicCurve", "# kind: curve\n# y ends: periodic\n", 2, 1,
         "A curve is closed as a whole: write '# closed: yes' rather than periodic ends."},
        {"TenMillionRows", ManyRows(10000000), 2000002, 1,
         "More than 2000000 nodes: a node file holds at most that many."},
    };
    return cases;
}

// The parameter is an index into BadCases(), so the rows themselves are not copied into the test
// generator.
class BadNodeFile : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BadNodeFile, GivesItsMessageAndLeavesTheSplineAlone) {
    const BadCase& c = BadCases()[GetParam()];
    UserSpline s = Sentinel();
    const auto error = ParseNodeText(c.text, "bad.csv", &s);
    // Fatal, unlike the checks below, because they dereference the error.
    ASSERT_TRUE(error.has_value()) << c.name;
    EXPECT_EQ(error->file, "bad.csv");
    EXPECT_EQ(error->line, c.line) << c.name;
    EXPECT_EQ(error->column, c.column) << c.name;
    EXPECT_EQ(error->message.English(), c.message) << c.name;
    // Text() joins the parts as file:line:column: message, for example "bad.csv:3:3: Not a number:
    // 'abc'."
    EXPECT_EQ(error->Text(), "bad.csv:" + std::to_string(c.line) + ":" + std::to_string(c.column) +
                                 ": " + c.message);
    EXPECT_EQ(s, Sentinel()) << c.name;
}

// Range leaves out its upper bound, so the indices run from 0 to the last row and a new row is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Table, BadNodeFile, ::testing::Range<std::size_t>(0, BadCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique in the table and hold only letters, digits and underscores.
                             return std::string(BadCases()[info.param].name);
                         });

class NodeFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora-nodes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    // Runs after a failed ASSERT in the test body too, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(NodeFileOnDisk, ReadsWhatWasWritten) {
    UserSpline s;
    s.kind = SplineKind::Curve;
    // x goes back from 1 to 0.5, so the round trip also shows that a curve's nodes keep their
    // order and are not sorted by x.
    s.x = {0, 1, 0.5};
    s.y = {0, 0.25, 2};
    const std::string path = (dir_ / "curve.csv").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path) << NodeFileText(s);
    UserSpline read;
    const auto error = ReadNodeFile(path, &read);
    ASSERT_FALSE(error.has_value()) << error->Text();
    EXPECT_EQ(read, s);
}

// A file that is not there (or vanished before it was opened), a folder, and one too large: the
// file as a whole is named, with the system's reason, and the spline is left alone.
TEST_F(NodeFileOnDisk, FileLevelFailuresNameTheFile) {
    UserSpline s = Sentinel();
    const std::string missing = (dir_ / "gone.csv").string();
    auto error = ReadNodeFile(missing, &s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Text(), missing + ": The file cannot be opened: No such file or directory.");

    // The third argument takes the place of the path in the message. A folder can be opened for
    // reading and fails only at the read, hence "read" here and "opened" above.
    error = ReadNodeFile(dir_.string(), &s, "the folder");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Text(), "the folder: The file cannot be read: Is a directory.");

    const std::string large = (dir_ / "large.csv").string();
    { std::ofstream create(large); }
    // One byte over the limit. Growing the file by its size avoids writing 256 MiB of data, and
    // the block above has already closed the stream.
    std::filesystem::resize_file(large, kMaxNodeFileBytes + 1);
    error = ReadNodeFile(large, &s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, 0u);
    EXPECT_EQ(error->message.English(), "The file is larger than 256 MiB.");
    // The same spline went through all three failures, so this one comparison covers them
    // together.
    EXPECT_EQ(s, Sentinel());
}

}  // namespace
}  // namespace velmora

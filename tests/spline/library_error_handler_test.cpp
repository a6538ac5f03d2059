// The replaceable handler of the library's reports: what it receives, the default on standard
// error, installing and restoring; and the texts of the routines 24 to 28.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_library_errors.h"
#include "spline/library_error.h"
#include "spline/spline.h"

namespace velmora {
namespace {

using test::RecordingLibraryErrors;
using Report = RecordingLibraryErrors::Report;
using Vec = std::vector<double>;

// Provokes library reports and compares what reaches the handler, then checks the texts composed
// for routines 23 to 29. Reports from iis3r, iis4r and direct ShowLibraryError calls go to one
// handler shared by the whole program, so a test that installs its own puts the previous one back
// at the end. LibraryErrorText supplies the expected text for the delivery tests, while the last
// test spells its texts out from this banner, a routine name and a message.
const std::string kBanner = "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма ";

// Each routine's report carries its number, the code and the text of the table, once per call.
TEST(LibraryErrorHandler, ReceivesRoutineCodeAndTextOfEachReport) {
    // The call is a plain function pointer, so its lambdas capture nothing and build their own
    // inputs. Routine comes before code here, the reverse of the argument order of
    // ShowLibraryError: ShowLibraryError(7, 40) must arrive as routine 40, code 7.
    struct Row {
        const char* name;
        void (*call)();
        int routine;
        int code;
    };
    const Row rows[] = {
        {"iis3r one node",
         [] {
             Vec B, C, D;
             iis3r(nullptr, {1}, {0, 0, 0, 0}, B, C, D);
         },
         3, 65},
        {"iis3r unordered",
         [] {
             const Vec X = {0, 2, 1};
             Vec B, C, D;
             iis3r(&X, {1, 2, 3}, {0, 0, 0, 0}, B, C, D);
         },
         3, 66},
        {"iis4r above the last node",
         [] {
             Vec YL;
             // Without X the nodes are 0 and 1, so -1 lies below and 5 above; the call must still
             // give a single report, with code 2.
             iis4r(nullptr, {0, 1}, {1}, {0}, {0}, {-1, 5}, YL);
         },
         4, 2},
        {"iis4r below the first node",
         [] {
             Vec YL;
             iis4r(nullptr, {0, 1}, {1}, {0}, {0}, {-1}, YL);
         },
         4, 1},
        {"ShowLibraryError of a routine outside the table", [] { ShowLibraryError(7, 40); }, 40, 7},
    };
    for (const Row& row : rows) {
        RecordingLibraryErrors errors;
        row.call();
        // Comparing whole vectors also catches a missing or a second report.
        const std::vector<Report> expected = {
            {row.routine, row.code, LibraryErrorText(row.code, row.routine)}};
        EXPECT_EQ(errors.Reports(), expected) << row.name;
    }
}

TEST(LibraryErrorHandler, DefaultWritesExactlyTheTextToStandardError) {
    const LibraryErrorHandler installed = SetLibraryErrorHandler(nullptr);
    // The first element fixes the type as std::array<int, 2>, which the bare pairs then convert
    // to; each pair is code, then routine.
    for (const auto& [code, routine] : {std::array{65, 3}, {2, 4}, {1, 0}}) {
        testing::internal::CaptureStderr();
        ShowLibraryError(code, routine);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), LibraryErrorText(code, routine))
            << "routine " << routine << ", code " << code;
    }
    // The checks above are EXPECT, not ASSERT, so a mismatch still reaches this restore.
    SetLibraryErrorHandler(installed);
}

TEST(LibraryErrorHandler, ReturnsTheHandlerItReplaces) {
    int first = 0;
    int second = 0;
    const LibraryErrorHandler before =
        SetLibraryErrorHandler([&first](const LibraryError&) { ++first; });
    LibraryErrorHandler replaced =
        SetLibraryErrorHandler([&second](const LibraryError&) { ++second; });
    // The second handler is installed now and counts this report; after the swap back the next one
    // goes to the first, so both end at 1. Were both called each time, they would end at 2.
    ShowLibraryError(65, 3);
    ASSERT_TRUE(replaced);
    SetLibraryErrorHandler(std::move(replaced));
    ShowLibraryError(65, 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // An empty handler stands for the default and is handed back as such.
    SetLibraryErrorHandler(nullptr);
    EXPECT_FALSE(SetLibraryErrorHandler(before));
}

// The routines beyond the original table use its shared messages and the range warnings of iis4r;
// routine 23 stays empty.
TEST(LibraryErrorText, NewRoutinesUseTheLibrarysVocabulary) {
    const std::string fewNodes = " N  1 - Заданное число узлов сетки меньше 2.\n";
    const std::string unordered = " N  2 - Элементы вектора X не упорядочены по возрастанию.\n";
    const std::string below =
        "Oдна или несколько заданных на оси X точек меньше первого элемента массива X.\n";
    const std::string above =
        "Oдна или несколько заданных на оси X точек больше последнего элемента массива X.\n";
    struct Row {
        int routine;
        int code;
        std::string expected;
    };
    // Routines 23 and 29 give the bare banner without a name, whereas a known routine with an
    // unlisted code, such as 24 with 1, still gets its name line.
    std::vector<Row> rows = {
        {23, 65, kBanner},
        {24, 65, kBanner + "ii24r\n" + fewNodes},
        {24, 66, kBanner + "ii24r\n" + unordered},
        {24, 67,
         kBanner + "ii24r\n" + " N  3 - Первый и последний элементы вектора Y не совпадают.\n"},
        {24, 1, kBanner + "ii24r\n"},
        {25, 65, kBanner + "ii25r\n" + fewNodes},
        {25, 66, kBanner + "ii25r\n" + unordered},
        {25, 67, kBanner + "ii25r\n"},
        {29, 65, kBanner},
    };
    for (const int routine : {26, 27, 28}) {
        const std::string name = "ii" + std::to_string(routine) + "r\n";
        rows.push_back({routine, 1, kBanner + name + below});
        rows.push_back({routine, 2, kBanner + name + above});
        rows.push_back({routine, 65, kBanner + name + fewNodes});
        rows.push_back({routine, 66, kBanner + name + unordered});
        rows.push_back({routine, 67, kBanner + name});
    }
    for (const Row& row : rows) {
        EXPECT_EQ(LibraryErrorText(row.code, row.routine), row.expected)
            << "routine " << row.routine << ", code " << row.code;
    }
}

}  // namespace
}  // namespace velmora

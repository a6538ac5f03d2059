// The library's error texts in English: the same structure as the library's own Russian ones for
// every routine number and code, and their way to the message box in the language shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/library_error_texts.h"
#include "app/library_error_translation.h"
#include "platform/message_box.h"
#include "platform/recording_message_box.h"
#include "spline/library_error.h"

namespace velmora {
namespace {

const std::string kBanner = "\nZELTAR Library\n ERROR. Routine ";
const std::string kRussianBanner = "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма ";

// Routine numbers beyond both ends of the table and codes well past the library's own.
constexpr int kFirstRoutine = -1;
constexpr int kLastRoutine = 24;
constexpr int kLastCode = 127;
// A code that no routine has a message for.
constexpr int kUnlisted = 0;

bool HasCyrillic(const std::string& utf8) {
    for (const unsigned char c : utf8) {
        if (c >= 0xD0 && c <= 0xD3) {
            return true;
        }
    }
    return false;
}

std::string Pair(int code, int routine) {
    return "routine " + std::to_string(routine) + " code " + std::to_string(code);
}

TEST(LibraryErrorTextsTest, WorkedExamples) {
    struct Row {
        const char* name;
        int routine;
        int code;
        std::string expected;
    };
    // The library's table with each message put into English.
    const Row rows[] = {
        {"routine3_code65", 3, 65,
         kBanner + "iis3r\n N  1 - The given number of grid nodes is less than 2.\n"},
        {"routine4_code2", 4, 2,
         kBanner + "iis4r\nOne or more of the given points on the X axis are greater than the last "
                   "element of array X.\n"},
        {"routine4_code3_unlisted", 4, 3, kBanner + "iis4r\n"},
        // Routine 5's name has no line break: its message continues the banner's line.
        {"routine5_code1", 5, 1,
         kBanner + "iis5r N  1 - ONE OR MORE OF THE GIVEN GRID POINTS XL ARE LESS THAN X[0]\n OR "
                   "GREATER THAN X(NX).\n"},
        {"routine6_code70", 6, 70,
         kBanner + "IIS6r\n N  6 - The given number LY is greater than or equal to NY, or less "
                   "than 1.\n"},
        {"routine8_any_code", 8, 17, kBanner + "iis8r\nN  1 - AT LEAST TWO GRID NODES COINCIDE.\n"},
        {"routine0", 0, 65, kBanner},
        {"routine15", 15, 65, kBanner},
        {"routine23", 23, 1, kBanner},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TranslatedLibraryErrorText(row.code, row.routine), row.expected) << row.name;
        EXPECT_EQ(LibraryErrorMessage(row.code, row.routine, Language::English), row.expected)
            << row.name;
    }
}

// For every routine and code: a message in English exactly where the library has one, the same
// routine name and line structure, no Cyrillic letter; and Russian is the library's own text.
TEST(LibraryErrorTextsTest, EnglishMirrorsTheLibrarysOwnTexts) {
    for (int routine = kFirstRoutine; routine <= kLastRoutine; ++routine) {
        const std::string ruNone = LibraryErrorText(kUnlisted, routine);
        const std::string enNone = TranslatedLibraryErrorText(kUnlisted, routine);
        for (int code = 0; code <= kLastCode; ++code) {
            const std::string where = Pair(code, routine);
            const std::string ru = LibraryErrorText(code, routine);
            const std::string en = TranslatedLibraryErrorText(code, routine);
            EXPECT_EQ(ru != ruNone, en != enNone) << where;
            EXPECT_FALSE(HasCyrillic(en)) << where << ": " << en;
            ASSERT_EQ(en.rfind(kBanner, 0), 0u) << where;
            ASSERT_EQ(ru.rfind(kRussianBanner, 0), 0u) << where;
            const std::string ruRest = ru.substr(kRussianBanner.size());
            const std::string enRest = en.substr(kBanner.size());
            // The routine's name as the code writes it: five characters, where it has one.
            EXPECT_EQ(enRest.substr(0, 5), ruRest.substr(0, 5)) << where;
            EXPECT_EQ(std::count(en.begin(), en.end(), '\n'),
                      std::count(ru.begin(), ru.end(), '\n'))
                << where;
            EXPECT_EQ(LibraryErrorMessage(code, routine, Language::Russian), ru) << where;
        }
    }
}

TEST(LibraryErrorTextsTest, OnTheWayToTheBoxOnlyTheLibrarysTextsChangeAndOnlyInEnglish) {
    RecordingMessageBox box;
    Language shown = Language::English;
    {
        const LibraryErrorTranslation translation([&] { return shown; });
        ShowLibraryError(65, 3);
        ShowLibraryError(2, 4);
        ShowLibraryError(9, 0);
        AfxMessageBox("Chart: !m_dc.CreateCompatibleDC(NULL)");
        AfxMessageBox(kRussianBanner + "iis3r\nnot the library's");
        shown = Language::Russian;
        ShowLibraryError(65, 3);
    }
    ShowLibraryError(66, 3);
    const std::vector<std::string> expected = {
        TranslatedLibraryErrorText(65, 3),
        TranslatedLibraryErrorText(2, 4),
        kBanner,
        "Chart: !m_dc.CreateCompatibleDC(NULL)",
        kRussianBanner + "iis3r\nnot the library's",
        LibraryErrorText(65, 3),
        // Gone: the box it stood in front of has the library's own text again.
        LibraryErrorText(66, 3),
    };
    EXPECT_EQ(box.Texts(), expected);
}

TEST(LibraryErrorTextsTest, WithoutABoxTheTranslatedTextGoesToStandardError) {
    const MessageBoxSink none = SetMessageBoxSink(nullptr);
    {
        const LibraryErrorTranslation translation([] { return Language::English; });
        testing::internal::CaptureStderr();
        ShowLibraryError(66, 4);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Velmora: " + TranslatedLibraryErrorText(66, 4) + "\n");
    }
    SetMessageBoxSink(none);
}

}  // namespace
}  // namespace velmora

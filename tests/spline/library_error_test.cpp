// The library's error texts: every routine and code against the message table, the banner's Latin
// look-alikes, and ShowLibraryError showing the text once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/library_error.h"

namespace velmora {
namespace {

// The banner that opens every text.
const std::string kBanner = "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма ";

// One expected text for a pair of routine and code; the table test walks these rows, and the tests
// after it look at single texts more closely. The same code can mean different things: 66 is an
// unordered X for routine 3 but too few nodes along Y for routine 5. Routines 1, 2 and 8 have one
// text whatever the code, which the two rows of routine 1 show with 7 and 65. A new message
// therefore needs a row under its own routine, even if another routine already lists that code.
struct TextCase {
    const char* name;
    int routine;
    int code;
    // Holds the complete text, line breaks included, because the comparison is byte for byte.
    // Routine 5 has no break after its name, so its message continues on the same line, unlike
    // routines 3 and 4.
    std::string expected;
};

// Expected texts: the library's message table, each row the banner followed by the routine's
// text and the message listed for its code (nothing for unlisted codes and routines).
const std::vector<TextCase> kTextCases = {
    {"Routine1AnyCode", 1, 7,
     kBanner + "iis1r\nTOЧKA ИHTEPПOЛИPOBAHИЯ HE ПPИHAДЛEЖИT ЗAДAHHOMУ ПOЛУИHTEPBAЛУ.\n"},
    {"Routine1Code65", 1, 65,
     kBanner + "iis1r\nTOЧKA ИHTEPПOЛИPOBAHИЯ HE ПPИHAДЛEЖИT ЗAДAHHOMУ ПOЛУИHTEPBAЛУ.\n"},
    {"Routine2AnyCode", 2, 0,
     kBanner + "iis2r\nЗAДAHHAЯ TOЧKA HE ЛEЖИT BHУTPИ HEPABHOMEPHOЙ CETKИ.\n"},
    {"Routine3Code65", 3, 65,
     kBanner + "iis3r\n" + " N  1 - Заданное число узлов сетки меньше 2.\n"},
    {"Routine3Code66", 3, 66,
     kBanner + "iis3r\n" + " N  2 - Элементы вектора X не упорядочены по возрастанию.\n"},
    {"Routine3Code1Unlisted", 3, 1, kBanner + "iis3r\n"},
    {"Routine3Code67Unlisted", 3, 67, kBanner + "iis3r\n"},
    {"Routine4Code1", 4, 1,
     kBanner + "iis4r\n" +
         "Oдна или несколько заданных на оси X точек меньше первого элемента массива X.\n"},
    {"Routine4Code2", 4, 2,
     kBanner + "iis4r\n" +
         "Oдна или несколько заданных на оси X точек больше последнего элемента массива X.\n"},
    {"Routine4Code3Unlisted", 4, 3, kBanner + "iis4r\n"},
    {"Routine4Code65", 4, 65,
     kBanner + "iis4r\n" + " N  1 - Заданное число узлов сетки меньше 2.\n"},
    {"Routine4Code66", 4, 66,
     kBanner + "iis4r\n" + " N  2 - Элементы вектора X не упорядочены по возрастанию.\n"},
    {"Routine5Code1", 5, 1,
     kBanner + "iis5r" +
         " N  1 - OДHA ИЛИ HECKOЛЬKO ЗAДAHHЫX TOЧEK CETKИ XL MEHЬШE X[0]\n ИЛИ БOЛЬШE X(NX).\n"},
    {"Routine5Code2", 5, 2,
     kBanner + "iis5r" +
         " N  2 - OДHA ИЛИ HECKOЛЬKO ЗAДAHHЫX TOЧEK CETKИ YL MEHЬШE Y[0]\n ИЛИ БOЛЬШE Y(NY).\n"},
    {"Routine5Code65", 5, 65,
     kBanner + "iis5r" + " N  1 - Заданное число узлов сетки по X меньше 2.\n"},
    {"Routine5Code66", 5, 66,
     kBanner + "iis5r" + " N  2 - Заданное число узлов сетки по Y меньше 2.\n"},
    {"Routine5Code67", 5, 67,
     kBanner + "iis5r" + " N  3 - Элементы вектора X не упорядочены по возрастанию.\n"},
    {"Routine5Code68", 5, 68,
     kBanner + "iis5r" + " N  4 - Элементы вектора Y не упорядочены по возрастанию.\n"},
    {"Routine5Code69Unlisted", 5, 69, kBanner + "iis5r"},
    {"Routine6Code1Unlisted", 6, 1, kBanner + "IIS6r\n"},
    {"Routine6Code65", 6, 65,
     kBanner + "IIS6r\n" + " N  1 - Заданное число узлов сетки по X меньше 2.\n"},
    {"Routine6Code66", 6, 66,
     kBanner + "IIS6r\n" + " N  2 - Заданное число узлов сетки по Y меньше 2.\n"},
    {"Routine6Code67", 6, 67,
     kBanner + "IIS6r\n" + " N  3 - Элементы вектора X не упорядочены по возрастанию.\n"},
    {"Routine6Code68", 6, 68,
     kBanner + "IIS6r\n" + " N  4 - Элементы вектора Y не упорядочены по возрастанию.\n"},
    {"Routine6Code69", 6, 69,
     kBanner + "IIS6r\n" + " N  5 - Заданное число LX больше, равно NX или меньше 1.\n"},
    {"Routine6Code70", 6, 70,
     kBanner + "IIS6r\n" + " N  6 - Заданное число LY больше, равно NY или меньше 1.\n"},
    {"Routine7Code1", 7, 1,
     kBanner + "iis7r\n" +
         " N  1 - AБCЦИCCA XL ЗAДAHHOЙ TOЧKИ (XL,YL) MEHЬШE X(LX) ИЛИ\nБOЛЬШE X(LX+1).\n"},
    {"Routine7Code2", 7, 2,
     kBanner + "iis7r\n" +
         " N  2 - OPДИHATA YL ЗAДAHHOЙ TOЧKИ (XL,YL) MEHЬШE Y(LY) ИЛИ\nБOЛЬШE Y(LY+1).\n"},
    {"Routine7Code65", 7, 65,
     kBanner + "iis7r\n" + " N  1 - Заданное число узлов сетки по X меньше 2.\n"},
    {"Routine7Code66", 7, 66,
     kBanner + "iis7r\n" + " N  2 - Заданное число узлов сетки по Y меньше 2.\n"},
    {"Routine7Code67", 7, 67,
     kBanner + "iis7r\n" + " N  3 - Элементы вектора X не упорядочены по возрастанию.\n"},
    {"Routine7Code68", 7, 68,
     kBanner + "iis7r\n" + " N  4 - Элементы вектора Y не упорядочены по возрастанию.\n"},
    {"Routine7Code69", 7, 69,
     kBanner + "iis7r\n" + " N  5 - Заданное число LX больше, равно NX или меньше 1.\n"},
    {"Routine7Code70", 7, 70,
     kBanner + "iis7r\n" + " N  6 - Заданное число LY больше, равно NY или меньше 1.\n"},
    {"Routine7Code71Unlisted", 7, 71, kBanner + "iis7r\n"},
    {"Routine8AnyCode", 8, 66,
     kBanner + "iis8r\nN  1 - ПО КРАЙНЕЙ МЕРЕ ДВА УЗЛА СЕТКИ СОВПАДАЮТ.\n"},
    {"Routine9Code65", 9, 65,
     kBanner + "iis9R\n" + " N  1 - ЗAДAHHOE KOЛИЧECTBO УЗЛOB CETKИ MEHЬШE ЧETЫPEX.\n"},
    {"Routine9Code66", 9, 66,
     kBanner + "iis9R\n" +
         " N  2 - AБCЦИCCЫ TAБЛИЧHЫX ЗHAЧEHИЙ ИHTEPПOЛИPУEMOЙ ФУHKЦИИ\n        HE ЯBЛЯЮTCЯ CTPOГO "
         "MOHOTOHHO BOЗPACTAЮЩИMИ.\n"},
    {"Routine9Code1Unlisted", 9, 1, kBanner + "iis9R\n"},
    {"Routine10Code65Empty", 10, 65, kBanner},
    {"Routine19Code1Empty", 19, 1, kBanner},
    {"Routine20Code65", 20, 65,
     kBanner + "ii20r\n" + " N  1 - HAЙДEHHЫЙ ЗHAMEHATEЛЬ ИMEET KOPEHЬ B ЗAДAHHOM ИHTEPBAЛE.\n"},
    {"Routine20Code66", 20, 66,
     kBanner + "ii20r\n" +
         " N  2 - MATPИЦA ДЛЯ OПPEДEЛEHИЯ KOЭФФИЦИEHTOB AППPOKCИMAЦИИ BЫPOЖДEHA.\n"},
    {"Routine21Code65", 21, 65,
     kBanner + "ii21r\n" +
         " N  1 - УЗЛЫ ИHTEPПOЛЯЦИИ BЫXOДЯT ЗA ИHTEPBAЛ OПPEДEЛEHИЯ B-CПЛAЙHOB.\n"},
    {"Routine21Code66", 21, 66,
     kBanner + "ii21r\n" + " N  2 - MATPИЦA ДЛЯ OПPEДEЛEHИЯ KOЭФФИЦИEHTOB BЫPOЖДEHA.\n"},
    {"Routine22Code65", 22, 65,
     kBanner + "ii22r\n" + " N  1 - ИНТЕРПОЛИРУЕМАЯ ФУНКЦИЯ ИМЕЕТ ПОЛЮС В ЗАДАННОЙ ТОЧКЕ X.\n"},
    {"Routine22Code66", 22, 66, kBanner + "ii22r\n" + " N  2 - ЧИСЛО УЗЛОВ СЕТКИ МЕНЬШЕ 2*NN+1.\n"},
    {"Routine22Code2Unlisted", 22, 2, kBanner + "ii22r\n"},
    {"Routine0Code65", 0, 65, kBanner},
    {"Routine15Code66", 15, 66, kBanner},
    {"Routine23Code1", 23, 1, kBanner},
    {"RoutineMinus1Code65", -1, 65, kBanner},
};

TEST(LibraryErrorText, MatchesTheMessageTableForEveryRoutineAndCode) {
    for (const TextCase& row : kTextCases) {
        // LibraryErrorText takes the code first, while the rows store the routine first. Both are
        // int, so a swap would compile: the row with routine 3 and code 65 would then ask for code
        // 3 of routine 65. EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(LibraryErrorText(row.code, row.routine), row.expected)
            << row.name << ": routine " << row.routine << ", code " << row.code;
    }
}

// Spells out one full report without kBanner, so a mistake made in that constant and in the
// library alike would still show up here.
TEST(LibraryErrorText, Routine3Code65ShowsTheStatedLines) {
    const std::string text = LibraryErrorText(65, 3);
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Cuts the text at its line breaks and leaves them out of the pieces. The text opens with a
    // break, so the first search finds position 0, stores an empty line and moves start to 1. When
    // no break is left, start stands just behind the last one.
    for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // The empty first entry stands for the leading break, and the blanks that open the third and
    // fourth lines belong to the text.
    const std::vector<std::string> expected = {"", "Библиотека ЗЕЛТАР",
                                               " OШИБKA. Подпрограмма iis3r",
                                               " N  1 - Заданное число узлов сетки меньше 2."};
    EXPECT_EQ(lines, expected);
    // Characters behind the last break never get into lines, so the comparison above would miss
    // them. For a text "a\nb" the loop stores only "a" and stops with start at 2 while the size is
    // 3.
    EXPECT_EQ(start, text.size()) << "the text ends with a line break";
}

// The banner writes OШИБKA with a Latin O and a Latin K around the Cyrillic letters.
TEST(LibraryErrorText, BannerKeepsItsLatinLookalikes) {
    // Routine 0 has no entry in the table, so the text is the banner alone and its end can be
    // checked below.
    const std::string text = LibraryErrorText(65, 0);
    // The escapes are the UTF-8 bytes of the three Cyrillic letters, two bytes each, and the O, K
    // and A beside them are ASCII. A Cyrillic O or K looks the same on screen but has other bytes,
    // so the search would fail. A hex escape takes in every hex digit that follows it; the last
    // one here ends only because K is not such a digit.
    EXPECT_NE(text.find("O\xD0\xA8\xD0\x98\xD0\x91KA."), std::string::npos) << text;
    const std::string tail = "Подпрограмма ";
    // The subtraction below is unsigned: with a text shorter than the tail it would wrap to a huge
    // position and substr would throw, so the test stops here instead. Both sizes count bytes, not
    // letters, which keeps the cut at the right place.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << "the banner ends with a blank";
}

TEST(ShowLibraryError, ShowsTheTextOnceInTheMessageBox) {
    RecordingMessageBox box;
    // Code 2 of routine 4 is the report of points above the last node. With the arguments
    // exchanged, the text would be that of routine 2, so the comparison below also fixes their
    // order.
    ShowLibraryError(2, 4);
    // ASSERT ends the test if nothing was recorded, since reading entry 0 of an empty list would
    // be out of bounds; a text shown twice fails here too.
    ASSERT_EQ(box.Texts().size(), 1u);
    EXPECT_EQ(box.Texts()[0], LibraryErrorText(2, 4));
}

}  // namespace
}  // namespace velmora

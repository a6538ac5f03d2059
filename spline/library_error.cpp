/*
 * Builds the error text for a routine number and a code, and delivers it. Compose joins the
 * banner, the routine's name text and at most one message from a constant table into a stack
 * buffer, whose size is worked out at compile time from that same table. LibraryErrorText copies
 * the result into a string, while ShowLibraryError hands a view of it to the installed handler or,
 * with none installed, writes it to stderr. The handler is the only state kept between calls.
 */
#include "spline/library_error.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

namespace velmora {

namespace {

// The library's whole vocabulary. Several upper-case texts mix Latin capitals that look like
// Cyrillic letters into Cyrillic words; the texts are kept byte for byte, look-alikes included.
constexpr const char* kBanner = "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма ";

// Messages that several routines share; code 64 + k of a routine selects its message N k. The
// last two are the warnings of the evaluating routines about points beyond the nodes.
constexpr std::array<const char*, 10> kShared = {
    " N  1 - Заданное число узлов сетки меньше 2.\n",
    " N  2 - Элементы вектора X не упорядочены по возрастанию.\n",
    " N  1 - Заданное число узлов сетки по X меньше 2.\n",
    " N  2 - Заданное число узлов сетки по Y меньше 2.\n",
    " N  3 - Элементы вектора X не упорядочены по возрастанию.\n",
    " N  4 - Элементы вектора Y не упорядочены по возрастанию.\n",
    " N  5 - Заданное число LX больше, равно NX или меньше 1.\n",
    " N  6 - Заданное число LY больше, равно NY или меньше 1.\n",
    "Oдна или несколько заданных на оси X точек меньше первого элемента массива X.\n",
    "Oдна или несколько заданных на оси X точек больше последнего элемента массива X.\n",
};

// A slot whose message is null is unfilled: the aggregate initialisation of a shorter list leaves
// {0, nullptr} in the rest.
struct CodeMessage {
    int code;
    const char* message;
};

// A routine's name text and the messages of its codes. For routines 1, 2 and 8 the name text
// already holds the one message, so they list no codes.
struct RoutineMessages {
    const char* text;
    // Eight is the longest list in the table, that of routine 7; a longer one needs a larger array
    // here.
    std::array<CodeMessage, 8> codes;
};

constexpr int kFirstRoutine = 1;
constexpr int kLastRoutine = 28;

// The position is the key: routine r sits at index r - 1, so ii28r is at 27. Numbers without texts
// keep an empty row, since dropping one would shift every routine after it.
constexpr std::array<RoutineMessages, kLastRoutine - kFirstRoutine + 1> kRoutines = {{
    // 1
    {"iis1r\nTOЧKA ИHTEPПOЛИPOBAHИЯ HE ПPИHAДЛEЖИT ЗAДAHHOMУ ПOЛУИHTEPBAЛУ.\n", {{}}},
    // 2
    {"iis2r\nЗAДAHHAЯ TOЧKA HE ЛEЖИT BHУTPИ HEPABHOMEPHOЙ CETKИ.\n", {{}}},
    // 3
    {"iis3r\n", {{{65, kShared[0]}, {66, kShared[1]}}}},
    // 4
    {"iis4r\n", {{{1, kShared[8]}, {2, kShared[9]}, {65, kShared[0]}, {66, kShared[1]}}}},
    // 5
    {"iis5r",
     {{{1, " N  1 - OДHA ИЛИ HECKOЛЬKO ЗAДAHHЫX TOЧEK CETKИ XL MEHЬШE X[0]\n ИЛИ БOЛЬШE X(NX).\n"},
       {2, " N  2 - OДHA ИЛИ HECKOЛЬKO ЗAДAHHЫX TOЧEK CETKИ YL MEHЬШE Y[0]\n ИЛИ БOЛЬШE Y(NY).\n"},
       {65, kShared[2]},
       {66, kShared[3]},
       {67, kShared[4]},
       {68, kShared[5]}}}},
    // 6
    {"IIS6r\n",
     {{{65, kShared[2]},
       {66, kShared[3]},
       {67, kShared[4]},
       {68, kShared[5]},
       {69, kShared[6]},
       {70, kShared[7]}}}},
    // 7
    {"iis7r\n",
     {{{1, " N  1 - AБCЦИCCA XL ЗAДAHHOЙ TOЧKИ (XL,YL) MEHЬШE X(LX) ИЛИ\nБOЛЬШE X(LX+1).\n"},
       {2, " N  2 - OPДИHATA YL ЗAДAHHOЙ TOЧKИ (XL,YL) MEHЬШE Y(LY) ИЛИ\nБOЛЬШE Y(LY+1).\n"},
       {65, kShared[2]},
       {66, kShared[3]},
       {67, kShared[4]},
       {68, kShared[5]},
       {69, kShared[6]},
       {70, kShared[7]}}}},
    // 8
    {"iis8r\nN  1 - ПО КРАЙНЕЙ МЕРЕ ДВА УЗЛА СЕТКИ СОВПАДАЮТ.\n", {{}}},
    // 9
    {"iis9R\n",
     {{{65, " N  1 - ЗAДAHHOE KOЛИЧECTBO УЗЛOB CETKИ MEHЬШE ЧETЫPEX.\n"},
       {66,
        " N  2 - AБCЦИCCЫ TAБЛИЧHЫX ЗHAЧEHИЙ ИHTEPПOЛИPУEMOЙ ФУHKЦИИ\n        HE ЯBЛЯЮTCЯ CTPOГO "
        "MOHOTOHHO BOЗPACTAЮЩИMИ.\n"}}}},
    // 10
    {"", {}},
    // 11
    {"", {}},
    // 12
    {"", {}},
    // 13
    {"", {}},
    // 14
    {"", {}},
    // 15
    {"", {}},
    // 16
    {"", {}},
    // 17
    {"", {}},
    // 18
    {"", {}},
    // 19
    {"", {}},
    // 20
    {"ii20r\n",
     {{{65, " N  1 - HAЙДEHHЫЙ ЗHAMEHATEЛЬ ИMEET KOPEHЬ B ЗAДAHHOM ИHTEPBAЛE.\n"},
       {66, " N  2 - MATPИЦA ДЛЯ OПPEДEЛEHИЯ KOЭФФИЦИEHTOB AППPOKCИMAЦИИ BЫPOЖДEHA.\n"}}}},
    // 21
    {"ii21r\n",
     {{{65, " N  1 - УЗЛЫ ИHTEPПOЛЯЦИИ BЫXOДЯT ЗA ИHTEPBAЛ OПPEДEЛEHИЯ B-CПЛAЙHOB.\n"},
       {66, " N  2 - MATPИЦA ДЛЯ OПPEДEЛEHИЯ KOЭФФИЦИEHTOB BЫPOЖДEHA.\n"}}}},
    // 22
    {"ii22r\n",
     {{{65, " N  1 - ИНТЕРПОЛИРУЕМАЯ ФУНКЦИЯ ИМЕЕТ ПОЛЮС В ЗАДАННОЙ ТОЧКЕ X.\n"},
       {66, " N  2 - ЧИСЛО УЗЛОВ СЕТКИ МЕНЬШЕ 2*NN+1.\n"}}}},
    // 23
    {"", {}},
    // 24: periodic construction
    {"ii24r\n",
     {{{65, kShared[0]},
       {66, kShared[1]},
       {67, " N  3 - Первый и последний элементы вектора Y не совпадают.\n"}}}},
    // 25: not-a-knot construction
    {"ii25r\n", {{{65, kShared[0]}, {66, kShared[1]}}}},
    // 26, 27, 28: first and second derivatives, integrals
    {"ii26r\n", {{{1, kShared[8]}, {2, kShared[9]}, {65, kShared[0]}, {66, kShared[1]}}}},
    {"ii27r\n", {{{1, kShared[8]}, {2, kShared[9]}, {65, kShared[0]}, {66, kShared[1]}}}},
    {"ii28r\n", {{{1, kShared[8]}, {2, kShared[9]}, {65, kShared[0]}, {66, kShared[1]}}}},
}};

constexpr std::size_t Length(const char* text) {
    // Unfilled slots reach this with a null message, which char_traits::length must not be given.
    return text != nullptr ? std::char_traits<char>::length(text) : 0;
}

// The longest text the table can give: the banner, a routine's text and its longest message.
constexpr std::size_t LongestText() {
    std::size_t longest = 0;
    for (const RoutineMessages& entry : kRoutines) {
        // Starts again for each routine, because a name text is only ever joined with a message
        // from its own row.
        std::size_t message = 0;
        for (const CodeMessage& candidate : entry.codes) {
            message = std::max(message, Length(candidate.message));
        }
        longest = std::max(longest, Length(entry.text) + message);
    }
    return Length(kBanner) + longest;
}

// A text composed on the stack, so that reporting an error allocates nothing.
class ComposedText {
public:
    // Does no bounds check of its own: the buffer fits exactly one banner, one name text and one
    // message of the same row, so a further Append in Compose needs LongestText raised to match.
    void Append(const char* part) {
        const std::size_t length = Length(part);
        std::copy_n(part, length, chars_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += length;
    }
    // The view points into this object and carries no terminating zero, so it must not outlive the
    // object or be passed on as a C string.
    std::string_view View() const { return {chars_.data(), size_}; }

private:
    // Left uninitialised; only the first size_ characters have a value.
    std::array<char, LongestText()> chars_;
    std::size_t size_ = 0;
};

ComposedText Compose(int code, int routine) {
    ComposedText text;
    text.Append(kBanner);
    // Tested before the subtraction below, where routine 0 would give -1 and become a huge index.
    // Such a number yields the banner alone.
    if (routine < kFirstRoutine || routine > kLastRoutine) {
        return text;
    }
    const RoutineMessages& entry = kRoutines[static_cast<std::size_t>(routine - kFirstRoutine)];
    text.Append(entry.text);
    for (const CodeMessage& candidate : entry.codes) {
        // Unfilled slots hold code 0, so without the null test a lookup of code 0 would match one.
        // For routine 4, code 66 selects kShared[1]; a code not listed leaves just the banner and
        // the name text.
        if (candidate.message != nullptr && candidate.code == code) {
            text.Append(candidate.message);
            break;
        }
    }
    return text;
}

LibraryErrorHandler& InstalledHandler() {
    // Constructed on first use, so a handler can be installed even while other static objects are
    // still being initialised.
    static LibraryErrorHandler handler;
    return handler;
}

}  // namespace

LibraryErrorHandler SetLibraryErrorHandler(LibraryErrorHandler handler) {
    // Returns the handler that was in place, which lets a caller put it back later.
    return std::exchange(InstalledHandler(), std::move(handler));
}

std::string LibraryErrorText(int code, int routine) {
    // The copy is made before the temporary that owns the characters ends with this statement.
    return std::string(Compose(code, routine).View());
}

void ShowLibraryError(int code, int routine) {
    const ComposedText text = Compose(code, routine);
    // The report's text refers to the local buffer above, so a handler that wants it after
    // returning must copy it.
    const LibraryError report{routine, code, text.View()};
    if (InstalledHandler()) {
        InstalledHandler()(report);
        return;
    }
    // Written by length, as the text has no terminating zero.
    std::fwrite(report.text.data(), 1, report.text.size(), stderr);
}

}  // namespace velmora

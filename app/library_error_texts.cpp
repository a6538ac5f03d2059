#include "app/library_error_texts.h"

#include <array>

#include "platform/translation.h"
#include "spline/library_error.h"

namespace velmora {

namespace {

constexpr const char* kContext = "LibraryError";

constexpr const char* kBanner =
    VELMORA_TRANSLATE_NOOP("LibraryError", "\nZELTAR Library\n ERROR. Routine ");

// Messages that several routines share; code 64 + k of a routine selects its message N k.
constexpr std::array<const char*, 8> kShared = {
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           " N  1 - The given number of grid nodes is less than 2.\n"),
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           " N  2 - The elements of vector X are not in ascending order.\n"),
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           " N  1 - The given number of grid nodes in X is less than 2.\n"),
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           " N  2 - The given number of grid nodes in Y is less than 2.\n"),
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           " N  3 - The elements of vector X are not in ascending order.\n"),
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           " N  4 - The elements of vector Y are not in ascending order.\n"),
    VELMORA_TRANSLATE_NOOP(
        "LibraryError",
        " N  5 - The given number LX is greater than or equal to NX, or less than 1.\n"),
    VELMORA_TRANSLATE_NOOP(
        "LibraryError",
        " N  6 - The given number LY is greater than or equal to NY, or less than 1.\n"),
};

// The warnings of the evaluating routines about points beyond the nodes.
constexpr const char* kBelowFirst = VELMORA_TRANSLATE_NOOP(
    "LibraryError",
    "One or more of the given points on the X axis are less than the first element of array X.\n");
constexpr const char* kAboveLast =
    VELMORA_TRANSLATE_NOOP("LibraryError",
                           "One or more of the given points on the X axis are greater than the "
                           "last element of array X.\n");

struct CodeMessage {
    int code;
    const char* message;
};

// A routine's number, its name text and the messages of its codes. Routines 1, 2 and 8 hold their
// one message in the name text, as the library has them; routines 10 to 19 have no texts.
struct RoutineMessages {
    int routine;
    const char* text;
    std::array<CodeMessage, 8> codes;
};

constexpr std::array<RoutineMessages, 17> kRoutines = {{
    {1,
     VELMORA_TRANSLATE_NOOP(
         "LibraryError",
         "iis1r\nTHE INTERPOLATION POINT DOES NOT BELONG TO THE GIVEN HALF-INTERVAL.\n"),
     {}},
    {2,
     VELMORA_TRANSLATE_NOOP("LibraryError",
                            "iis2r\nTHE GIVEN POINT DOES NOT LIE INSIDE THE NON-UNIFORM GRID.\n"),
     {}},
    {3, "iis3r\n", {{{65, kShared[0]}, {66, kShared[1]}}}},
    {4, "iis4r\n", {{{1, kBelowFirst}, {2, kAboveLast}, {65, kShared[0]}, {66, kShared[1]}}}},
    {5,
     "iis5r",
     {{{1, VELMORA_TRANSLATE_NOOP("LibraryError",
                                  " N  1 - ONE OR MORE OF THE GIVEN GRID POINTS XL ARE LESS THAN "
                                  "X[0]\n OR GREATER THAN X(NX).\n")},
       {2, VELMORA_TRANSLATE_NOOP("LibraryError",
                                  " N  2 - ONE OR MORE OF THE GIVEN GRID POINTS YL ARE LESS THAN "
                                  "Y[0]\n OR GREATER THAN Y(NY).\n")},
       {65, kShared[2]},
       {66, kShared[3]},
       {67, kShared[4]},
       {68, kShared[5]}}}},
    {6,
     "IIS6r\n",
     {{{65, kShared[2]},
       {66, kShared[3]},
       {67, kShared[4]},
       {68, kShared[5]},
       {69, kShared[6]},
       {70, kShared[7]}}}},
    {7,
     "iis7r\n",
     {{{1, VELMORA_TRANSLATE_NOOP("LibraryError",
                                  " N  1 - THE ABSCISSA XL OF THE GIVEN POINT (XL,YL) IS LESS THAN "
                                  "X(LX) OR\nGREATER THAN X(LX+1).\n")},
       {2, VELMORA_TRANSLATE_NOOP("LibraryError",
                                  " N  2 - THE ORDINATE YL OF THE GIVEN POINT (XL,YL) IS LESS THAN "
                                  "Y(LY) OR\nGREATER THAN Y(LY+1).\n")},
       {65, kShared[2]},
       {66, kShared[3]},
       {67, kShared[4]},
       {68, kShared[5]},
       {69, kShared[6]},
       {70, kShared[7]}}}},
    {8,
     VELMORA_TRANSLATE_NOOP("LibraryError", "iis8r\nN  1 - AT LEAST TWO GRID NODES COINCIDE.\n"),
     {}},
    {9,
     "iis9R\n",
     {{{65, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  1 - THE GIVEN NUMBER OF GRID NODES IS LESS THAN FOUR.\n")},
       {66, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  2 - THE ABSCISSAS OF THE TABULATED VALUES OF THE "
                                   "INTERPOLATED FUNCTION\n        ARE NOT STRICTLY MONOTONICALLY "
                                   "INCREASING.\n")}}}},
    {20,
     "ii20r\n",
     {{{65, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  1 - THE DENOMINATOR FOUND HAS A ROOT IN THE GIVEN "
                                   "INTERVAL.\n")},
       {66, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  2 - THE MATRIX FOR DETERMINING THE APPROXIMATION "
                                   "COEFFICIENTS IS DEGENERATE.\n")}}}},
    {21,
     "ii21r\n",
     {{{65, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  1 - THE INTERPOLATION NODES LIE OUTSIDE THE INTERVAL OF "
                                   "DEFINITION OF THE B-SPLINES.\n")},
       {66, VELMORA_TRANSLATE_NOOP(
                "LibraryError",
                " N  2 - THE MATRIX FOR DETERMINING THE COEFFICIENTS IS DEGENERATE.\n")}}}},
    {22,
     "ii22r\n",
     {{{65, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  1 - THE INTERPOLATED FUNCTION HAS A POLE AT THE GIVEN "
                                   "POINT X.\n")},
       {66, VELMORA_TRANSLATE_NOOP("LibraryError",
                                   " N  2 - THE NUMBER OF GRID NODES IS LESS THAN 2*NN+1.\n")}}}},
    {24,
     "ii24r\n",
     {{{65, kShared[0]},
       {66, kShared[1]},
       {67, VELMORA_TRANSLATE_NOOP(
                "LibraryError",
                " N  3 - The first and the last elements of vector Y do not coincide.\n")}}}},
    {25, "ii25r\n", {{{65, kShared[0]}, {66, kShared[1]}}}},
    {26, "ii26r\n", {{{1, kBelowFirst}, {2, kAboveLast}, {65, kShared[0]}, {66, kShared[1]}}}},
    {27, "ii27r\n", {{{1, kBelowFirst}, {2, kAboveLast}, {65, kShared[0]}, {66, kShared[1]}}}},
    {28, "ii28r\n", {{{1, kBelowFirst}, {2, kAboveLast}, {65, kShared[0]}, {66, kShared[1]}}}},
}};

}  // namespace

std::string TranslatedLibraryErrorText(int code, int routine) {
    std::string text = TranslateText(kContext, kBanner);
    for (const RoutineMessages& entry : kRoutines) {
        if (entry.routine != routine) {
            continue;
        }
        text += TranslateText(kContext, entry.text);
        for (const CodeMessage& candidate : entry.codes) {
            if (candidate.message != nullptr && candidate.code == code) {
                text += TranslateText(kContext, candidate.message);
                break;
            }
        }
    }
    return text;
}

std::string LibraryErrorMessage(int code, int routine, Language language) {
    return language == Language::Russian ? LibraryErrorText(code, routine)
                                         : TranslatedLibraryErrorText(code, routine);
}

}  // namespace velmora

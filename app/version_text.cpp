/*
 * Builds the two texts as strings and prints nothing itself. The version text is put together from
 * the constants of the version record, so a new version is entered there; the usage text is one
 * fixed literal.
 */
#include "app/version_text.h"

#include <cstdio>

#include "res/version_record.h"

namespace velmora {

namespace {

// The parameter type admits only arrays of exactly four ints. With 32-bit ints the longest result
// is 4 x 11 characters, 3 dots and the terminator, 48 bytes of the 64.
std::string Dotted(const int (&v)[4]) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d.%d.%d.%d", v[0], v[1], v[2], v[3]);
    return buf;
}

}  // namespace

std::string VersionText() {
    std::string text = "Velmora " + Dotted(version::kFileVersion) + "\n";
    text += "FILEVERSION: " + Dotted(version::kFileVersion) + "\n";
    text += "PRODUCTVERSION: " + Dotted(version::kProductVersion) + "\n";
    char flags[64];
    std::snprintf(flags, sizeof flags, "FILEFLAGSMASK: 0x%X\nFILEFLAGS: 0x%X\n",
                  version::kFileFlagsMask, version::kFileFlags);
    text += flags;
    text += std::string("FILEOS: ") + version::kFileOs + "\n";
    text += std::string("FILETYPE: ") + version::kFileType + "\n";
    // Language and code page run together without a separator, as in the block name of a Windows
    // StringFileInfo.
    text += std::string("StringFileInfo: ") + version::kLanguage + version::kCodePage + "\n";
    for (const version::Value& v : version::kStrings) {
        text += std::string("  ") + v.key + ": " + v.value + "\n";
    }
    return text;
}

// Adjacent literals join into one string, so each line needs its own newline.
std::string UsageText() {
    return "Usage: velmora [--nodes FILE]... [--version] [--help]\n"
           "Shows the five cubic-spline demonstration tasks in chart windows.\n"
           "Left click: zoom in; Ctrl + left click: zoom out; right drag: pan.\n"
           "The program has no documents: file names are ignored.\n"
           "\n"
           "Options:\n"
           "  --nodes FILE  open the node file FILE (CSV: a header x,y and one node a line) as a\n"
           "                chart of its spline, in front of the tasks; '-' reads standard\n"
           "                input; may be given more than once\n"
           "  -h, --help    this text\n"
           "  --version     the program's version record\n";
}

}  // namespace velmora

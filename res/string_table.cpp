/*
 * Looks up constant program texts by numeric id. Two tables, each sorted by ascending id, are
 * searched by the same binary search: first the large one, then the small one with the added
 * commands, so an id found in the first never reaches the second. Both tables are compile-time
 * constants, so there is no setup call and no state that changes between lookups. Texts come back
 * exactly as stored, with any "\n" between prompt and tooltip still in them, and splitting or
 * translating them is left to the caller.
 */
#include "res/string_table.h"

#include <algorithm>
#include <array>

#include "platform/translation.h"

namespace velmora {

namespace {

// Shared by the sixteen consecutive ids 57616 to 57631. It has no "\n" part, so these entries
// carry a prompt but no tooltip.
constexpr const char* kMru = "Open this document";

// The application's own texts and the framework's standard English prompts for its commands.
constexpr std::array<StringEntry, 69> kStrings = {{
    {128, "Velmora"},
    {129, "\nVelm\nVelm\n\n\nVelmora.Document\nVelm Document"},
    {57344, "Velmora"},
    {57345, "Ready"},
    {57600, "Create a new document\nNew"},
    {57601, "Open an existing document\nOpen"},
    {57602, "Close the active document\nClose"},
    {57603, "Save the active document\nSave"},
    {57604, "Save the active document with a new name\nSave As"},
    {57605, "Change the printing options\nPage Setup"},
    {57606, "Change the printer and printing options\nPrint Setup"},
    {57607, "Print the active document\nPrint"},
    {57609, "Display full pages\nPrint Preview"},
    {57616, kMru},
    {57617, kMru},
    {57618, kMru},
    {57619, kMru},
    {57620, kMru},
    {57621, kMru},
    {57622, kMru},
    {57623, kMru},
    {57624, kMru},
    {57625, kMru},
    {57626, kMru},
    {57627, kMru},
    {57628, kMru},
    {57629, kMru},
    {57630, kMru},
    {57631, kMru},
    {57632, "Erase the selection\nErase"},
    {57633, "Erase everything\nErase All"},
    {57634, "Copy the selection and put it on the Clipboard\nCopy"},
    {57635, "Cut the selection and put it on the Clipboard\nCut"},
    {57636, "Find the specified text\nFind"},
    {57637, "Insert Clipboard contents\nPaste"},
    {57640, "Repeat the last action\nRepeat"},
    {57641, "Replace specific text with different text\nReplace"},
    {57642, "Select the entire document\nSelect All"},
    {57643, "Undo the last action\nUndo"},
    {57644, "Redo the previously undone action\nRedo"},
    {57648, "Open another window for the active document\nNew Window"},
    {57649, "Arrange icons at the bottom of the window\nArrange Icons"},
    {57650, "Arrange windows so they overlap\nCascade Windows"},
    {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {57652, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {57653, "Split the active window into panes\nSplit"},
    {57664, "Display program information, version number and copyright\nAbout"},
    {57665, "Quit the application; prompts to save documents\nExit"},
    {57680, "Switch to the next window pane\nNext Pane"},
    {57681, "Switch back to the previous window pane\nPrevious Pane"},
    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "OVR"},
    {59141, "REC"},
    {59392, "Show or hide the toolbar\nToggle ToolBar"},
    {59393, "Show or hide the status bar\nToggle StatusBar"},
    {61184, "Change the window size"},
    {61185, "Change the window position"},
    {61186, "Reduce the window to an icon"},
    {61187, "Enlarge the window to full size"},
    {61188, "Switch to the next document window"},
    {61189, "Switch to the previous document window"},
    {61190, "Close the active window and prompts to save the documents"},
    {61202, "Restore the window to normal size"},
    {61203, "Activate Task List"},
    {61215, "Activate this window"},
    {61445, "Close print preview mode\nCancel Preview"},
}};

// The prompts of the program's own commands, translated (context "StringTable") as the rest of
// its texts; the framework's prompts above are not.
constexpr std::array<StringEntry, 3> kAddedStrings = {{
    {ID_FILE_EXPORT_PICTURE,
     VELMORA_TRANSLATE_NOOP("StringTable",
                            "Save the active chart as a PNG, SVG or PDF picture\nExport Picture")},
    {ID_VIEW_LANGUAGE_RUSSIAN,
     VELMORA_TRANSLATE_NOOP("StringTable", "Show the program's texts in Russian")},
    {ID_VIEW_LANGUAGE_ENGLISH,
     VELMORA_TRANSLATE_NOOP("StringTable", "Show the program's texts in English")},
}};

// Requires the table to be in strictly ascending id order: an entry out of place can be missed,
// and of two with the same id only the first is found. An array declared larger than its list
// would end in zero ids and break that order too.
const char* Find(std::span<const StringEntry> table, int id) {
    // Finds the first entry whose id is not below the wanted one, which need not be a match: 57608
    // is absent and lands on 57609.
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringEntry& e, int v) { return e.id < v; });
    // The end test must come first, since an id above the last entry, such as 61446, leaves
    // nothing to dereference.
    return it != table.end() && it->id == id ? it->text : nullptr;
}

}  // namespace

// Covers the first table only; the added commands are reachable just through LoadResString. The
// span refers to static storage, so it stays valid after the call.
std::span<const StringEntry> StringTable() {
    return kStrings;
}

const char* LoadResString(int id) {
    const char* text = Find(kStrings, id);
    // For example, 32786 stops at 57344 in the first table, gives nullptr there, and is then found
    // as the first added entry.
    return text != nullptr ? text : Find(kAddedStrings, id);
}

}  // namespace velmora

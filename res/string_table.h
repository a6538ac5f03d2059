#pragma once

#include <span>

namespace velmora {

// One entry of the program's string table. For a command id the text is its status-bar prompt,
// optionally followed by "\n" and its tooltip.
struct StringEntry {
    int id;
    const char* text;
};

// Ids the program looks up by name.
constexpr int IDR_MAINFRAME = 128;
constexpr int IDS_FRAME_DOCUMENT = 129;
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
// The program's own commands beyond the framework's: File > Export Picture, View > Language.
constexpr int ID_FILE_EXPORT_PICTURE = 32786;
constexpr int ID_VIEW_LANGUAGE_RUSSIAN = 32890;
constexpr int ID_VIEW_LANGUAGE_ENGLISH = 32891;

// The whole resource table, in ascending id order: the texts shown by id (titles, prompts,
// tooltips, indicators).
std::span<const StringEntry> StringTable();

// The text of `id` in that table or among the prompts of the commands added since (in their own
// table, so that the resource table keeps its entries), or nullptr when neither has one.
const char* LoadResString(int id);

}  // namespace velmora

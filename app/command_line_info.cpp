#include "app/command_line_info.h"

#include <string_view>

namespace velmora {

namespace {

constexpr const char* kLangOption = "--lang";

void TakeLanguage(CommandLineInfo& info, const std::string& code) {
    if (const std::optional<Language> language = ParseLanguage(code)) {
        info.language = language;
    } else {
        info.languageError =
            "unknown language '" + code + "' ignored: the languages are " + kLanguageCodes;
    }
}

}  // namespace

CommandLineInfo CommandLineInfo::Parse(const std::vector<std::string>& args) {
    CommandLineInfo info;
    bool optionsEnded = false;
    const std::string langEquals = std::string(kLangOption) + "=";
    constexpr std::string_view kNodes = "--nodes";
    constexpr std::string_view kNodesIs = "--nodes=";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            info.fileNames.push_back(arg);
        } else if (arg == kNodes || arg.rfind(kNodesIs, 0) == 0) {
            const bool inline_ = arg != kNodes;
            if (!inline_ && i + 1 >= args.size()) {
                info.error = "option '--nodes' needs a node file";
                continue;
            }
            const std::string file = inline_ ? arg.substr(kNodesIs.size()) : args[++i];
            if (file.empty()) {
                info.error = "option '--nodes' needs a node file";
                continue;
            }
            info.nodeFiles.push_back(file);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version") {
            info.bShowVersion = true;
        } else if (arg == "--help" || arg == "-h") {
            info.bShowHelp = true;
        } else if (arg == kLangOption) {
            if (i + 1 < args.size()) {
                TakeLanguage(info, args[++i]);
            } else {
                info.languageError = "option '--lang' needs a value, ru or en; ignored";
            }
        } else if (arg.rfind(langEquals, 0) == 0) {
            TakeLanguage(info, arg.substr(langEquals.size()));
        } else {
            info.unknownOptions.push_back(arg);
        }
    }
    return info;
}

}  // namespace velmora

#include "app/command_line_info.h"

#include <string_view>

namespace velmora {

CommandLineInfo CommandLineInfo::Parse(const std::vector<std::string>& args) {
    CommandLineInfo info;
    bool optionsEnded = false;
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
        } else {
            info.unknownOptions.push_back(arg);
        }
    }
    return info;
}

}  // namespace velmora

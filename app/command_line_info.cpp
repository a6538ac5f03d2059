#include "app/command_line_info.h"

namespace velmora {

CommandLineInfo CommandLineInfo::Parse(const std::vector<std::string>& args) {
    CommandLineInfo info;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            info.fileNames.push_back(arg);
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

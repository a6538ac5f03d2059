#pragma once

#include <string>
#include <vector>

namespace velmora {

// What the command line asks for, once the window system's own options have been taken out. The
// program has no document type, so file names and unknown options are collected only to be
// reported; nothing on the command line can make the start-up fail.
class CommandLineInfo {
public:
    // `args` without the program name.
    static CommandLineInfo Parse(const std::vector<std::string>& args);

    bool bShowVersion = false;
    bool bShowHelp = false;
    std::vector<std::string> fileNames;
    std::vector<std::string> unknownOptions;
};

}  // namespace velmora

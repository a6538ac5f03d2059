#pragma once

#include <string>
#include <vector>

namespace velmora {

// What the command line asks for, once the window system's own options have been taken out. The
// program has no document type, so file names and unknown options are collected only to be
// reported. --nodes FILE (or --nodes=FILE) names a node file to open as a user chart; --nodes
// without a file is the one error, which ends the program before it starts.
class CommandLineInfo {
public:
    // `args` without the program name.
    static CommandLineInfo Parse(const std::vector<std::string>& args);

    bool bShowVersion = false;
    bool bShowHelp = false;
    std::vector<std::string> fileNames;
    std::vector<std::string> unknownOptions;
    std::vector<std::string> nodeFiles;
    // What is wrong with the arguments; empty when nothing is.
    std::string error;
};

}  // namespace velmora

#pragma once

#include <cstddef>
#include <string>

#include "userspline/message.h"

namespace velmora {

// What is wrong with a node file, and where: line and column count from 1 (the column in
// characters); line 0 for what concerns the file as a whole (it cannot be opened or read, or it
// is too large).
struct NodeFileError {
    std::string file;
    std::size_t line = 0;
    std::size_t column = 0;
    Message message;

    // "FILE:LINE:COLUMN: what", or "FILE: what", in English.
    std::string Text() const;
};

}  // namespace velmora

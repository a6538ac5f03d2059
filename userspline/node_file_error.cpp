/*
 * Joins the file name, the position and the message into one line, without the position when line
 * is 0.
 */
#include "userspline/node_file_error.h"

namespace velmora {

std::string NodeFileError::Text() const {
    std::string text = file;
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
        text += ':';
        text += std::to_string(column);
    }
    text += ": ";
    text += message.English();
    return text;
}

}  // namespace velmora

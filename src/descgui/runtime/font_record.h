// A font of the description as the designer's lists show it.
#pragma once

#include <string>

namespace descgui {

struct FontRecord {
    std::string name;
    std::string fontName;
    std::string size;
    std::string bold = "false";
    std::string italic = "false";
    std::string strikeOut = "false";
    std::string underline = "false";
};

}  // namespace descgui

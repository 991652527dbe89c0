#include "codegen/project/cpp_identifier_rename.h"

#include <string>

namespace {

bool isIdentifierStart(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || static_cast<unsigned char>(ch) >= 0x80;
}

bool isIdentifierChar(char ch) { return isIdentifierStart(ch) || (ch >= '0' && ch <= '9'); }

// The end of a quoted literal that starts at the quote at "at": after its
// closing quote, or at the line end or text end when it has none.
size_t quotedLiteralEnd(const std::string& s, size_t at)
{
    const char quote = s[at];
    size_t i = at + 1;
    while (i < s.size() && s[i] != quote && s[i] != '\n')
        i += s[i] == '\\' && i + 1 < s.size() ? 2 : 1;
    return i < s.size() && s[i] == quote ? i + 1 : i;
}

// The end of a raw string literal whose quote is at "at": R"delim( ... )delim".
size_t rawLiteralEnd(const std::string& s, size_t at)
{
    const size_t open = s.find('(', at + 1);
    if (open == std::string::npos)
        return s.size();
    const std::string close = ")" + s.substr(at + 1, open - at - 1) + "\"";
    const size_t end = s.find(close, open + 1);
    return end == std::string::npos ? s.size() : end + close.size();
}

bool isRawPrefix(const std::string& word)
{
    return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

}  // namespace

CString renameCppIdentifier(const CString& text, const CString& oldName, const CString& newName)
{
    const std::string& s = text.str();
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char ch = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        size_t end = i + 1;
        if (ch == '/' && next == '/') {
            end = s.find('\n', i);
            end = end == std::string::npos ? s.size() : end;
        } else if (ch == '/' && next == '*') {
            end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
        } else if (ch == '"' || ch == '\'') {
            end = quotedLiteralEnd(s, i);
        } else if (ch >= '0' && ch <= '9') {
            // A number with its suffix and digit separators: "1e5f", "0x1F'00".
            while (end < s.size() && (isIdentifierChar(s[end]) || s[end] == '.' || s[end] == '\'' ||
                                      ((s[end] == '+' || s[end] == '-') &&
                                       (s[end - 1] == 'e' || s[end - 1] == 'E' || s[end - 1] == 'p' ||
                                        s[end - 1] == 'P'))))
                ++end;
        } else if (isIdentifierStart(ch)) {
            while (end < s.size() && isIdentifierChar(s[end]))
                ++end;
            const std::string word = s.substr(i, end - i);
            if (end < s.size() && s[end] == '"' && isRawPrefix(word)) {
                end = rawLiteralEnd(s, end);
            } else if (word == oldName.str()) {
                out += newName.str();
                i = end;
                continue;
            }
        }
        out.append(s, i, end - i);
        i = end;
    }
    return CString(std::move(out));
}

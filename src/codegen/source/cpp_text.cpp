#include "codegen/source/cpp_text.h"

#include <string_view>

namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

std::string_view trimmedBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool isCppEnumeratorList(const CString& text)
{
    std::string_view rest = text.str();
    if (rest.empty())
        return true;
    for (;;) {
        const size_t nComma = rest.find(',');
        if (!isCppIdentifier(CString(trimmedBlanks(rest.substr(0, nComma)))))
            return false;
        if (nComma == std::string_view::npos)
            return true;
        rest.remove_prefix(nComma + 1);
    }
}

CString cppStringLiteral(const CString& text)
{
    std::string literal = "\"";
    char previous = '\0';
    for (const char ch : text.str()) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': literal += "\\\""; break;
        case '\\': literal += "\\\\"; break;
        case '\r': literal += "\\r"; break;
        case '\n': literal += "\\n"; break;
        case '\t': literal += "\\t"; break;
        case '?': literal += previous == '?' ? "\\?" : "?"; break;
        case '*': literal += previous == '*' ? "\\052" : "*"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                                      static_cast<char>('0' + (byte & 7)), '\0'};
                literal += octal;
            } else {
                literal += ch;
            }
            break;
        }
        previous = ch;
    }
    literal += '"';
    return CString(literal);
}

CString cppCommentText(const CString& text)
{
    std::string safe;
    safe.reserve(text.str().size());
    for (const char ch : text.str()) {
        if (ch == '\r' || ch == '\n') {
            safe += ' ';
            continue;
        }
        const char previous = safe.empty() ? '\0' : safe.back();
        if ((previous == '*' && (ch == '/' || ch == '*')) || (previous == '/' && ch == '*'))
            safe += ' ';
        safe += ch;
    }
    return CString(safe);
}

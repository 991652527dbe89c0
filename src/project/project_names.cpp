#include "project/project_names.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The keywords and alternative tokens of C++20, the names with a special
// meaning in declarations (final, override, import, module) and the value
// macros of the plug-in SDK (NULL, TRUE, FALSE).
constexpr std::string_view kKeywords[] = {
    "alignas",      "alignof",     "and",          "and_eq",       "asm",          "auto",
    "bitand",       "bitor",       "bool",         "break",        "case",         "catch",
    "char",         "char16_t",    "char32_t",     "char8_t",      "class",        "co_await",
    "co_return",    "co_yield",    "compl",        "concept",      "const",        "const_cast",
    "consteval",    "constexpr",   "constinit",    "continue",     "decltype",     "default",
    "delete",       "do",          "double",       "dynamic_cast", "else",         "enum",
    "explicit",     "export",      "extern",       "false",        "final",        "float",
    "for",          "friend",      "goto",         "if",           "import",       "inline",
    "int",          "long",        "module",       "mutable",      "namespace",    "new",
    "noexcept",     "not",         "not_eq",       "nullptr",      "operator",     "or",
    "or_eq",        "override",    "private",      "protected",    "public",       "register",
    "reinterpret_cast", "requires", "return",      "short",        "signed",       "sizeof",
    "static",       "static_assert", "static_cast", "struct",      "switch",       "template",
    "this",         "thread_local", "throw",       "true",         "try",          "typedef",
    "typeid",       "typename",    "union",        "unsigned",     "using",        "virtual",
    "void",         "volatile",    "wchar_t",      "while",        "xor",          "xor_eq",
    "NULL",         "TRUE",        "FALSE",
};

constexpr const char* kClassNamingNote =
    "\n\nThis is because the Project Name is the name of a C++ class and there are restrictions on class naming.";

}  // namespace

CString projectNameProblem(const CString& sName)
{
    if (hasInvalidNameChars(sName)) {
        CString suggestion = sName;
        stripInvalidNameChars(suggestion);
        return CString("Invalid Project Name - the project name can not contain numbers, spaces, punctuation "
                       "characters, or symbols; suggest using ") +
               suggestion + " instead." + kClassNamingNote;
    }
    if (sName.IsEmpty())
        return "Please enter a project name.";
    if (isCppKeyword(sName))
        return CString("Invalid Project Name - ") + sName + " is a C++ keyword." + kClassNamingNote;
    return CString();
}

void stripInvalidNameChars(CString& sName)
{
    std::string& s = sName.str();
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return !isAsciiLetter(c); }), s.end());
}

bool hasInvalidNameChars(const CString& sName)
{
    CString stripped = sName;
    stripInvalidNameChars(stripped);
    return stripped.GetLength() != sName.GetLength();
}

void removeTrailingBackslash(CString& sPath)
{
    const int n = sPath.GetLength();
    if (n > 1 && (sPath[n - 1] == '\\' || sPath[n - 1] == '/'))
        sPath = sPath.Left(n - 1);
}

bool hasNonIdentifierChars(const CString& sName)
{
    const std::string& s = sName.str();
    return std::any_of(s.begin(), s.end(), [](char c) { return !isAsciiLetter(c) && !isAsciiDigit(c) && c != '_'; });
}

bool isCppKeyword(const CString& sName)
{
    return std::find(std::begin(kKeywords), std::end(kKeywords), std::string_view(sName.str())) != std::end(kKeywords);
}

bool isCppIdentifier(const CString& sName)
{
    return !sName.IsEmpty() && !isAsciiDigit(sName[0]) && !hasNonIdentifierChars(sName) && !isCppKeyword(sName);
}

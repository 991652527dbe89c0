#include "app/version_number.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

namespace {

constexpr size_t kMaxParts = 8;
constexpr size_t kMaxDigits = 9;
constexpr size_t kMaxLetters = 8;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

bool CVersionNumber::parse(const CString& text, CVersionNumber& version)
{
    std::string s = text.str();
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0)
        s.erase(0, 3);
    size_t begin = 0;
    while (begin < s.size() && isBlank(s[begin]))
        ++begin;
    size_t end = s.find_first_of("\r\n", begin);
    if (end == std::string::npos)
        end = s.size();
    while (end > begin && isBlank(s[end - 1]))
        --end;
    const std::string line = s.substr(begin, end - begin);

    std::vector<int> parts;
    size_t i = 0;
    for (;;) {
        const size_t start = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        const size_t digits = i - start;
        if (digits == 0 || digits > kMaxDigits || parts.size() == kMaxParts)
            return false;
        parts.push_back(std::stoi(line.substr(start, digits)));
        if (i < line.size() && line[i] == '.') {
            ++i;
            continue;
        }
        break;
    }
    size_t letters = 0;
    while (i < line.size() && std::isalpha(static_cast<unsigned char>(line[i]))) {
        ++i;
        ++letters;
    }
    if (i != line.size() || letters > kMaxLetters)
        return false;
    version.m_strText = CString(line);
    version.m_Parts = std::move(parts);
    return true;
}

int CVersionNumber::compare(const CVersionNumber& other) const
{
    const size_t n = std::max(m_Parts.size(), other.m_Parts.size());
    for (size_t k = 0; k < n; ++k) {
        const int a = k < m_Parts.size() ? m_Parts[k] : 0;
        const int b = k < other.m_Parts.size() ? other.m_Parts[k] : 0;
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

int CVersionNumber::silenceKey() const
{
    long long key = 0;
    for (int part : m_Parts) {
        for (char c : std::to_string(part)) {
            key = key * 10 + (c - '0');
            if (key > INT_MAX)
                return INT_MAX;
        }
    }
    return static_cast<int>(key);
}

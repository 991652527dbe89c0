// A locale whose decimal separator is a comma, for the tests of numbers in
// files. The window toolkit takes the user's locale into the C library at
// start-up (setlocale with the environment's locale); this does the same
// in-process for the scope of a test and puts the previous locale back.
// scripts/install-deps.sh generates de_DE.UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace velkari::test {

class ScopedCommaLocale {
public:
    ScopedCommaLocale()
    {
        const char* had = std::setlocale(LC_ALL, nullptr);
        m_saved = had ? had : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                m_name = name;
                return;
            }
        }
        std::setlocale(LC_ALL, m_saved.c_str());
    }
    ~ScopedCommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    bool active() const { return !m_name.empty(); }
    const std::string& name() const { return m_name; }

private:
    std::string m_saved;
    std::string m_name;
};

}  // namespace velkari::test

// Skips the test when no comma-decimal locale is installed on this machine.
#define SKIP_WITHOUT_COMMA_LOCALE(scope)                                                                    \
    if (!(scope).active())                                                                                  \
    GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh generates "      \
                    "de_DE.UTF-8)"

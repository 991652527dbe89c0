// The program's name on the sound server and the variable that overrides it.
#include "platform/sound_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace velkari::test {
namespace {

TEST(SoundClientNameTest, TheVariableOverridesTheNameUnlessItIsEmpty)
{
    const char* before = std::getenv(kSoundClientNameVariable);
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* value;
        const char* name;
    };
    for (const Case& c : {Case{nullptr, "Velkari"}, Case{"", "Velkari"}, Case{"Velkari-4711", "Velkari-4711"}}) {
        if (c.value)
            setenv(kSoundClientNameVariable, c.value, 1);
        else
            unsetenv(kSoundClientNameVariable);
        EXPECT_STREQ(soundClientName(), c.name) << (c.value ? c.value : "(unset)");
    }
    if (saved)
        setenv(kSoundClientNameVariable, saved->c_str(), 1);
    else
        unsetenv(kSoundClientNameVariable);
}

}  // namespace
}  // namespace velkari::test

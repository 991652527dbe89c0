// The program's names on the sound server (its audio client's and its MIDI
// input's) and the variable that overrides them.
#include "platform/sound_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace velkari::test {
namespace {

TEST(SoundClientNameTest, TheVariableOverridesTheNamesUnlessItIsEmpty)
{
    const char* before = std::getenv(kSoundClientNameVariable);
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* value;
        const char* name;
        const char* midiName;
    };
    for (const Case& c : {Case{nullptr, "Velkari", "Velkari MIDI"}, Case{"", "Velkari", "Velkari MIDI"},
                          Case{"Velkari-4711", "Velkari-4711", "Velkari-4711 MIDI"}}) {
        if (c.value)
            setenv(kSoundClientNameVariable, c.value, 1);
        else
            unsetenv(kSoundClientNameVariable);
        EXPECT_STREQ(soundClientName(), c.name) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(midiClientName(), c.midiName) << (c.value ? c.value : "(unset)");
    }
    if (saved)
        setenv(kSoundClientNameVariable, saved->c_str(), 1);
    else
        unsetenv(kSoundClientNameVariable);
}

}  // namespace
}  // namespace velkari::test

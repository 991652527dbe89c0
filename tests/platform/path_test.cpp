#include "platform/path.h"

#include <gtest/gtest.h>

TEST(Path, BackslashNamesBecomeNative)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"VST Templates\\VST3", "VST Templates/VST3"},
        {"\\Velkari", "/Velkari"},
        {"already/native", "already/native"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toNativePath(CString(c.in)), c.out) << c.in;
}

TEST(Path, JoinSplitAndParts)
{
    struct Join {
        const char* folder;
        const char* name;
        const char* out;
    } joins[] = {
        {"/data", "Velkari", "/data/Velkari"},
        {"/data/", "Velkari", "/data/Velkari"},
        {"/data", "\\Skin", "/data/Skin"},
        {"/data\\", "\\Skin", "/data/Skin"},
        {"", "Skin", "Skin"},
        {"/data", "", "/data"},
    };
    for (const Join& j : joins)
        EXPECT_EQ(joinPath(j.folder, j.name), j.out) << j.folder << " + " << j.name;

    EXPECT_EQ(pathFileName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(pathFileName("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(pathFileName("c.txt"), "c.txt");
    EXPECT_EQ(pathFolder("a/b/c.txt"), "a/b");
    EXPECT_EQ(pathFolder("/c.txt"), "/");
    EXPECT_EQ(pathFolder("c.txt"), "");
}

TEST(Path, FileSuffixIsTheEndOfTheNameInAnyCase)
{
    struct Case {
        const char* path;
        const char* suffix;
        bool expected;
    } cases[] = {
        {"/audio/Tone.wav", ".wav", true},
        {"/audio/Tone.WAV", ".wav", true},
        {"/audio/Tone.Wav", ".WAV", true},
        {"/audio/Tone.wav.txt", ".wav", false},
        {"/audio/my.wave/Tone.aif", ".wav", false},
        {"/audio/Tonewav", ".wav", false},
        {".wav", ".wav", false},
        {"", ".wav", false},
        {"/PlugIns/Delay.SO", ".so", true},
        {"/PlugIns/Delay.so.1", ".so", false},
        {"/audio/Tone.wav", "", false},
        {"/audio/Tone.wav", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasFileSuffix(c.path, c.suffix), c.expected) << c.path << " / " << (c.suffix ? c.suffix : "NULL");
}

TEST(Path, FileBaseNamesHaveNoSeparatorsNoControlsAndNameNoFolder)
{
    const struct {
        std::string text;
        const char* name;
    } cases[] = {
        {"HP/LPFilter", "HP_LPFilter"}, {"a\\b", "a_b"},      {"..", "__"},           {".", "_"},
        {"", "_"},                      {"...x", "...x"},       {"../up", ".._up"},    {"tab\there", "tab_here"},
        {std::string("nul\0in", 6), "nul_in"},               {"Delay", "Delay"},    {"Gain 2.0", "Gain 2.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileBaseNameOf(CString(c.text)), c.name) << '"' << c.text << '"';
}

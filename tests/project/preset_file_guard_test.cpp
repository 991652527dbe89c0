// Preset files over a plug-in that throws or reports an absurd user-variable
// count: every call into it is guarded (the carrying module's guard when one
// is given), the first exception ends the reading or writing, a count beyond
// the limit is refused with a message, and an existing file is kept.
#include "project/preset_file.h"

#include "audio/host/plugin_limits.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/prompt.h"
#include "file_bytes.h"
#include "preset_test_plugin.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

using preset_test::CPresetTestPlugIn;

// The preset plug-in, with an entry point that throws and a count of its choosing.
class CHostilePresetPlugIn : public CPresetTestPlugIn {
public:
    std::string throwFrom;
    int nCount = 3;

    CHostilePresetPlugIn() { m_PlugInName = const_cast<char*>("Hostile"); }
    bool userInterfaceChange(int nControlId) override
    {
        pass("userInterfaceChange");
        return CPresetTestPlugIn::userInterfaceChange(nControlId);
    }
    void setUserVariable(int nIndex, float fValue) override
    {
        pass("setUserVariable");
        CPresetTestPlugIn::setUserVariable(nIndex, fValue);
    }
    float getUserVariable(int nIndex) override
    {
        pass("getUserVariable");
        return CPresetTestPlugIn::getUserVariable(nIndex);
    }
    int getUserVariableCount() override
    {
        pass("getUserVariableCount");
        return nCount;
    }

private:
    void pass(const char* pEntry)
    {
        if (throwFrom == pEntry)
            throw std::runtime_error(std::string(pEntry) + " refused");
    }
};

void writeOldFile()
{
    velkari::test::writeBytes("old.spf", "old contents");
}

std::string fileText(const char* path)
{
    return velkari::test::readBytes(path);
}

TEST(PresetFileGuard, AUserVariableCountBeyondTheLimitIsRefusedWithAMessage)
{
    ScopedPromptResponder prompts;
    CPresetTestPlugIn good;
    ASSERT_TRUE(writePresetFile(&good, "Good", "good.spf"));
    for (int nCount : {INT_MAX, kMaxPlugInUserVariables + 1, -1, INT_MIN}) {
        CHostilePresetPlugIn p;
        p.nCount = nCount;
        writeOldFile();
        prompts.clear();
        const std::string refusal = "The Plug-In \"Hostile\" reports " + std::to_string(nCount) +
                                    " user variables; Velkari accepts 0 to 65536.";
        EXPECT_FALSE(writePresetFile(&p, "x", "old.spf")) << nCount;
        ASSERT_EQ(prompts.prompts().size(), 1u) << nCount;
        EXPECT_EQ(prompts.prompts()[0].text.str(), refusal);
        EXPECT_EQ(fileText("old.spf"), "old contents") << "the old file is kept";

        // Read: the controls apply, the user variables are not touched.
        prompts.clear();
        EXPECT_FALSE(readPresetFile(&p, "good.spf").has_value());
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(), refusal);
        EXPECT_EQ(p.m_changes, (std::vector<int>{3, 7, 9, 12, 20, -1, -1}));
        EXPECT_TRUE(p.m_setUserVariables.empty());
    }
    // The limit itself is a count a plug-in may have.
    CHostilePresetPlugIn p;
    p.nCount = kMaxPlugInUserVariables;
    prompts.clear();
    EXPECT_TRUE(writePresetFile(&p, "x", "limit.spf"));
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST(PresetFileGuard, AnExceptionEndsTheWriteAndTheReadWithAMessage)
{
    ScopedPromptResponder prompts;
    CPresetTestPlugIn good;
    ASSERT_TRUE(writePresetFile(&good, "Good", "good.spf"));
    const struct {
        const char* entry;
        bool writes;                // the writer calls it
        bool reads;                 // the reader calls it
        std::vector<int> changes;   // what the reader told (before it stopped)
        size_t nSetUserVariables;
    } rows[] = {
        {"getUserVariableCount", true, true, {3, 7, 9, 12, 20, -1, -1}, 0},
        {"getUserVariable", true, false, {3, 7, 9, 12, 20, -1, -1, -1}, 3},
        {"setUserVariable", false, true, {3, 7, 9, 12, 20, -1, -1}, 0},
        {"userInterfaceChange", false, true, {}, 0},
    };
    for (const auto& r : rows) {
        const std::string stopped =
            std::string("The Plug-In \"Hostile\" was stopped: ") + r.entry + " threw an exception: " + r.entry + " refused";
        CHostilePresetPlugIn p;
        p.throwFrom = r.entry;
        writeOldFile();
        prompts.clear();
        EXPECT_EQ(writePresetFile(&p, "x", "old.spf"), !r.writes) << r.entry;
        if (r.writes) {
            ASSERT_EQ(prompts.prompts().size(), 1u) << r.entry;
            EXPECT_EQ(prompts.prompts()[0].text.str(), stopped);
            EXPECT_EQ(fileText("old.spf"), "old contents");
        }

        prompts.clear();
        EXPECT_EQ(readPresetFile(&p, "good.spf").has_value(), !r.reads) << r.entry;
        ASSERT_EQ(prompts.prompts().size(), r.reads ? 1u : 0u) << r.entry;
        if (r.reads) {
            EXPECT_EQ(prompts.prompts()[0].text.str(), stopped);
        }
        EXPECT_EQ(p.m_changes, r.changes) << r.entry << ": nothing is called after the throw";
        EXPECT_EQ(p.m_setUserVariables.size(), r.nSetUserVariables) << r.entry;
    }
}

TEST(PresetFileGuard, WithTheModulesGuardTheModuleIsStoppedAndTellsTheProgram)
{
    ScopedPromptResponder prompts;
    CPresetTestPlugIn good;
    ASSERT_TRUE(writePresetFile(&good, "Good", "good.spf"));
    auto* p = new CHostilePresetPlugIn;
    p->throwFrom = "userInterfaceChange";
    CUserDSPFilter module;
    module.setPlugIn(p);
    prompts.clear();
    EXPECT_FALSE(readPresetFile(p, "good.spf", &module.plugInCalls()).has_value());
    EXPECT_TRUE(module.isPlugInFaulted());
    EXPECT_STREQ(module.getPlugInFault().szEntry, "userInterfaceChange");
    EXPECT_TRUE(prompts.prompts().empty()) << "the module's fault is reported by the program, not here";
    // Stopped: the next write asks the plug-in nothing and writes nothing.
    p->throwFrom.clear();
    writeOldFile();
    EXPECT_FALSE(writePresetFile(p, "x", "old.spf", &module.plugInCalls()));
    EXPECT_EQ(fileText("old.spf"), "old contents");
    module.deletePlugIn();
}

}  // namespace

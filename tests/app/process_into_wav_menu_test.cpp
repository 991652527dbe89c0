// Audio/MIDI > Process into WAV file, chosen from the menu as the user does:
// each state that keeps the command from running is told by its own message,
// and a project with no audio file is told that no audio file is loaded
// (its transport is idle, nothing plays).
#include "main_frame_fixture.h"

#include "../audio/engine/engine_test_support.h"

#include "audio/engine/audio_engine.h"
#include "audio/host/dsp_filter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

class ProcessIntoWavMenuTest : public MainFrameTest {
protected:
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
};

TEST_F(ProcessIntoWavMenuTest, EachRefusalFromTheMenuSaysWhatIsMissing)
{
    // The project's plug-in is loaded: the module is current, the transport
    // idle with no audio file.
    CFrameTestDesignerView::s_bHasProject = true;
    CFrameTestDesignerView::s_bPlugInLoaded = true;
    CDSPFilter* pModule = doc->m_BuiltInModules.getAt(0);
    ASSERT_NE(pModule, nullptr);
    ASSERT_TRUE(doc->m_Engine.setCurrentModule(pModule));
    ASSERT_TRUE(doc->m_Engine.m_strAudioFile.IsEmpty());
    ASSERT_NE(doc->m_Engine.getTransportMode(), CAudioEngine::kPlaying);

    struct Case {
        const char* what;
        bool audioFile;
        int mode;
        std::string message;
    };
    const Case cases[] = {
        {"a project and no audio file, nothing plays", false, CAudioEngine::kIdle, CAudioEngine::kNoAudioFileText},
        {"an audio file that plays", true, CAudioEngine::kPlaying,
         "You must stop playback or sound input sampling for this offline processing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.audioFile) {
            const std::string song = (std::filesystem::path(testRoot()) / "song.wav").string();
            ASSERT_TRUE(writeWav(song, 1, 44100, std::vector<float>(441, 0.25f)));
            ASSERT_TRUE(doc->m_Engine.setAudioFile(song.c_str(), false));
        }
        doc->m_Engine.m_nTransportMode = c.mode;
        prompts->clear();
        ASSERT_TRUE(chooseMenuItemByText("&Audio/MIDI", "&Process into WAV file"));
        pumpEvents();
        EXPECT_EQ(promptTexts(), std::vector<std::string>{c.message});
    }
    doc->m_Engine.m_nTransportMode = CAudioEngine::kStopped;
}

}  // namespace
}  // namespace velkari::test

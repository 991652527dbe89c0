// The program on the private JACK server, which runs at 48 kHz only: Play of
// a 44.1 kHz file from the menu converts the file to the server's rate, says
// so in the status window with both rates, shows the rate it is played at
// (from the moment the file is chosen), and the tone comes out at its own
// pitch.
#include "jack_program_fixture.h"

#include "app/status_window_dlg.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <string>

namespace velkari::test {
namespace {

using PlaybackRateTest = JackProgramTest<>;

TEST_F(PlaybackRateTest, PlayOfA44kFileOnThe48kServerConvertsItAndSaysSoInTheStatusWindow)
{
    const std::string file = testRoot() + "/tone44.wav";
    ASSERT_TRUE(writeWav(file, 2, 44100, makeSine(2 * 44100, 2, 44100, 1000.0)));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    EXPECT_EQ(doc->m_nSampleRate, 48000) << "chosen: already the rate it will be played at";
    EXPECT_EQ(frame->getSampleRateText().str(), "fs: 48.000 kHz") << "chosen";
    OutputCollector out(48000 * 2);
    out.attach(doc->m_Engine);
    // However the test ends, the engine lets go of the collector before it
    // goes, and the transport stops (the program's close would otherwise
    // feed a collector that is gone).
    struct Detach {
        CQuovinDoc* doc;
        CMainFrame* frame;
        ~Detach()
        {
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
            doc->m_Engine.setOutputTap(nullptr, nullptr);
        }
    } detach{doc, frame};

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_TRUE(pumpUntil([&] { return out.size() >= 48000 * 2; })) << "the file plays";
    EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
    EXPECT_EQ(doc->m_nSampleRate, 48000) << "played at the device's rate";
    EXPECT_EQ(frame->getSampleRateText().str(), "fs: 48.000 kHz") << "the status bar shows the played rate";
    const std::string log = view->getStatusWindow().getLogText().str();
    EXPECT_NE(log.find("Converting the audio file from 44100 Hz to the audio device's 48000 Hz.\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Entering Processing Loop: wave file\n"), std::string::npos) << log;

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
    EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModeStopped);
    EXPECT_NEAR(measureFrequency(out.samples(), 2, 0, 48000), 1000.0, 1.0);
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

}  // namespace
}  // namespace velkari::test

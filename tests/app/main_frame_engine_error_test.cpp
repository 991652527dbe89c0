// An error met on the audio thread is posted to the main window and shown
// there, on the UI thread, once the window runs its messages.
#include "main_frame_fixture.h"

#include "audio/engine/audio_engine.h"

#include <thread>

namespace velkari::test {
namespace {

TEST_F(MainFrameTest, EngineErrorPostedFromAnotherThreadIsShownOnTheUIThread)
{
    ASSERT_NE(frame, nullptr);
    ScopedPromptResponder responder({IDOK});
    HWND hFrame = frame->GetSafeHwnd();
    std::thread audio([hFrame] {
        ::PostMessage(hFrame, CAudioEngine::kEngineErrorMessage, CAudioEngine::kOscillatorInputError, 0);
    });
    audio.join();
    ASSERT_TRUE(pumpUntil([&] { return !responder.prompts().empty(); }));
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, CAudioEngine::errorText(CAudioEngine::kOscillatorInputError));
}

TEST_F(MainFrameTest, UnknownEngineErrorCodeShowsNothing)
{
    ASSERT_NE(frame, nullptr);
    ScopedPromptResponder responder;
    frame->SendMessage(CAudioEngine::kEngineErrorMessage, 9999, 0);
    EXPECT_TRUE(responder.prompts().empty());
}

}  // namespace
}  // namespace velkari::test

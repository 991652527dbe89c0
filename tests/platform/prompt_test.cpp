#include "platform/prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(PromptTest, ResponderRecordsPromptsAndAnswersFromItsQueue)
{
    ScopedPromptResponder responder({IDNO});
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Gone", "Title", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_EQ(responder.prompts().size(), 2u);
    EXPECT_EQ(responder.prompts()[0].text, "Save changes?");
    EXPECT_EQ(responder.prompts()[0].buttons(), MB_YESNOCANCEL);
    EXPECT_EQ(responder.prompts()[0].icon(), MB_ICONQUESTION);
    EXPECT_EQ(responder.prompts()[1].caption, "Title");
    EXPECT_EQ(responder.prompts()[1].icon(), MB_ICONERROR);
}

TEST(PromptTest, ResponderRestoresThePreviousHandler)
{
    int outerCalls = 0;
    MessageBoxHandler before = SetMessageBoxHandler([&](const MessageBoxRequest&) {
        ++outerCalls;
        return IDCANCEL;
    });
    {
        ScopedPromptResponder inner;
        AfxMessageBox("inner");
        EXPECT_EQ(inner.prompts().size(), 1u);
    }
    EXPECT_EQ(AfxMessageBox("outer", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(outerCalls, 1);
    SetMessageBoxHandler(before);
}

TEST(PromptTest, DefaultAnswerIsTheDefaultButton)
{
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultMessageBoxAnswer(c.type), c.answer) << c.type;
}

}  // namespace

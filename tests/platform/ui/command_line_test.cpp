// The command line of the application object: options and the file to open.
#include "platform/ui/win_app.h"

#include "ui_test_support.h"

#include <gtest/gtest.h>

TEST(CommandLine, AnAbsolutePathIsTheFileToOpenNotAnOption)
{
    velkari::test::uiApp();
    CWinApp app("Velkari");
    app.m_args = {"-nologo", "/tmp/some take.wav", "/tmp/second.wav"};
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileName, "/tmp/some take.wav");

    CWinApp bare("Velkari");
    CCommandLineInfo none;
    bare.ParseCommandLine(none);
    EXPECT_EQ(none.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(none.m_strFileName.IsEmpty());
}

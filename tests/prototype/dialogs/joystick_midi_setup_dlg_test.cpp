// The joystick MIDI set-up dialog, created once and shown as its owner does,
// edited through the grids' own in-place editors: what an axis with MIDI off
// shows (with a picture), every row read back, learning (one axis at a
// time, the last message wins, the grid filled when learning stops), OK and
// Cancel with what they tell the owner, and the controller names from the
// file beside the program or none without it.
#include "prototype/dialogs/joystick_midi_setup_dlg.h"

#include "platform/data_folder.h"
#include "platform/path.h"
#include "prototype/dialogs/midi_controller_names.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"

#include "grid_editing.h"
#include "project_dialog_test_support.h"
#include "test_environment.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Row = CJoystickMIDISetupDlg::Row;

// The owner's side: the messages the dialog sends, and a look at the dialog
// at the moment each arrives.
class CSetupOwner : public CWnd {
public:
    std::vector<UINT> messages;
    std::function<void(UINT)> onMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CJoystickMIDISetupDlg::kMsgSetupOK || message == CJoystickMIDISetupDlg::kMsgSetupCancel) {
            EXPECT_EQ(wParam, 0u);
            EXPECT_EQ(lParam, 0);
            messages.push_back(message);
            if (onMessage)
                onMessage(message);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

std::vector<CString> controllerNames()
{
    CStringList names;
    readMIDIControllerNames(names);
    std::vector<CString> out;
    for (POSITION pos = names.GetHeadPosition(); pos;)
        out.push_back(names.GetNext(pos));
    return out;
}

class JoystickMIDISetupTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "view", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        names = controllerNames();
        // The project's two joystick records as a new project has them.
        for (CUICtrl* c : {&x, &y}) {
            c->bMIDIControl = false;
            c->uMIDIControlChannel = 0;
            c->uMIDIControlCommand = 176;
        }
        x.uMIDIControlName = 16;
        y.uMIDIControlName = 17;
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        if (owner.GetSafeHwnd())
            owner.DestroyWindow();
        UiTest::TearDown();
    }
    // What the view does: created once with the names, then for every
    // showing pointed at the project's records, filled and shown.
    void open(bool bWithNames = true)
    {
        if (!dlg.GetSafeHwnd()) {
            dlg.m_pOwner = &owner;
            auto* list = new CStringList;
            if (bWithNames)
                readMIDIControllerNames(*list);
            dlg.m_pControllerNames = list;
            ASSERT_TRUE(dlg.Create(CJoystickMIDISetupDlg::IDD, nullptr));
        }
        dlg.m_bEditAppend = false;
        dlg.m_pMIDIControlX = dlg.m_pRestoreControlX = &x;
        dlg.m_pMIDIControlY = dlg.m_pRestoreControlY = &y;
        dlg.fillPropertyLists();
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
    }
    std::vector<CString> statics(int axis)
    {
        const int first = axis == 0 ? IDC_JS_X_CHANNEL : IDC_JS_Y_CHANNEL;
        return {itemText(dlg, first), itemText(dlg, first + 1), itemText(dlg, first + 2)};
    }
    bool learnEnabled(int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
    CGridCtrl& grid(int axis) { return axis == 0 ? dlg.m_GridX : dlg.m_GridY; }
    static void closeOpenList(CGridCtrl& g)
    {
        pumpEvents();
        if (g.getInPlaceCombo()) {
            keyInFocus(Qt::Key_Escape);
            ASSERT_TRUE(pumpUntil([&] { return g.getInPlaceCombo() == nullptr; }));
            // Escape moves the focus down as well: the grid makes that move
            // before the user's next action.
            pumpEvents();
        }
    }

    CSetupOwner owner;
    CJoystickMIDISetupDlg dlg;
    CUICtrl x, y;
    std::vector<CString> names;
};

TEST(MIDIControllerNames, TheFileBesideTheProgramNamesEveryControllerAndAMissingFileNone)
{
    const std::vector<CString> names = controllerNames();
    ASSERT_EQ(names.size(), 128u) << "line n names controller n";
    EXPECT_EQ(names[0], "Bank Select (coarse)");
    EXPECT_EQ(names[1], "Modulation Wheel (coarse)");
    EXPECT_EQ(names[7], "Channel Volume (coarse)");
    EXPECT_EQ(names[64], "Sustain Pedal (on/off)");
    EXPECT_EQ(names[123], "All Notes Off");
    EXPECT_TRUE(std::filesystem::exists(midiControllerNamesFile(getAppFolder()).GetString()));

    const std::filesystem::path folder = std::filesystem::path(testRoot()) / "program";
    CStringList read;
    read.AddTail("left over");
    readMIDIControllerNames(read, folder.string().c_str());
    EXPECT_EQ(read.GetCount(), 0) << "no file, no names";

    // Lines as they are, Windows line ends taken off.
    std::filesystem::create_directories(folder / "BaseClassFiles");
    std::ofstream(folder / "BaseClassFiles" / "MIDI1.txt", std::ios::binary) << "Zero\r\n  One \r\n\r\nThree";
    readMIDIControllerNames(read, folder.string().c_str());
    ASSERT_EQ(read.GetCount(), 4);
    EXPECT_EQ(read.GetAt(read.FindIndex(0)), "Zero");
    EXPECT_EQ(read.GetAt(read.FindIndex(1)), "  One ");
    EXPECT_EQ(read.GetAt(read.FindIndex(2)), "");
    EXPECT_EQ(read.GetAt(read.FindIndex(3)), "Three");
}

TEST_F(JoystickMIDISetupTest, AnAxisWithMIDIOffShowsNotApplicableAndCannotLearn)
{
    ASSERT_EQ(names.size(), 128u);
    open();
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "Vector Joystick MIDI Setup");
    for (int axis : {0, 1}) {
        SCOPED_TRACE(axis);
        EXPECT_EQ(gridNames(grid(axis)), (std::vector<CString>{"MIDI Control", "MIDI Control Channel",
                                                              "MIDI Control Type", "MIDI Controller"}));
        EXPECT_EQ(gridValues(grid(axis)),
                  (std::vector<CString>{"false", "1", "Continous Controller", names[axis == 0 ? 16u : 17u]}));
        EXPECT_EQ(statics(axis), (std::vector<CString>{"--n/a--", "--n/a--", "--n/a--"}));
        EXPECT_EQ(grid(axis).getColumnCount(), 3);
    }
    EXPECT_FALSE(learnEnabled(IDC_JS_LEARN_X));
    EXPECT_FALSE(learnEnabled(IDC_JS_LEARN_Y));
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_X), "Learn MIDI X");
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_Y), "Learn MIDI Y");
    // The lists of the rows.
    clickGridCell(dlg.m_GridX, Row::kChannelRow, 1);
    std::vector<CString> channels;
    for (int n = 1; n <= 16; ++n)
        channels.push_back(CString(std::to_string(n).c_str()));
    EXPECT_EQ(dropListChoices(dlg.m_GridX), channels);
    keyInFocus(Qt::Key_Escape);
    clickGridCell(dlg.m_GridX, Row::kTypeRow, 1);
    EXPECT_EQ(dropListChoices(dlg.m_GridX), std::vector<CString>{"Continous Controller"});
    keyInFocus(Qt::Key_Escape);
    clickGridCell(dlg.m_GridX, Row::kControllerRow, 1);
    EXPECT_EQ(dropListChoices(dlg.m_GridX), names);
    keyInFocus(Qt::Key_Escape);
    // A message while MIDI is off changes nothing.
    dlg.learnMIDIMessage(4, 144, 60);
    EXPECT_EQ(x.uMIDIControlCommand, 176u);
    EXPECT_EQ(statics(0), (std::vector<CString>{"--n/a--", "--n/a--", "--n/a--"}));

    x.bMIDIControl = true;
    y.bMIDIControl = true;
    y.uMIDIControlChannel = 9;
    open();
    savePicture(dlg, "joystick_midi_setup");
}

TEST_F(JoystickMIDISetupTest, EveryRowReadsBackIntoItsAxisRecord)
{
    x.uMIDIControlCommand = 224;
    open();
    EXPECT_EQ(gridValues(dlg.m_GridX)[Row::kTypeRow], "") << "pitch bend shows no type";
    chooseInGridCell(dlg.m_GridX, Row::kMIDIControlRow, "true");
    EXPECT_TRUE(x.bMIDIControl) << "read back at the commit";
    EXPECT_TRUE(learnEnabled(IDC_JS_LEARN_X));
    EXPECT_FALSE(learnEnabled(IDC_JS_LEARN_Y));
    EXPECT_EQ(statics(0), (std::vector<CString>{"1", "224", "--n/a--"}));
    chooseInGridCell(dlg.m_GridX, Row::kChannelRow, "16");
    EXPECT_EQ(x.uMIDIControlChannel, 15u);
    chooseInGridCell(dlg.m_GridX, Row::kTypeRow, "Continous Controller");
    EXPECT_EQ(x.uMIDIControlCommand, 176u);
    chooseInGridCell(dlg.m_GridX, Row::kControllerRow, names[7]);
    EXPECT_EQ(x.uMIDIControlName, 7u);
    EXPECT_EQ(statics(0), (std::vector<CString>{"16", "176", "7"}));
    // The other axis is its own.
    EXPECT_FALSE(y.bMIDIControl);
    EXPECT_EQ(y.uMIDIControlChannel, 0u);
    EXPECT_EQ(y.uMIDIControlName, 17u);
    chooseInGridCell(dlg.m_GridY, Row::kMIDIControlRow, "true");
    chooseInGridCell(dlg.m_GridY, Row::kChannelRow, "3");
    EXPECT_TRUE(y.bMIDIControl);
    EXPECT_EQ(y.uMIDIControlChannel, 2u);
    EXPECT_EQ(x.uMIDIControlChannel, 15u);
    // Enter moved Y's focus down onto a drop list, which opened: put away.
    closeOpenList(dlg.m_GridY);
    // The first list opened on the other grid just after is that grid's own,
    // on its cell's value.
    chooseInGridCell(dlg.m_GridX, Row::kMIDIControlRow, "false");
    EXPECT_FALSE(x.bMIDIControl);
    EXPECT_FALSE(learnEnabled(IDC_JS_LEARN_X));
    EXPECT_EQ(statics(0), (std::vector<CString>{"--n/a--", "--n/a--", "--n/a--"}));
    EXPECT_TRUE(owner.messages.empty());
}

TEST_F(JoystickMIDISetupTest, OneAxisLearnsAtATimeAndTheGridShowsWhatWasLearntWhenItStops)
{
    x.bMIDIControl = true;
    y.bMIDIControl = true;
    open();
    click(dlg, IDC_JS_LEARN_X);
    EXPECT_TRUE(dlg.m_bLearningX);
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_X), "Done Learning");
    // Y starts: X stops.
    click(dlg, IDC_JS_LEARN_Y);
    EXPECT_FALSE(dlg.m_bLearningX);
    EXPECT_TRUE(dlg.m_bLearningY);
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_X), "Learn MIDI X");
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_Y), "Done Learning");
    // X again: Y stops.
    click(dlg, IDC_JS_LEARN_X);
    EXPECT_TRUE(dlg.m_bLearningX);
    EXPECT_FALSE(dlg.m_bLearningY);
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_Y), "Learn MIDI Y");

    // X learns; the last message wins; the statics follow at once, the grid not yet.
    dlg.learnMIDIMessage(0, 176, 1);
    dlg.learnMIDIMessage(2, 224, 5);  // pitch bend on channel 3, LSB 5
    EXPECT_EQ(x.uMIDIControlChannel, 2u);
    EXPECT_EQ(x.uMIDIControlCommand, 224u);
    EXPECT_EQ(x.uMIDIControlName, 5u);
    EXPECT_EQ(statics(0), (std::vector<CString>{"3", "224", "--n/a--"}));
    EXPECT_EQ(gridValues(dlg.m_GridX), (std::vector<CString>{"true", "1", "Continous Controller", names[16]}));
    EXPECT_EQ(y.uMIDIControlChannel, 0u) << "Y is not learning";
    EXPECT_EQ(y.uMIDIControlName, 17u);
    click(dlg, IDC_JS_LEARN_X);  // "Done Learning"
    EXPECT_FALSE(dlg.m_bLearningX);
    EXPECT_EQ(gridValues(dlg.m_GridX), (std::vector<CString>{"true", "3", "", names[5]}));

    // Y learns a note-on.
    click(dlg, IDC_JS_LEARN_Y);
    dlg.learnMIDIMessage(9, 144, 60);
    EXPECT_EQ(statics(1), (std::vector<CString>{"10", "144", "60"}));
    click(dlg, IDC_JS_LEARN_Y);
    EXPECT_EQ(y.uMIDIControlChannel, 9u);
    EXPECT_EQ(y.uMIDIControlCommand, 144u);
    EXPECT_EQ(y.uMIDIControlName, 60u);
    EXPECT_EQ(gridValues(dlg.m_GridY), (std::vector<CString>{"true", "10", "", names[60]}));
    EXPECT_EQ(x.uMIDIControlCommand, 224u) << "X keeps what it learnt";

    // A learning axis whose MIDI goes off keeps learning but stores nothing.
    click(dlg, IDC_JS_LEARN_Y);
    chooseInGridCell(dlg.m_GridY, Row::kMIDIControlRow, "false");
    EXPECT_TRUE(dlg.m_bLearningY);
    dlg.learnMIDIMessage(1, 176, 7);
    EXPECT_EQ(y.uMIDIControlCommand, 144u);
    EXPECT_EQ(statics(1), (std::vector<CString>{"--n/a--", "--n/a--", "--n/a--"}));
    EXPECT_TRUE(owner.messages.empty());
}

TEST_F(JoystickMIDISetupTest, OKStopsLearningBeforeTheOwnerHearsIt)
{
    x.bMIDIControl = true;
    open();
    click(dlg, IDC_JS_LEARN_X);
    dlg.learnMIDIMessage(5, 176, 74);
    bool bLearningAtOK = true;
    std::vector<CString> gridAtOK;
    owner.onMessage = [&](UINT) {
        bLearningAtOK = dlg.m_bLearningX;
        gridAtOK = gridValues(dlg.m_GridX);
    };
    click(dlg, IDOK);
    EXPECT_EQ(owner.messages, std::vector<UINT>{2078});
    EXPECT_FALSE(bLearningAtOK);
    EXPECT_EQ(gridAtOK, (std::vector<CString>{"true", "6", "Continous Controller", names[74]}));
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_X), "Learn MIDI X");
    EXPECT_EQ(x.uMIDIControlChannel, 5u) << "OK keeps the edits";
    EXPECT_EQ(x.uMIDIControlName, 74u);
}

TEST_F(JoystickMIDISetupTest, CancelBringsBackTheValuesTheDialogOpenedWithAndStopsLearning)
{
    x.bMIDIControl = true;
    x.uMIDIControlChannel = 3;
    x.uMIDIControlName = 20;
    open();
    chooseInGridCell(dlg.m_GridX, Row::kChannelRow, "9");
    chooseInGridCell(dlg.m_GridY, Row::kMIDIControlRow, "true");
    click(dlg, IDC_JS_LEARN_X);
    dlg.learnMIDIMessage(1, 224, 3);
    ASSERT_EQ(x.uMIDIControlCommand, 224u);
    click(dlg, IDCANCEL);
    EXPECT_EQ(owner.messages, std::vector<UINT>{2079});
    EXPECT_FALSE(dlg.m_bLearningX);
    EXPECT_EQ(itemText(dlg, IDC_JS_LEARN_X), "Learn MIDI X");
    for (const CUICtrl* c : {&x, &y}) {
        EXPECT_EQ(c->bMIDIControl, c == &x);
        EXPECT_EQ(c->uMIDIControlChannel, c == &x ? 3u : 0u);
        EXPECT_EQ(c->uMIDIControlCommand, 176u);
        EXPECT_EQ(c->uMIDIControlName, c == &x ? 20u : 17u);
    }
    // Hidden by the owner, the dialog learns nothing more.
    dlg.ShowWindow(SW_HIDE);
    dlg.learnMIDIMessage(7, 144, 1);
    EXPECT_EQ(x.uMIDIControlCommand, 176u);
    EXPECT_EQ(x.uMIDIControlChannel, 3u);

    // Shown again, it restores to what it was then opened with.
    x.uMIDIControlName = 30;
    open();
    EXPECT_EQ(gridValues(dlg.m_GridX), (std::vector<CString>{"true", "4", "Continous Controller", names[30]}));
    click(dlg, IDC_JS_LEARN_X);
    dlg.learnMIDIMessage(0, 176, 2);
    click(dlg, IDC_JS_LEARN_X);
    EXPECT_EQ(x.uMIDIControlName, 2u);
    EXPECT_EQ(x.uMIDIControlChannel, 0u);
    click(dlg, IDCANCEL);
    EXPECT_EQ(x.uMIDIControlName, 30u);
    EXPECT_EQ(x.uMIDIControlChannel, 3u);
    EXPECT_EQ(owner.messages, (std::vector<UINT>{2079, 2079}));
}

// The records' project goes (another project opens, the program ends):
// what the open dialog set without its OK is put back, as on Cancel, so
// that no save of the project afterwards stores it; after an OK the hidden
// dialog leaves the records as the OK stored them. The owner hears nothing.
TEST_F(JoystickMIDISetupTest, LettingGoOfTheRecordsPutsBackWhatTheOpenDialogSetWithoutOK)
{
    for (const bool bOKFirst : {false, true}) {
        SCOPED_TRACE(bOKFirst ? "after OK" : "open, learning");
        x.bMIDIControl = true;
        x.uMIDIControlChannel = 3;
        x.uMIDIControlName = 20;
        owner.messages.clear();
        open();
        click(dlg, IDC_JS_LEARN_X);
        dlg.learnMIDIMessage(5, 176, 74);
        ASSERT_EQ(x.uMIDIControlName, 74u);
        if (bOKFirst) {
            click(dlg, IDOK);
            dlg.ShowWindow(SW_HIDE);  // as the owner does on OK
        }
        const std::vector<UINT> heard = owner.messages;
        dlg.releaseRecords();
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_FALSE(dlg.m_bLearningX);
        EXPECT_FALSE(dlg.hasRecords());
        EXPECT_EQ(x.uMIDIControlName, bOKFirst ? 74u : 20u);
        EXPECT_EQ(x.uMIDIControlChannel, bOKFirst ? 5u : 3u);
        EXPECT_EQ(owner.messages, heard) << "the owner hears of no OK or Cancel";
    }
}

TEST_F(JoystickMIDISetupTest, WithoutTheNameFileTheControllerListsAreEmpty)
{
    x.bMIDIControl = true;
    open(false);
    for (int axis : {0, 1}) {
        EXPECT_EQ(gridValues(grid(axis))[Row::kControllerRow], "");
        clickGridCell(grid(axis), Row::kControllerRow, 1);
        EXPECT_TRUE(dropListChoices(grid(axis)).empty());
        keyInFocus(Qt::Key_Escape);
    }
    EXPECT_EQ(statics(0), (std::vector<CString>{"1", "176", "16"})) << "the number stays";
    chooseInGridCell(dlg.m_GridX, Row::kChannelRow, "2");
    EXPECT_EQ(x.uMIDIControlName, 16u) << "no name matches: the number is unchanged";
    EXPECT_EQ(x.uMIDIControlChannel, 1u);
}

}  // namespace
}  // namespace velkari::test

// The MIDI piano of the prototype view (command 32812), played with real key
// and mouse events on its offscreen window: every message goes to the view's
// receiver, takes the posted road of device input and reaches the recording
// plug-in; the last message shows in the window.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "recording_midi_plugin.h"

#include "audio/host/user_dsp_filter.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "prototype/dialogs/midi_piano.h"
#include "resources/dialogs/midi_piano_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Calls = std::vector<std::string>;

class DesignerViewPianoTest : public DesignerViewTest {
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        if (HasFatalFailure())
            return;
        plugIn = new CRecordingMIDIPlugIn;
        module.setPlugIn(plugIn);
        module.createControls();
        view->attachModule(&module);
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(CDesignerView::kCmdMIDIPiano, 0), 0);
        piano = view->getMIDIPiano();
        ASSERT_NE(piano, nullptr);
        ASSERT_TRUE(piano->IsWindowVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(piano->widget()));
        pumpEvents();
        EXPECT_EQ(CWnd::GetFocus(), &piano->m_Piano) << "the keyboard has the keys from the start";
        plugIn->m_calls.clear();
    }
    void TearDown() override
    {
        if (view && view->getModule() == &module)
            view->forgetModule();
        DesignerViewTest::TearDown();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    QWidget* keys() { return piano->m_Piano.widget(); }
    void press(Qt::Key key) { QTest::keyPress(keys(), key); }
    void release(Qt::Key key) { QTest::keyRelease(keys(), key); }
    void tap(Qt::Key key)
    {
        press(key);
        release(key);
    }
    // What the plug-in heard since the last look (the piano's messages are posted).
    Calls heard()
    {
        pumpEvents();
        Calls calls = plugIn->m_calls;
        plugIn->m_calls.clear();
        return calls;
    }
    std::vector<std::string> shown()
    {
        std::vector<std::string> out;
        for (int id : {IDC_PIANO_LAST_COMMAND, IDC_PIANO_LAST_CHANNEL, IDC_PIANO_LAST_DATA1, IDC_PIANO_LAST_DATA2}) {
            CString text;
            piano->GetDlgItemText(id, text);
            out.emplace_back(text.GetString());
        }
        return out;
    }
    CString field(int id)
    {
        CString text;
        piano->GetDlgItemText(id, text);
        return text;
    }
    void choose(int comboId, int item)
    {
        auto* combo = dynamic_cast<CComboBox*>(piano->GetDlgItem(comboId));
        ASSERT_NE(combo, nullptr);
        combo->SetCurSel(item);
        piano->SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    }
    // A trackbar's scroll notification as the trackbar sends it.
    void scroll(int sliderId, UINT code, int position)
    {
        CWnd* slider = piano->GetDlgItem(sliderId);
        if (code == TB_THUMBTRACK)
            static_cast<CSliderCtrl*>(slider)->SetPos(position);
        piano->SendMessage(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(slider->GetSafeHwnd()));
    }
    QPoint keyCentre(int note)
    {
        const CRect r = piano->m_Piano.KeyRect(note);
        return QPoint(r.left + r.Width() / 2, r.top + r.Height() * 3 / 4);
    }

    CUserDSPFilter module;
    CRecordingMIDIPlugIn* plugIn = nullptr;
    CZuvovuMIDIPiano* piano = nullptr;
};

TEST_F(DesignerViewPianoTest, AKeyGivesNoteOnAndNoteOffWithTheChannelAndVelocityAndTheWindowShowsThem)
{
    EXPECT_EQ(piano->m_nChannel, 0);
    EXPECT_EQ(piano->m_nVelocity, 127);
    EXPECT_EQ(piano->m_Piano.GetLowNote(), 36);
    EXPECT_EQ(piano->m_Piano.GetHighNote(), 100);
    press(Qt::Key_Z);
    EXPECT_EQ(heard(), (Calls{"on 0 36 127"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"144", "0", "36", "127"}));
    EXPECT_TRUE(piano->m_Piano.IsNoteOn(36));
    release(Qt::Key_Z);
    EXPECT_EQ(heard(), (Calls{"off 0 36 127"})) << "the note-off keeps the velocity";
    EXPECT_EQ(shown(), (std::vector<std::string>{"128", "0", "36", "127"}));
    // The view shows the piano's messages like a device's.
    CString s1, s2, s3, s4;
    view->getMIDIStatusTexts(s1, s2, s3, s4);
    EXPECT_EQ(s1, CString("ntOFF"));
    // A key that plays nothing sends nothing.
    tap(Qt::Key_Q);
    EXPECT_TRUE(heard().empty());
}

TEST_F(DesignerViewPianoTest, AHeldKeySendsOneNoteOn)
{
    press(Qt::Key_S);
    // The key repeats: each repeat is a key press marked as such.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s", true);
        QApplication::sendEvent(keys(), &repeat);
    }
    release(Qt::Key_S);
    EXPECT_EQ(heard(), (Calls{"on 0 37 127", "off 0 37 127"}));
    // Even when a panic silenced the key meanwhile, its repeats play nothing.
    press(Qt::Key_D);
    piano->OnPanic();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d", true);
    QApplication::sendEvent(keys(), &repeat);
    EXPECT_EQ(heard(), (Calls{"on 0 39 127", "off 0 0 0 all"}));
    EXPECT_FALSE(piano->m_Piano.IsNoteOn(39));
    release(Qt::Key_D);
}

TEST_F(DesignerViewPianoTest, OctaveKeysMoveTheNotes)
{
    struct Case {
        Qt::Key octave, key;
        std::string note;
    };
    const Case cases[] = {
        {Qt::Key_3, Qt::Key_Slash, "76"},  // 36 + 24 + 16
        {Qt::Key_5, Qt::Key_Slash, "100"},
        {Qt::Key_1, Qt::Key_Comma, "48"},
        {Qt::Key_2, Qt::Key_M, "59"},
        {Qt::Key_1, Qt::Key_Semicolon, "51"},
        {Qt::Key_1, Qt::Key_Period, "50"},
        {Qt::Key_1, Qt::Key_L, "49"},
    };
    for (const Case& c : cases) {
        tap(c.octave);
        tap(c.key);
        EXPECT_EQ(heard(), (Calls{"on 0 " + c.note + " 127", "off 0 " + c.note + " 127"})) << c.note;
    }
    // The lowest note moves the keyboard: "C-1" is 48.
    choose(IDC_PIANO_LOWEST_NOTE, 4);
    EXPECT_EQ(piano->m_Piano.GetLowNote(), 48);
    EXPECT_EQ(piano->m_Piano.GetHighNote(), 112);
    heard();
    tap(Qt::Key_1);
    tap(Qt::Key_Z);
    EXPECT_EQ(heard(), (Calls{"on 0 48 127", "off 0 48 127"}));
}

TEST_F(DesignerViewPianoTest, AChannelChangeFirstSilencesTheOldChannel)
{
    press(Qt::Key_X);
    heard();
    choose(IDC_PIANO_CHANNEL, 9);  // "10"
    EXPECT_EQ(heard(), (Calls{"off 0 0 0 all"}));
    EXPECT_FALSE(piano->m_Piano.IsNoteOn(38)) << "the keys are silent on screen";
    EXPECT_EQ(piano->m_nChannel, 9);
    release(Qt::Key_X);
    EXPECT_TRUE(heard().empty()) << "the silenced key ends no note";
    tap(Qt::Key_Z);
    EXPECT_EQ(heard(), (Calls{"on 9 36 127", "off 9 36 127"}));
    EXPECT_EQ(shown()[1], "9");
    // PANIC! by its button.
    QTest::mouseClick(piano->GetDlgItem(IDC_PIANO_PANIC)->widget(), Qt::LeftButton);
    EXPECT_EQ(heard(), (Calls{"off 9 0 0 all"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"176", "9", "123", "0"}));
}

TEST_F(DesignerViewPianoTest, ThePitchSliderSpringsBackAndTheModSliderSendsItsPosition)
{
    scroll(IDC_PIANO_PITCH, TB_THUMBTRACK, 16383);
    EXPECT_EQ(heard(), (Calls{"bend 0 8191 1.000000"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"224", "0", "127", "127"}));
    EXPECT_EQ(field(IDC_PIANO_PITCH_BEND), CString("8191"));
    scroll(IDC_PIANO_PITCH, TB_THUMBPOSITION, 16383);
    EXPECT_EQ(heard(), (Calls{"bend 0 0 0.000000"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"224", "0", "0", "64"}));
    EXPECT_EQ(field(IDC_PIANO_PITCH_BEND), CString("0"));
    EXPECT_EQ(static_cast<CSliderCtrl*>(piano->GetDlgItem(IDC_PIANO_PITCH))->GetPos(), 8192);

    scroll(IDC_PIANO_MOD, TB_THUMBTRACK, 64);
    EXPECT_EQ(heard(), (Calls{"mod 0 64"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"176", "0", "1", "64"}));
    EXPECT_EQ(field(IDC_PIANO_MOD_VALUE), CString("64"));
}

TEST_F(DesignerViewPianoTest, ARefusedVelocityKeepsTheOldOne)
{
    CWnd* velocity = piano->GetDlgItem(IDC_PIANO_VELOCITY);
    velocity->SetFocus();
    velocity->SetWindowText("90");
    piano->m_Piano.SetFocus();
    pumpEvents();
    EXPECT_EQ(piano->m_nVelocity, 90);
    prompts->clear();
    velocity->SetFocus();
    velocity->SetWindowText("200");
    piano->m_Piano.SetFocus();
    pumpEvents();
    ASSERT_EQ(prompts->prompts().size(), 1u);
    EXPECT_EQ(prompts->prompts()[0].text, "Must be between 0 and 127");
    EXPECT_EQ(piano->m_nVelocity, 90);
    EXPECT_EQ(field(IDC_PIANO_VELOCITY), CString("200")) << "the edit keeps the rejected text";
    tap(Qt::Key_Z);
    EXPECT_EQ(heard(), (Calls{"on 0 36 90", "off 0 36 90"}));
}

TEST_F(DesignerViewPianoTest, EscapeAndEnterDoNothing)
{
    tap(Qt::Key_Escape);
    tap(Qt::Key_Return);
    pumpEvents();
    EXPECT_TRUE(piano->IsWindowVisible());
    EXPECT_TRUE(heard().empty());
    // Closing hides the window; the command shows it again and its check follows.
    piano->SendMessage(WM_CLOSE);
    pumpEvents();
    EXPECT_FALSE(piano->IsWindowVisible());
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(CDesignerView::kCmdMIDIPiano, 0), 0);
    EXPECT_EQ(view->getMIDIPiano(), piano);
    EXPECT_TRUE(piano->IsWindowVisible());
}

TEST_F(DesignerViewPianoTest, AMousePressOnAKeyPlaysItAndHOLDKeepsItSounding)
{
    QTest::mousePress(keys(), Qt::LeftButton, Qt::NoModifier, keyCentre(60));
    EXPECT_EQ(heard(), (Calls{"on 0 60 127"}));
    // Dragging moves the note from key to key.
    QTest::mouseMove(keys(), keyCentre(62));
    EXPECT_EQ(heard(), (Calls{"off 0 60 127", "on 0 62 127"}));
    QTest::mouseRelease(keys(), Qt::LeftButton, Qt::NoModifier, keyCentre(62));
    EXPECT_EQ(heard(), (Calls{"off 0 62 127"}));
    // A black key lies over the white ones.
    QTest::mouseClick(keys(), Qt::LeftButton, Qt::NoModifier, keyCentre(61));
    EXPECT_EQ(heard(), (Calls{"on 0 61 127", "off 0 61 127"}));

    QTest::mouseClick(piano->GetDlgItem(IDC_PIANO_HOLD)->widget(), Qt::LeftButton);
    ASSERT_TRUE(piano->m_bHold);
    QTest::mouseClick(keys(), Qt::LeftButton, Qt::NoModifier, keyCentre(64));
    EXPECT_EQ(heard(), (Calls{"on 0 64 127"})) << "held: the release ends nothing";
    EXPECT_TRUE(piano->m_Piano.IsNoteOn(64));
    EXPECT_TRUE(AfxGrabWindowToPng(piano, screenshotFile("midi_piano_key_down.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR).c_str()));
    // A press on the sounding key ends it.
    QTest::mouseClick(keys(), Qt::LeftButton, Qt::NoModifier, keyCentre(64));
    EXPECT_EQ(heard(), (Calls{"off 0 64 127"}));
    QTest::mouseClick(keys(), Qt::LeftButton, Qt::NoModifier, keyCentre(67));
    heard();
    // HOLD off: a panic ends the held notes.
    QTest::mouseClick(piano->GetDlgItem(IDC_PIANO_HOLD)->widget(), Qt::LeftButton);
    EXPECT_EQ(heard(), (Calls{"off 0 0 0 all"}));
    EXPECT_FALSE(piano->m_Piano.IsNoteOn(67));
}

}  // namespace
}  // namespace velkari::test

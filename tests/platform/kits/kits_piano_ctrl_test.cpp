// The piano-keyboard kit: keys laid over the range (black over white), notes
// started and ended from code and from the mouse, the hold flag, the range
// check and its error box, and releasing the keys without telling anybody.
#include "platform/kits/piano_ctrl.h"
#include "platform/prompt.h"
#include "platform/ui/control_registry.h"
#include "platform/ui/window_grab.h"

#include "../ui/ui_test_support.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;

class CRecordingListener : public CPianoCtrlListener {
public:
    std::vector<std::string> heard;
    void onPianoNoteOn(CPianoCtrl*, int nNote) override { heard.push_back("on " + std::to_string(nNote)); }
    void onPianoNoteOff(CPianoCtrl*, int nNote) override { heard.push_back("off " + std::to_string(nNote)); }
};

class PianoCtrlTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "piano host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 100), nullptr, 0));
        // A dialog template names the kit by its window class.
        CWnd* made = AfxCreateControlObject("PianoCtrl");
        ASSERT_NE(dynamic_cast<CPianoCtrl*>(made), nullptr);
        delete made;
        ASSERT_TRUE(piano.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 410, 90), &parent, 1000));
        piano.Initialize(48, 72, RGB(0, 150, 250));
        piano.AttachListener(&listener);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.widget()));
    }
    QPoint centreOf(int note)
    {
        const CRect r = piano.KeyRect(note);
        return QPoint(r.left + r.Width() / 2, r.top + r.Height() * 3 / 4);
    }
    CWnd parent;
    CPianoCtrl piano;
    CRecordingListener listener;
};

TEST_F(PianoCtrlTest, KeysCoverTheRangeWithTheBlackKeysOverTheWhite)
{
    EXPECT_EQ(piano.GetLowNote(), 48);
    EXPECT_EQ(piano.GetHighNote(), 72);
    // 15 white keys across the 400 pixels.
    EXPECT_EQ(piano.KeyRect(48), CRect(0, 0, 26, 80));
    EXPECT_EQ(piano.KeyRect(72).right, 400);
    EXPECT_TRUE(piano.KeyRect(47).IsRectEmpty());
    const CRect black = piano.KeyRect(49);
    EXPECT_LT(black.bottom, 80);
    EXPECT_EQ(piano.NoteFromPoint(black.CenterPoint()), 49);
    EXPECT_EQ(piano.NoteFromPoint(CPoint(black.CenterPoint().x, 78)), black.CenterPoint().x < 26 ? 48 : 50);
    EXPECT_EQ(piano.NoteFromPoint(CPoint(500, 10)), -1);
}

TEST_F(PianoCtrlTest, NotesFromCodeTellTheListenersOnceAndTheRangeIsChecked)
{
    ScopedPromptResponder prompts;
    piano.NoteOn(60);
    piano.NoteOn(60);
    piano.NoteOff(60);
    piano.NoteOff(60);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"on 60", "off 60"}));
    piano.NoteOn(73);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Note out of range.");
    EXPECT_EQ(prompts.prompts()[0].caption, "Error");
    EXPECT_EQ(listener.heard.size(), 2u);
    // Releasing the keys tells nobody.
    piano.NoteOn(50);
    piano.ReleaseAllKeys();
    EXPECT_FALSE(piano.IsNoteOn(50));
    EXPECT_EQ(listener.heard.back(), "on 50");
}

TEST_F(PianoCtrlTest, MousePlayWithAndWithoutHold)
{
    QWidget* w = piano.widget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, centreOf(60));
    QTest::mouseMove(w, centreOf(61));
    QTest::mouseMove(w, centreOf(62));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, centreOf(62));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"on 60", "off 60", "on 61", "off 61", "on 62", "off 62"}));

    listener.heard.clear();
    piano.SetHold(true);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, centreOf(64));
    QTest::mouseMove(w, centreOf(65));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, centreOf(65));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"on 64"})) << "held: no drag, no release";
    QImage picture = w->grab().toImage();
    const QPoint lit = centreOf(64);
    EXPECT_EQ(picture.pixelColor(lit), QColor(0, 150, 250)) << "a sounding key in the note-on colour";
    EXPECT_EQ(picture.pixelColor(centreOf(65)), QColor(255, 255, 255));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centreOf(64));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"on 64", "off 64"})) << "a press on a sounding key ends it";
}

}  // namespace

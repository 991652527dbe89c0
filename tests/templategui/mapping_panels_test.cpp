// The set-ups a right click on the template itself opens in design mode: the
// LCD, a text label, the joystick and a meter. Each table runs the user's
// choice in the dialog (OK after a change, Cancel after a change, Remove) and
// shows what the project and the template keep.
#include "mapping_fixture.h"

#include "controls/led_meter.h"
#include "prototype/joystick/vector_joystick.h"

#include <cstring>

namespace velkari::test {
namespace {

class PanelMappingTest : public MappingTest {
protected:
    float levels[10] = {};
    static char* copyOf(const char* text)
    {
        char* p = new char[std::strlen(text) + 1];
        std::strcpy(p, text);
        return p;
    }
    CUICtrl* addMeter(int slot, const char* name)
    {
        CUICtrl* c = plugIn.addControl(50 + static_cast<UINT>(slot), -1, -1, 103);
        c->m_pCurrentMeterValue = &levels[slot];
        c->uControlTheme[22] = 1;
        c->uControlTheme[23] = static_cast<UINT>(100 + 30 * slot);
        c->uControlTheme[24] = 40;
        CCountingPlugIn::setName(c, name);
        return c;
    }
    enum class Ending { Ok, Cancel, Remove };
    // Changes something in the dialog, then ends it the given way.
    static Script change(const std::function<void(CDialog&)>& edit, Ending ending, int removeId = 1132)
    {
        return [=](CDialog& d) {
            edit(d);
            press(d, ending == Ending::Ok ? IDOK : ending == Ending::Cancel ? IDCANCEL : removeId);
        };
    }
};

TEST_F(PanelMappingTest, TheJoysticksColoursAreKeptOnCancelAndStoredOnOk)
{
    plugIn.m_uControlTheme[26] = 10;
    plugIn.m_uControlTheme[27] = 20;
    plugIn.m_uControlTheme[28] = 1;
    struct Case {
        const char* what;
        Ending ending;
        COLORREF background;  // word 35 afterwards
        bool placed;
    } cases[] = {
        {"OK stores the colour", Ending::Ok, RGB(1, 2, 3), true},
        {"Cancel keeps the old colour", Ending::Cancel, RGB(211, 211, 211), true},
        {"Remove takes the joystick off", Ending::Remove, RGB(211, 211, 211), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        plugIn.m_uControlTheme[35] = RGB(211, 211, 211);
        plugIn.m_uControlTheme[28] = 1;
        openDesign();
        auto* js = dynamic_cast<CVectorJoystick*>(joystick()->m_pJoystick);
        ASSERT_NE(js, nullptr);
        const std::vector<UINT> shownIds = withDialogs(
            [&] { rightClickAt(centreOf(js)); },
            {change([&](CDialog& d) { pickColour(d, 1482, RGB(1, 2, 3)); }, k.ending)});
        EXPECT_EQ(shownIds, std::vector<UINT>{361});
        EXPECT_EQ(plugIn.m_uControlTheme[35], k.background);
        EXPECT_EQ(plugIn.m_uControlTheme[28], k.placed ? 1u : 0u);
        EXPECT_EQ(joystick()->m_bVisible, k.placed);
        if (k.placed) {
            EXPECT_EQ(js->m_crBackground, k.background) << "the template shows what the project keeps";
        }
    }
}

TEST_F(PanelMappingTest, AMetersColourNameAndLabelSizeAreStored)
{
    CUICtrl* out = addMeter(1, "Out");
    CUICtrl* in = addMeter(2, "In");
    struct Case {
        const char* what;
        Ending ending;
        bool matchSizes;
        UINT scheme, outSize, inSize, placed;
    } cases[] = {
        {"violet and 20", Ending::Ok, false, 6, 20, 0, 1},
        {"every meter takes the size", Ending::Ok, true, 6, 20, 20, 1},
        {"cancel keeps everything", Ending::Cancel, true, 0, 0, 0, 1},
        {"remove takes the meter off", Ending::Remove, false, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        out->uMeterColorScheme = 0;
        out->uControlTheme[21] = in->uControlTheme[21] = 0;
        out->uControlTheme[22] = 1;
        openDesign();
        ASSERT_TRUE(meter(1)->m_bVisible);
        std::string shownColour;
        const std::vector<UINT> shownIds = withDialogs(
            [&] { rightClickAt(centreOf(meter(1)->m_pMeter)); },
            {change(
                [&](CDialog& d) {
                    char text[64] = {};
                    d.GetDlgItem(1549)->SendMessage(WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
                    shownColour = text;
                    EXPECT_TRUE(choose(d, 1549, "violet"));
                    EXPECT_TRUE(choose(d, 1788, "20"));
                    if (k.matchSizes)
                        d.CheckDlgButton(1478, BST_CHECKED);
                },
                k.ending)});
        EXPECT_EQ(shownIds, std::vector<UINT>{360});
        EXPECT_EQ(shownColour, "VU Meter") << "scheme 0 is shown by its name";
        EXPECT_EQ(out->uMeterColorScheme, k.scheme);
        EXPECT_EQ(out->uControlTheme[21], k.outSize);
        EXPECT_EQ(in->uControlTheme[21], k.inSize);
        EXPECT_EQ(out->uControlTheme[22], k.placed);
        EXPECT_EQ(meter(1)->m_bVisible, k.placed == 1);
    }
}

TEST_F(PanelMappingTest, ALabelsTextIsOneLineInItsRecordAndRemoveEmptiesIt)
{
    struct Case {
        const char* what;
        const char* typed;
        Ending ending;
        const char* text;  // the label's window text afterwards
        bool recorded;
    } cases[] = {
        {"tabs and line breaks go", "Out\tput\r\n", Ending::Ok, "Output", true},
        {"markers stay text", "A[{[b}}]c", Ending::Ok, "A[{[b}}]c", true},
        {"cancel keeps the label", "Other", Ending::Cancel, "Gain", true},
        {"remove empties it", "Other", Ending::Remove, "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        delete[] plugIn.m_TextLabels[0];
        plugIn.m_TextLabels[0] = copyOf("Gain");
        plugIn.m_uLabelCX[0] = 400;
        plugIn.m_uLabelCY[0] = 300;
        openDesign();
        CGUIControlGroup* label = dialog->m_TextLabels.getAt(0);
        ASSERT_TRUE(label->m_bVisible);
        const std::vector<UINT> shownIds = withDialogs(
            [&] { rightClickAt(centreOf(label->m_pLabel)); },
            {change([&](CDialog& d) { d.SetDlgItemText(1582, k.typed); }, k.ending, 1785)});
        EXPECT_EQ(shownIds, std::vector<UINT>{2445});
        EXPECT_EQ(textOf(label->m_pLabel), CString(k.text));
        ASSERT_EQ(plugIn.m_TextLabels[0] != nullptr, k.recorded);
        if (k.recorded) {
            CString text, face;
            int height = 0, weight = 0;
            dialog->parseLabelSpec(plugIn.m_TextLabels[0], text, face, height, weight);
            EXPECT_EQ(text, CString(k.text)) << "the record gives the text back whole";
        } else {
            EXPECT_EQ(plugIn.m_uLabelCX[0], 0u);
            EXPECT_FALSE(label->m_bVisible);
        }
    }
}

TEST_F(PanelMappingTest, TheLcdsColoursAreStoredAndRemoveTakesItOff)
{
    struct Case {
        const char* what;
        Ending ending;
        COLORREF on;
        UINT placed;
    } cases[] = {
        {"OK stores the on colour", Ending::Ok, RGB(0, 255, 0), 1},
        {"Cancel keeps it", Ending::Cancel, RGB(255, 255, 255), 1},
        {"Remove takes the LCD off", Ending::Remove, RGB(255, 255, 255), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        plugIn.m_uControlTheme[23] = 10;
        plugIn.m_uControlTheme[24] = 10;
        plugIn.m_uControlTheme[25] = 1;
        plugIn.m_uControlTheme[33] = RGB(255, 255, 255);
        openDesign();
        ASSERT_TRUE(lcd()->m_bVisible);
        const std::vector<UINT> shownIds = withDialogs(
            [&] { rightClickAt(lcd()->m_pLCDDisplayRect->CenterPoint()); },
            {change([&](CDialog& d) { pickColour(d, 1483, RGB(0, 255, 0)); }, k.ending)});
        EXPECT_EQ(shownIds, std::vector<UINT>{286});
        EXPECT_EQ(plugIn.m_uControlTheme[33], k.on);
        EXPECT_EQ(plugIn.m_uControlTheme[25], k.placed);
        EXPECT_EQ(lcd()->m_bVisible, k.placed == 1);
    }
}

}  // namespace
}  // namespace velkari::test

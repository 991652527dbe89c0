// A frame showing every class of the library with the program's own
// images, saved as a picture (vstgui_showcase.png) for people to look at.
#include "vstgui_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace VSTGUI;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;

class ShowcaseTest : public velkari::test::FrameTest {
protected:
    // An image of the program's resources; the test fails when it is missing.
    CBitmap* art(const char* name)
    {
        auto* bitmap = new CBitmap(CResourceDescription(name));
        EXPECT_TRUE(bitmap->isLoaded()) << name;
        m_art.push_back(bitmap);
        return bitmap;
    }
    CNinePartTiledBitmap* nine(const char* name, CCoord l, CCoord t, CCoord r, CCoord b)
    {
        CNinePartTiledBitmap::PartOffsets o;
        o.left = l;
        o.top = t;
        o.right = r;
        o.bottom = b;
        auto* bitmap = new CNinePartTiledBitmap(CResourceDescription(name), o);
        EXPECT_TRUE(bitmap->isLoaded()) << name;
        m_art.push_back(bitmap);
        return bitmap;
    }
    CTextLabel* label(CViewContainer* in, const CRect& r, const char* text, CHoriTxtAlign align = kCenterText)
    {
        auto* l = new CTextLabel(r, text);
        l->setTransparency(true);
        l->setStyle(kNoFrame);
        l->setFontColor(CColor(230, 232, 236));
        l->setFont(kNormalFontSmaller);
        l->setHoriAlign(align);
        in->addView(l);
        return l;
    }
    CViewContainer* group(const CRect& r, const char* title)
    {
        auto* g = new CViewContainer(r);
        g->setBackground(nine("groupframe.png", 25, 25, 25, 25));
        frame->addView(g);
        label(g, CRect(0, 4, r.getWidth(), 18), title);
        return g;
    }
    void TearDown() override
    {
        for (CBitmap* b : m_art)
            b->forget();
        FrameTest::TearDown();
    }

    std::vector<CBitmap*> m_art;
};

TEST_F(ShowcaseTest, EveryClassOfTheLibraryInOneFrame)
{
    frame->setSize(640, 420);
    m_host.MoveWindow(0, 0, 640, 420);
    frame->setBackground(nine("background.png", 150, 160, 150, 160));

    // Knobs: three film strips, a vector knob with its corona.
    CViewContainer* knobs = group(CRect(12, 12, 262, 112), "CAnimKnob / CKnob");
    const char* strips[] = {"sslblue.png", "knob.png", "blackgearknob.png"};
    for (int i = 0; i < 3; ++i) {
        auto* k = new CAnimKnob(CRect(14 + 52.0 * i, 30, 56 + 52.0 * i, 72), nullptr, 0, 80, 42, art(strips[i]));
        k->setValue(0.15f + 0.35f * i);
        knobs->addView(k);
    }
    auto* vector = new CKnob(CRect(180, 28, 226, 74), nullptr, 0, nullptr, nullptr, CPoint(),
                             CKnob::kCoronaDrawing | CKnob::kCircleDrawing);
    vector->setCoronaColor(CColor(255, 160, 40));
    vector->setColorShadowHandle(CColor(40, 42, 48));
    vector->setHandleLineWidth(2);
    vector->setCoronaInset(2);
    vector->setValue(0.65f);
    knobs->addView(vector);
    label(knobs, CRect(10, 76, 240, 92), "0.15      0.50      0.85      vector");

    // Sliders.
    CViewContainer* sliders = group(CRect(272, 12, 452, 182), "CSlider");
    auto* vs = new CVerticalSlider(CRect(20, 30, 52, 126), nullptr, 0, 30, 110, art("vshandle.png"),
                                   art("vsbackground.png"));
    vs->setOffsetHandle(CPoint(-1, 0));
    vs->setValue(0.7f);
    auto* shortSlider = new CVerticalSlider(CRect(70, 40, 82, 90), nullptr, 0, 40, 82, art("vshandsmall56.png"),
                                            art("vsbackshort56.png"));
    shortSlider->setOffsetHandle(CPoint(-1, 0));
    shortSlider->setValue(0.3f);
    auto* hs = new CHorizontalSlider(CRect(70, 110, 166, 142), nullptr, 0, 70, 150, art("hshandle.png"),
                                     art("hsbackground.png"));
    hs->setOffsetHandle(CPoint(0, 1));
    hs->setValue(0.4f);
    auto* bar = new CVerticalSlider(CRect(110, 30, 126, 100), nullptr, 0, 30, 92, nullptr, nullptr);
    bar->setDrawStyle(CSlider::kDrawBack | CSlider::kDrawValue | CSlider::kDrawFrame);
    bar->setBackColor(CColor(20, 21, 24));
    bar->setValueColor(CColor(255, 160, 40));
    bar->setValue(0.55f);
    for (CView* v : std::initializer_list<CView*>{vs, shortSlider, hs, bar})
        sliders->addView(v);
    for (CSlider* s : {static_cast<CSlider*>(vs), static_cast<CSlider*>(shortSlider), static_cast<CSlider*>(hs)})
        s->setViewSize(s->getViewSize());

    // Meters and the pad.
    CViewContainer* meters = group(CRect(462, 12, 628, 182), "CVuMeter / CXYPad");
    auto* meter = new CVuMeter(CRect(14, 30, 31, 116), art("vuledon.png"), art("vuledoff.png"), 20, kVertical);
    meter->setValue(0.62f);
    auto* inverted =
        new CVuMeter(CRect(38, 30, 55, 116), art("vuledoninv.png"), art("vuledoffinv.png"), 20, kVertical);
    inverted->setValue(0.9f);
    auto* pad = new CXYPad(CRect(66, 30, 152, 116));
    pad->setBackColor(CColor(30, 32, 38));
    pad->setFrameColor(CColor(255, 160, 40));
    pad->setFontColor(CColor(255, 200, 120));
    pad->setRoundRectRadius(12);
    pad->setStyle(kRoundRectStyle);
    pad->setValue(CXYPad::calculateValue(0.3f, 0.6f));
    for (CView* v : std::initializer_list<CView*>{meter, inverted, pad})
        meters->addView(v);

    // Buttons and switches.
    CViewContainer* buttons = group(CRect(12, 122, 262, 292), "Buttons and switches");
    auto* kick = new CKickButton(CRect(12, 26, 87, 49), nullptr, 0, 23, art("assignbamber.png"));
    auto* kickDown = new CKickButton(CRect(92, 26, 167, 49), nullptr, 0, 23, art("assignbamber.png"));
    kickDown->setValue(1.f);
    auto* prophet = new COnOffButton(CRect(176, 24, 201, 59), nullptr, 0, art("medprophetbutton.png"));
    prophet->setValue(1.f);
    auto* toggle = new COnOffButton(CRect(176, 66, 228, 102), nullptr, 0, art("medtoggleswitch.png"));
    auto* amber = new COnOffButton(CRect(12, 56, 72, 76), nullptr, 0, art("amberonoff.png"));
    amber->setValue(1.f);
    auto* twoState = new COnOffButton(CRect(80, 56, 140, 76), nullptr, 0, art("twossamber.png"));
    twoState->setValue(1.f);
    auto* radio = new CVerticalSwitch(CRect(12, 84, 70, 138), nullptr, 0, 3, 54, 1, art("rbstripamber3.png"));
    radio->setValue(0.5f);
    auto* filters = new CVerticalSwitch(CRect(80, 84, 138, 156), nullptr, 0, 4, 72, 1,
                                        art("vertswitchfilters.png"));
    filters->setValue(1.f / 3.f);
    for (CView* v : std::initializer_list<CView*>{kick, kickDown, prophet, toggle, amber, twoState, radio, filters})
        buttons->addView(v);
    auto* synth = new CHorizontalSwitch(CRect(32, 380, 608, 404), nullptr, 0, 6, 24, 1, art("horizswitchsynth.png"));
    synth->setValue(0.4f);
    frame->addView(synth);

    // Text: labels in their styles, a display, a text edit, a menu.
    CViewContainer* text = group(CRect(272, 192, 628, 368), "CTextLabel / CParamDisplay / CTextEdit / COptionMenu");
    auto* left = new CTextLabel(CRect(12, 26, 172, 46), "Left, framed");
    left->setHoriAlign(kLeftText);
    left->setTextInset(CPoint(4, 0));
    auto* right = new CTextLabel(CRect(180, 26, 344, 46), "Right, round");
    right->setHoriAlign(kRightText);
    right->setStyle(kRoundRectStyle);
    right->setTextInset(CPoint(6, 0));
    auto* shadow = new CTextLabel(CRect(12, 52, 172, 76), "Shadow text");
    shadow->setStyle(kShadowText | kNoFrame);
    shadow->setShadowColor(CColor(0, 0, 0));
    shadow->setFont(kNormalFontBig);
    shadow->setTransparency(true);
    auto* sunken = new CTextLabel(CRect(180, 52, 344, 76), "3D in");
    sunken->setStyle(k3DIn);
    sunken->setBackColor(CColor(70, 74, 82));
    auto* display = new CParamDisplay(CRect(12, 84, 92, 104));
    display->setValue(0.625f);
    display->setFontColor(CColor(0, 255, 255));
    auto* edit = new CTextEdit(CRect(100, 84, 250, 104), nullptr, 0, "1234.56");
    edit->setFontColor(CColor(0, 255, 255));
    edit->setFrameColor(CColor(255, 160, 40));
    auto* menu = new COptionMenu(CRect(258, 84, 344, 104), nullptr, 0);
    menu->addEntry("Sine");
    menu->addEntry("Saw");
    menu->setCurrent(1);
    menu->setFontColor(CColor(255, 255, 0));
    auto* bold = new CTextLabel(CRect(140, 112, 344, 132), "Bold italic underline");
    auto* font = new CFontDesc("Arial", 13, kBoldFace | kItalicFace | kUnderlineFace);
    bold->setFont(font);
    font->forget();
    bold->setTransparency(true);
    bold->setStyle(kNoFrame);
    bold->setFontColor(CColor(255, 220, 160));
    for (CView* v : std::initializer_list<CView*>{left, right, shadow, sunken, display, edit, menu, bold})
        text->addView(v);
    // One whole frame of the analog meter's strip.
    auto* userView = new CView(CRect(12, 108, 134, 173));
    userView->setBackground(art("medanalogvumeter.png"));
    text->addView(userView);
    label(text, CRect(140, 148, 344, 166), "CView with a bitmap", kCenterText);

    // A transparent view container and a faded view.
    auto* faded = new CViewContainer(CRect(12, 300, 262, 368));
    faded->setBackgroundColor(CColor(255, 160, 40));
    faded->setAlphaValue(0.35f);
    frame->addView(faded);
    label(frame, CRect(20, 324, 250, 344), "CViewContainer, alpha 0.35");

    const QImage image = saveScreenshot("vstgui_showcase");
    ASSERT_EQ(image.width(), 640);
    // The frame's nine-part background: dark rim at the corner, screw, panel.
    EXPECT_LT(qGray(image.pixel(1, 210)), 40);
    // The pressed kick button shows its amber frame, the released one not.
    EXPECT_GT(velkari::test::rgb(image, 12 + 92 + 37, 122 + 26 + 11).red(), 180);
    EXPECT_LT(velkari::test::rgb(image, 12 + 12 + 37, 122 + 26 + 11).red(), 120);
}

}  // namespace

#include "templategui/control_group.h"

#include "controls/bitmap_slider.h"
#include "controls/drop_button.h"
#include "controls/edit_trans.h"
#include "controls/led_meter.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/wnd.h"
#include "templategui/group_windows.h"

#include <vector>

namespace {

using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;
bool exists(const CWnd* pWnd) { return windowExists(pWnd); }
CRect rectIn(const CWnd* pWnd, const CWnd* pParent) { return windowRectIn(pWnd, pParent); }

// With the bounds flag, a target rectangle that crosses an edge of the
// parent's client area is refused; touching an edge is allowed.
bool outsideParent(const CRect& target, const CWnd* pParent)
{
    CRect client;
    pParent->GetClientRect(&client);
    return target.left < client.left || target.right > client.right || target.top < client.top ||
           target.bottom > client.bottom;
}

void placeAt(CWnd* pWnd, const CRect& rc)
{
    pWnd->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// A member window and its offset from the anchor's top-left corner, measured
// before anything moves.
struct Member {
    CWnd* pWnd;
    CRect rect;  // before the move, parent client coordinates
    CPoint offset;
};

class Members {
public:
    Members(const CWnd* pParent, CPoint anchor) : m_pParent(pParent), m_anchor(anchor) {}

    // Skips windows that do not exist.
    void add(CWnd* pWnd)
    {
        if (!exists(pWnd))
            return;
        const CRect rc = rectIn(pWnd, m_pParent);
        m_members.push_back({pWnd, rc, CPoint(rc.left - m_anchor.x, rc.top - m_anchor.y)});
    }
    // Every member to (x + its x offset, y + its y offset), keeping its size.
    void moveAll(int x, int y) const
    {
        for (const Member& m : m_members)
            placeAt(m.pWnd, CRect(CPoint(x + m.offset.x, y + m.offset.y), m.rect.Size()));
    }
    const Member* find(const CWnd* pWnd) const
    {
        for (const Member& m : m_members)
            if (m.pWnd == pWnd)
                return &m;
        return nullptr;
    }

private:
    const CWnd* m_pParent;
    CPoint m_anchor;
    std::vector<Member> m_members;
};

// The label's text extent: its text with two spaces on each side, in its font.
CSize labelExtent(CTransparentStatic* pLabel)
{
    int w = 0;
    int h = 0;
    pLabel->getTextExtent(&w, &h);
    return CSize(w, h);
}

template <typename T>
void deleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

}  // namespace

CGUIControlGroup::CGUIControlGroup() = default;

CGUIControlGroup::~CGUIControlGroup()
{
    deleteAndClear(m_pLabel);
    deleteAndClear(m_pFrame);
    deleteAndClear(m_pOriginalFrameRect);
    deleteAndClear(m_pFrameRect);
    deleteAndClear(m_pOriginalSliderRect);
    deleteAndClear(m_pKnob);
    deleteAndClear(m_pSlider);
    deleteAndClear(m_pEdit);
    deleteAndClear(m_pUnitsLabel);
    deleteAndClear(m_pNameLabel);
    deleteAndClear(m_pWheelFrameRect);
    deleteAndClear(m_pWheelKnob);
    deleteAndClear(m_pLCDKnob);
    deleteAndClear(m_pLCDFrame);
    deleteAndClear(m_pLCDDisplay);
    deleteAndClear(m_pLCDDisplayRect);
    deleteAndClear(m_pLCDFrameRect);
    deleteAndClear(m_pMeterLabel);
    deleteAndClear(m_pMeterRect);
    deleteAndClear(m_pMeter);
    deleteAndClear(m_pMeterFrame);
    for (CxSkinButton*& p : m_pButton)
        deleteAndClear(p);
    deleteAndClear(m_pBankLabel);
    deleteAndClear(m_pButtonFrame);
    for (CxSkinButton*& p : m_pAssignButton)
        deleteAndClear(p);
    deleteAndClear(m_pAssignFrame);
    deleteAndClear(m_pAssignFrameRect);
    deleteAndClear(m_pLinkButton);
    deleteAndClear(m_pMidiButton);
    for (CDropButton*& p : m_pAxisDrop)
        deleteAndClear(p);
    deleteAndClear(m_pJoystickRect);
    deleteAndClear(m_pJoystick);
    for (CTransparentStatic*& p : m_pCornerLabel)
        deleteAndClear(p);
    for (CTransparentStatic*& p : m_pAxisLabel)
        deleteAndClear(p);
    deleteAndClear(m_pMixBlurb);
    deleteAndClear(m_pProgramButton);
    deleteAndClear(m_pJoystickFrame);
    for (CxSkinButton*& p : m_pBankButton)
        deleteAndClear(p);
}

CRect CGUIControlGroup::centredAbove(const CRect& below, int w, int h)
{
    const double middle = below.left + below.Width() / 2.0;
    return CRect(static_cast<int>(middle - w / 2.0), static_cast<int>(below.top - static_cast<double>(h)),
                 static_cast<int>(middle + w / 2.0), below.top);
}

void CGUIControlGroup::moveTextLabel(int x, int y, CWnd* pParent, bool bBounds)
{
    if (!exists(m_pLabel) || !pParent)
        return;
    const CRect rc = rectIn(m_pLabel, pParent);
    const CRect target(CPoint(x, y), rc.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    placeAt(m_pLabel, target);
}

void CGUIControlGroup::moveMeterGroup(int x, int y, CWnd* pParent, bool bBounds)
{
    if (!exists(m_pMeterFrame) || !pParent)
        return;
    const CRect frame = rectIn(m_pMeterFrame, pParent);
    const CRect target(CPoint(x, y), frame.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    m_nX = x;
    m_nY = y;
    Members members(pParent, frame.TopLeft());
    members.add(m_pMeter);
    members.add(m_pMeterLabel);
    placeAt(m_pMeterFrame, target);
    if (!m_pMeterRect)
        m_pMeterRect = new CRect;
    *m_pMeterRect = rectIn(m_pMeterFrame, pParent);
    members.moveAll(x, y);
    if (exists(m_pMeter) && exists(m_pMeterLabel)) {
        const CRect meter = rectIn(m_pMeter, pParent);
        const CSize text = labelExtent(m_pMeterLabel);
        const double centre = meter.left + meter.Width() / 2.0 + 1.0;
        const double half = 0.75 * text.cx;
        const int top = meter.bottom + 1;
        placeAt(m_pMeterLabel, CRect(static_cast<int>(centre - half), top, static_cast<int>(centre + half),
                                     top + text.cy - 2));
    }
}

void CGUIControlGroup::moveButtonGroup(int x, int y, CWnd* pParent, bool bBounds)
{
    if (!exists(m_pButtonFrame) || !pParent)
        return;
    const CRect frame = rectIn(m_pButtonFrame, pParent);
    const CRect target(CPoint(x, y), frame.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    m_nX = x;
    m_nY = y;
    Members members(pParent, frame.TopLeft());
    members.add(m_pBankLabel);
    members.add(m_pButton[0]);
    placeAt(m_pButtonFrame, target);
    members.moveAll(x, y);
    if (exists(m_pButton[0])) {
        const CRect first = rectIn(m_pButton[0], pParent);
        int top = first.bottom + 1;
        for (int i = 1; i < 8; ++i) {
            if (!exists(m_pButton[i]))
                continue;
            placeAt(m_pButton[i], CRect(CPoint(first.left, top), first.Size()));
            top += first.Height() + 1;
        }
        if (exists(m_pBankLabel)) {
            const CSize text = labelExtent(m_pBankLabel);
            placeAt(m_pBankLabel, centredAbove(first, text.cx, text.cy));
        }
    }
}

void CGUIControlGroup::moveAssignableGroup(int x, int y, CWnd* pParent, bool bBounds)
{
    if (!exists(m_pAssignFrame) || !pParent)
        return;
    const CRect frame = rectIn(m_pAssignFrame, pParent);
    const CRect target(CPoint(x, y), frame.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    m_nX = x;
    m_nY = y;
    Members members(pParent, frame.TopLeft());
    for (CxSkinButton* p : m_pAssignButton)
        members.add(p);
    m_pAssignFrame->MoveWindow(&target, TRUE);
    members.moveAll(x, y);
}

void CGUIControlGroup::moveJoystickGroup(int x, int y, CWnd* pParent, bool bBounds)
{
    if (!exists(m_pJoystickFrame) || !pParent)
        return;
    const CRect frame = rectIn(m_pJoystickFrame, pParent);
    const CRect target(CPoint(x, y), frame.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    m_nX = x;
    m_nY = y;
    Members members(pParent, frame.TopLeft());
    for (CDropButton* p : m_pAxisDrop)
        members.add(p);
    for (CTransparentStatic* p : m_pCornerLabel)
        members.add(p);
    for (CTransparentStatic* p : m_pAxisLabel)
        members.add(p);
    members.add(m_pMixBlurb);
    members.add(m_pProgramButton);
    members.add(m_pJoystick);
    placeAt(m_pJoystickFrame, target);
    members.moveAll(x, y);
    if (exists(m_pJoystick)) {
        if (!m_pJoystickRect)
            m_pJoystickRect = new CRect;
        *m_pJoystickRect = rectIn(m_pJoystick, pParent);
    }
}

void CGUIControlGroup::moveLcdGroup(int x, int y, CWnd* pParent, bool bBounds, CWnd* pWheelKnob)
{
    if (!m_pLCDFrameRect || !pParent)
        return;
    const CRect frame = *m_pLCDFrameRect;
    const CRect target(CPoint(x, y), frame.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    m_nX = x;
    m_nY = y;
    Members members(pParent, frame.TopLeft());
    members.add(pWheelKnob);
    members.add(m_pLCDDisplay);
    members.add(m_pLCDKnob);
    *m_pLCDFrameRect = target;
    if (exists(m_pLCDFrame))
        placeAt(m_pLCDFrame, target);
    members.moveAll(x, y);
    if (exists(m_pLCDDisplay)) {
        if (!m_pLCDDisplayRect)
            m_pLCDDisplayRect = new CRect;
        *m_pLCDDisplayRect = rectIn(m_pLCDDisplay, pParent);
    }
}

void CGUIControlGroup::moveKnobGroup(int x, int y, CWnd* pParent, bool bBounds)
{
    if (!m_pFrameRect || !pParent)
        return;
    const CRect frame = *m_pFrameRect;
    const CRect target(CPoint(x, y), frame.Size());
    if (bBounds && outsideParent(target, pParent))
        return;
    m_nX = x;
    m_nY = y;
    Members members(pParent, frame.TopLeft());
    members.add(m_pEdit);
    members.add(m_pSlider);
    members.add(m_pKnob);
    members.add(m_pUnitsLabel);
    members.add(m_pNameLabel);

    // The edit box keeps its offset; the slider and the knob sit under it
    // (3 below its top when it is hidden, 9 below its bottom when shown).
    const Member* edit = members.find(m_pEdit);
    CRect editNow;
    if (edit) {
        editNow = CRect(CPoint(x + edit->offset.x, y + edit->offset.y), edit->rect.Size());
        placeAt(m_pEdit, editNow);
    }
    auto underEdit = [&](const Member& m) {
        const int top = !edit ? y + m.offset.y : (m_bHideEdit ? editNow.top + 3 : editNow.bottom + 9);
        return CRect(CPoint(x + m.offset.x, top), m.rect.Size());
    };
    CRect sliderNow;
    if (const Member* slider = members.find(m_pSlider)) {
        sliderNow = underEdit(*slider);
        placeAt(m_pSlider, sliderNow);
    }
    CRect newFrame = target;
    if (members.find(m_pSlider) && m_bShowSlider)
        newFrame.bottom = sliderNow.bottom + 5;
    *m_pFrameRect = newFrame;
    if (exists(m_pFrame))
        placeAt(m_pFrame, newFrame);
    if (const Member* knob = members.find(m_pKnob))
        placeAt(m_pKnob, underEdit(*knob));
    for (CWnd* pLabel : {static_cast<CWnd*>(m_pUnitsLabel), static_cast<CWnd*>(m_pNameLabel)})
        if (const Member* m = members.find(pLabel))
            placeAt(m->pWnd, CRect(CPoint(x + m->offset.x, y + m->offset.y), m->rect.Size()));
    if (edit && exists(m_pNameLabel)) {
        const CSize text = labelExtent(m_pNameLabel);
        placeAt(m_pNameLabel, centredAbove(editNow, text.cx, text.cy));
    }
}

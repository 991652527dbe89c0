// CVKRISwitchView: a container that shows one of its children (pages) at a
// time, cross-fading from the old page to the new one over its animation
// time (120 ms unless set; 0 switches at once, as does a switch view not yet
// in a frame). The control with the switch-control tag selects the page.
#pragma once

#include "vstgui/animation.h"
#include "vstgui/cviewcontainer.h"

class CVKRISwitchView : public VSTGUI::CViewContainer {
public:
    explicit CVKRISwitchView(const VSTGUI::CRect& size);
    ~CVKRISwitchView() override;

    void setSwitchControlTag(VSTGUI::int32 tag) { m_switchControlTag = tag; }
    VSTGUI::int32 getSwitchControlTag() const { return m_switchControlTag; }
    // Milliseconds.
    void setAnimationTime(int ms) { m_animationTime = ms; }
    int getAnimationTime() const { return m_animationTime; }
    // -1 until a page is shown.
    int getCurrentViewIndex() const { return m_currentIndex; }

    // Places the view at (0, 0) with its own size (also its mouseable
    // area), adds it and hides it.
    void addPage(VSTGUI::CView* view);
    // Shows the page at index (nothing for the page shown or an index past
    // the last page).
    void setCurrentViewIndex(int index);

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return nullptr; }

private:
    VSTGUI::int32 m_switchControlTag = -1;
    int m_animationTime = 120;
    int m_currentIndex = -1;
};

// Fades one view out and another in: the shown view from alpha 0 to 1, the
// hidden one from its alpha at the start to 0; at the end (or when
// cancelled) the hidden view is made invisible.
class ViewVisibilityAnimation : public VSTGUI::Animation::IAnimationTarget, public VSTGUI::CBaseObject {
public:
    ViewVisibilityAnimation(VSTGUI::CView* viewToHide, VSTGUI::CView* viewToShow, int style = 0);

    void animationStart(VSTGUI::CView* view, VSTGUI::IdStringPtr name) override;
    void animationTick(VSTGUI::CView* view, VSTGUI::IdStringPtr name, float pos) override;
    void animationFinished(VSTGUI::CView* view, VSTGUI::IdStringPtr name, bool wasCanceled) override;

private:
    VSTGUI::CView* m_hide;
    VSTGUI::CView* m_show;
    int m_style;
    float m_showAlpha = 1.f;
    float m_hideStartAlpha = 1.f;
};

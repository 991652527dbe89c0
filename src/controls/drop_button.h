// CDropButton: the program's own drop-down chooser. An owner-drawn button
// shows a caption and a down arrow; a click opens a top-most popup list
// (CListWnd with its CDropList) under it. Picking an entry closes the popup,
// makes the entry the caption (unless told otherwise) and posts
// WM_DROPLIST_CHOICE to the button's parent with the button's id and the
// entry's index. The face lights up while the mouse is over the button.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/controls/button.h"

class CDropList;
class CListWnd;
class CFont;
class CPen;
class CBrush;

// A choice in a drop list. Popup to button (sent): wParam the entry's index,
// lParam 0. Button to its parent (posted): wParam the button's id, lParam
// the entry's index.
#define WM_DROPLIST_CHOICE 0x466

class CDropButton : public CButton {
public:
    static constexpr COLORREF kDefaultColor = static_cast<COLORREF>(-1);
    static constexpr COLORREF kDefaultFace = 0xCDD9DD;
    static constexpr COLORREF kDefaultHotFace = 0xD9E5E9;
    static constexpr DWORD kButtonStyle = 0x5000000B;  // visible child, owner-drawn

    CDropButton();
    ~CDropButton() override;

    // A face colour of kDefaultColor gives the default faces (and ignores
    // crHotFace); a text colour of kDefaultColor is black; a NULL font makes
    // the button use its own Arial 15. crList is the popup list's colour.
    bool create(LPCTSTR lpszCaption, const RECT& rect, CWnd* pParent, UINT nID, COLORREF crFace, COLORREF crHotFace,
                COLORREF crText, COLORREF crHotText, CFont* pFont, COLORREF crList);
    CDropList* getDropList() const;
    CListWnd* getPopup() const { return m_pPopup; }
    void setCaptionFollowsSelection(bool bFollows = true) { m_bCaptionFollowsSelection = bFollows; }
    bool isHot() const { return m_bHot; }
    bool isPopupVisible() const;
    // The popup's screen rectangle when it was last shown.
    CRect getPopupRect() const { return m_rcPopup; }
    // Places the popup under the button and shows it.
    void showPopup();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    int m_nPopupWidth = 0;
    int m_nMaxPopupHeight = 100;
    bool m_bCaptionFollowsSelection = true;
    bool m_bHot = false;

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnChoice(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nControlId = 0;
    bool m_bOwnFont = false;
    CWnd* m_pParent = nullptr;
    CRect m_rcClient;
    CRect m_rcPopup;
    CPen* m_pBorderPen = nullptr;
    CPen* m_pArrowPen = nullptr;
    CFont* m_pFont = nullptr;
    CBrush* m_pNormalBrush = nullptr;
    CBrush* m_pHotBrush = nullptr;
    CBrush* m_pArrowBrush = nullptr;
    COLORREF m_crText = 0;
    COLORREF m_crHotText = 0;
    CListWnd* m_pPopup = nullptr;
};

// CPPHtmlStatic: a link label. It shows a text (by default its address) in
// the link colour, underlined, with the hand cursor and the address as its
// tool tip, and opens the address with the desktop's handler when clicked
// (the layer's shell seam, so tests see what would be opened).
#pragma once

#include "platform/cstring.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/gdi_objects.h"

class CDC;

class CPPHtmlStatic : public CStatic {
    DECLARE_DYNAMIC(CPPHtmlStatic)
public:
    CPPHtmlStatic();
    ~CPPHtmlStatic() override;

    // The address that a click opens, shown as the text.
    void SetHyperlink(const CString& address) { SetHyperlink(address, address); }
    // A text that opens the address when clicked.
    void SetHyperlink(const CString& text, const CString& address);
    const CString& GetHyperlink() const { return m_strAddress; }
    const CString& GetLinkText() const { return m_strText; }

    void SetLinkColours(COLORREF crLink, COLORREF crVisited);
    COLORREF GetLinkColour() const { return m_crLink; }
    COLORREF GetVisitedColour() const { return m_crVisited; }
    // The colour the text is drawn in now.
    COLORREF GetTextColour() const { return m_bVisited ? m_crVisited : m_crLink; }
    BOOL IsVisited() const { return m_bVisited; }

    // Opens the address with the desktop's handler; TRUE when the desktop took it.
    BOOL OpenLink();

    // Draws the label into a client rectangle (what WM_PAINT shows).
    void DrawLink(CDC* pDC, const CRect& client);

protected:
    void PreSubclassWindow() override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    void prepareWindow();
    // The window's font, underlined.
    CFont* linkFont();

    CString m_strText;
    CString m_strAddress;
    COLORREF m_crLink = 0x00CC0000;     // blue
    COLORREF m_crVisited = 0x00800080;  // purple
    BOOL m_bVisited = FALSE;
    CFont m_fontLink;
    HFONT m_hFontBase = nullptr;
};

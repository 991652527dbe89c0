// CSetupGUIJoystickDlg: "Joystick Setup " (dialog 361), the three colours of
// the template's vector joystick with a live preview, and the removal of the
// joystick group.
//
// The opener sets the three colours, runs DoModal and reads them and
// m_bRemove back. A colour chosen shows at once in the preview; Cancel puts
// the three colours back as they were given, so a cancelled dialog hands
// back exactly what it was handed.
#pragma once

#include "platform/kits/colour_picker.h"
#include "platform/ui/dialog.h"
#include "prototype/joystick/vector_joystick.h"

class CSetupGUIJoystickDlg : public CDialog {
public:
    enum { IDD = 361 };
    // The preview's window id.
    static constexpr UINT kPreviewId = 1001;

    explicit CSetupGUIJoystickDlg(CWnd* pParent = nullptr);
    ~CSetupGUIJoystickDlg() override;

    bool m_bRemove = false;            // "Remove" was chosen
    CVectorJoystick m_preview;         // the preview joystick
    COLORREF m_clrBackground = 0xD3D3D3;
    COLORREF m_clrPuck = 0xFF0000;
    COLORREF m_clrBorder = 0x000000;   // the diamond's lines
    CColourPicker m_BackgroundColour;  // 1482
    CColourPicker m_PuckColour;        // 1483
    CColourPicker m_BorderColour;      // 1468

    // The square the preview takes inside the placeholder rectangle: the
    // placeholder's height on a side, at its top, centred across it.
    static CRect previewSquare(const CRect& placeholder);

    BOOL OnInitDialog() override;
    void OnRemove();
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void colourPreview();

    // The colours as the opener gave them, for Cancel.
    COLORREF m_clrGivenBackground = 0;
    COLORREF m_clrGivenPuck = 0;
    COLORREF m_clrGivenBorder = 0;
};

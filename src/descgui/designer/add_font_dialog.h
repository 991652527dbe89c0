// CAddFontDialog (dialog 587): asks for a font of the GUI description: its
// typeface, size, bold and italic, and the name it gets in the description.
// The caller sets the members, runs the dialog and, after OK, reads them.
// Opened without a font name the dialog names the font itself from the
// choices ("Arial 10 bold ital") and renames it at every change; opened with
// one it keeps it. OK refuses a name among the taken names (exact match).
#pragma once

#include "controls/font_preview_combo.h"
#include "platform/ui/dialog.h"

#include <vector>

class CAddFontDialog : public CDialog {
public:
    enum { IDD = 587 };
    explicit CAddFontDialog(CWnd* pParent = nullptr);
    ~CAddFontDialog() override;

    // The automatic name: face, size, "bold" and "ital", each after a blank
    // (an unticked style leaves its place empty).
    static CString automaticName(const CString& face, const CString& sizeText, bool bold, bool italic);

    CString m_sFace = "Arial";
    CString m_sFontName;
    int m_nSize = 10;
    bool m_bBold = false;
    bool m_bItalic = false;
    // Set at start when a font name was given: the name is not rebuilt.
    bool m_bNameFixed = false;
    // Names the font name must not repeat.
    std::vector<CString> m_TakenNames;

    static constexpr int kSmallestSize = 4;
    static constexpr int kLargestSize = 36;
    static constexpr int kPreviewFontHeight = 20;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChoiceChanged();
    // The typeface shown: the selected entry's, else the face member.
    CString shownFace() const;
    // The selected size entry's text; empty when none is selected.
    CString selectedSizeText() const;

    CFontPreviewCombo m_FaceCombo;
    CComboBox m_SizeCombo;

    DECLARE_MESSAGE_MAP()
};

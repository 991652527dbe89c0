// CAUTemplateDialog: "AU FX/Synth Template Generator", where the Audio Unit
// template generator asks for the OS versions, the kind of template, its
// class/project name, the company name, the two four-character codes and the
// folder the templates go to. The caller sets m_sTemplatesFolder before
// DoModal and reads every member after IDOK.
//
// It opens with OS 10.7 checked and the effect with its Cocoa view chosen
// (a kind is always chosen: with none the dialog would show no name row);
// the kinds, names,
// company, codes and the reminder show only while an OS is checked, and each
// name only with its kind. The "Add CUIControlList UI Helper" box is hidden
// until the user double clicks the right mouse button on a free spot of the
// dialog. OK checks the input in order and stays open on the first fault.
// The boxes and the kinds at the top never move; the rows under them that
// hide give their place to the rows below, and the client area ends a margin
// under the last row that shows, so no empty band shows whatever is chosen.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"
#include "platform/types.h"

#include <vector>

class CAUTemplateDialog : public CDialog {
public:
    enum { IDD = 567 };

    explicit CAUTemplateDialog(CWnd* pParent = nullptr);
    ~CAUTemplateDialog() override;

    bool m_bMakeOS106 = false;
    bool m_bMakeOS107 = false;
    bool m_bBlankFX = false;
    bool m_bVolumeMuteFX = false;
    bool m_bGUIFX = false;
    bool m_bAddUIHelper = false;
    bool m_bSynth = false;
    CString m_sBlankFXName;
    CString m_sVolumeMuteFXName;
    CString m_sGUIName;
    CString m_sCompanyName;
    CString m_sCompanyCode;
    CString m_sPlugInCode;
    CString m_sTemplatesFolder;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The members into the controls (the synth button excepted), then the
    // validation line.
    void dataToControls();
    // The controls into the members.
    void controlsToData();
    // "auval -v aufx" ("aumu" for an instrument), the plug-in code and the
    // company code, separated by single blanks.
    void updateAuvalText();
    // The members from the controls, then which controls show.
    void updateControls();
    // The checks of OK, in order; the first that fails shows its message.
    bool validateInput();

protected:
    void OnOSClicked();
    void OnBlankClicked();
    void OnVolumeMuteClicked();
    void OnGUIClicked();
    void OnCodeChanged();
    void OnBnClickedBrowse();
    void OnRButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // A kind chosen: its name edit gets the focus with nothing selected.
    void kindChosen(int nameId);
    // The focus in the edit, its selection removed.
    void focusUnselected(int id);
    // Every control under the fixed rows where the layout puts it, less the
    // free stretches above it that are taller than the dialog's margin; the
    // client area as tall as what then shows.
    void closeEmptyBands();

    struct Placement {
        CWnd* pControl;
        CRect rect;   // in the layout, client coordinates
        bool bFixed;  // the boxes and kinds at the top
    };
    std::vector<Placement> m_Layout;
    CSize m_LayoutClientSize;
};

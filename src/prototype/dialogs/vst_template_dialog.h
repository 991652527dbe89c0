// CVSTTemplateDialog: "VST2 and VST3 FX/Synth Template Generator", where the
// template generator asks for the kind of template and plug-in, the
// class/project name, the 4-character plug-in code and the two folders the
// templates go to. The caller sets the two folders before DoModal and reads
// every member after IDOK; the dialog does not store the folders anywhere.
// OK wants a class/project name that is a C++ identifier (it names the
// templates' classes, files and folders) and a code of exactly 4 characters.
// The members change only when OK passes its checks: Cancel leaves them as
// the caller set them, folders browsed to included.
//
// The "Add CUIControlList UI Helper" box is hidden until the user double
// clicks the right mouse button on a free spot of the dialog.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CVSTTemplateDialog : public CDialog {
public:
    enum { IDD = 568 };

    explicit CVSTTemplateDialog(CWnd* pParent = nullptr);
    ~CVSTTemplateDialog() override;

    bool m_bBlankFX = true;
    bool m_bUIControlList = false;
    bool m_bVolumeMuteFX = false;
    CString m_sClassName;
    CString m_sPlugInCode;
    bool m_bSynth = false;
    CString m_sVST2TemplatesFolder;
    CString m_sVST3TemplatesFolder;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnChoiceClicked();
    void OnBrowseVST2();
    void OnBrowseVST3();

    DECLARE_MESSAGE_MAP()

private:
    // The focus in the name field, nothing selected.
    void focusName();
    // A folder browser started at the folder the edit shows; a chosen folder
    // replaces it there.
    void browse(int editId, const char* title);
};

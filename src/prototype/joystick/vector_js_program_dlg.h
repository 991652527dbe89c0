// CVectorJSProgramDlg: "Vector Joystick Program" (dialog 257), the modeless,
// resizable table of a vector joystick program: 16 steps, each with the four
// levels A..D, the glide time to the next step and the puck's X and Y
// (hidden columns). The program array is 112 floats, variable-major: the
// value of variable v at step s is at v * 16 + s (A, B, C, D, time, X, Y).
//
// The owner (the prototype view or the template GUI) sets the array's owner
// (the loaded plug-in, or the project when none is loaded) and itself, then
// calls setupGrid and loadTable and shows the dialog. While it shows, the
// owner writes its joystick's values into the selected row; a click on a
// row that holds a step moves the owner's joystick there. OK stores the
// table back; OK and Cancel hide the dialog and tell the owner.
#pragma once

#include "controls/grid_ctrl.h"
#include "platform/kits/dynamic_dialog.h"

class CDSPProject;
class CPlugIn;

// What the dialog asks of its owner beside the owner's window.
class CJoystickProgramOwner {
public:
    virtual ~CJoystickProgramOwner() = default;
    // The joystick of a group (-1: the owner's only one) shows a step: the
    // levels A, B, C, D and the position X, Y; its mix text follows.
    virtual void showJoystickStep(int nJoystickGroup, const float (&values)[6]) = 0;
    // The dialog closed through OK or Cancel.
    virtual void onJoystickProgramClosed(int nJoystickGroup) = 0;
    // OK stored a project's program: the plug-in source takes it and the
    // project is saved.
    virtual void onProjectProgramStored() {}
};

class CVectorJSProgramDlg : public cdxCDynamicDialog {
    DECLARE_DYNAMIC(CVectorJSProgramDlg)
public:
    enum { IDD = 257 };
    static constexpr int kSteps = 16;
    static constexpr int kVariables = 7;
    static constexpr int kTimeVariable = 4;
    // Sent to the prototype view when the dialog closes (wParam, lParam 0).
    static constexpr UINT kMsgProgramClosed = 4032;

    CVectorJSProgramDlg();
    ~CVectorJSProgramDlg() override;

    CGridCtrl m_Grid;
    CDSPProject* m_pProject = nullptr;
    CPlugIn* m_pPlugIn = nullptr;
    int m_nJoystickGroup = -1;
    bool m_bTemplateOwner = false;
    CWnd* m_pOwner = nullptr;
    CJoystickProgramOwner* m_pOwnerServices = nullptr;
    int m_nMode = 0;

    void setupGrid();
    void loadTable();
    void storeTable();
    // The owner's joystick moved: its six values into the selected row.
    void setSelectedRowMix(float fA, float fB, float fC, float fD, float fX, float fY);
    int countSteps() const;
    // The program array the table edits: the project's, else the plug-in's.
    float* programArray() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClearRow();
    void OnClearTable();
    void OnSize(UINT nType, int cx, int cy);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The grid's row click (6016) and finished edit (6006), then the base.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void showStepCount();
    void clearRow(int row);
    void onRowClicked();
    void close();
    int selectedRow() const;
    float cellValue(int row, int column) const;
};

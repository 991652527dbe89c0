// CJoystickMIDISetupDlg: "Vector Joystick MIDI Setup" (dialog 258), the
// modeless dialog where the user gives each axis of the vector joystick the
// MIDI message it follows: MIDI on or off, channel, message type and
// controller, edited in a grid per axis or learnt from the next MIDI
// messages that arrive. It edits the four MIDI fields of the project's two
// joystick records in place.
//
// The owner (the prototype view) creates it once and keeps it: before each
// showing it points m_pMIDIControlX/Y at the project's records and calls
// fillPropertyLists, which also takes the copies that Cancel brings back.
// OK and Cancel tell the owner (messages 2078 and 2079), which hides the
// dialog.
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "controls/grid_ctrl.h"
#include "platform/collections_list.h"
#include "platform/ui/dialog.h"

class CJoystickMIDISetupDlg : public CDialog {
public:
    enum { IDD = 258 };
    // Sent (not posted) to the owner, both parameters 0.
    static constexpr UINT kMsgSetupOK = 2078;
    static constexpr UINT kMsgSetupCancel = 2079;
    enum Row { kMIDIControlRow, kChannelRow, kTypeRow, kControllerRow, kRowCount };

    CJoystickMIDISetupDlg();
    ~CJoystickMIDISetupDlg() override;

    CGridCtrl m_GridX;
    // The grid edit boxes put the caret after the text (true) or select it.
    bool m_bEditAppend = false;
    CGridCtrl m_GridY;
    // The project's joystick records; every edit and learnt message goes
    // straight into them.
    CUICtrl* m_pMIDIControlX = nullptr;
    CUICtrl* m_pMIDIControlY = nullptr;
    // What Cancel brings back: the dialog's own copies of the records as
    // they were when the dialog was filled for showing.
    CUICtrl* m_pRestoreControlX = nullptr;
    CUICtrl* m_pRestoreControlY = nullptr;
    // The controller names, line n of the name file naming controller n;
    // given by the owner, owned (and emptied) by the dialog.
    CStringList* m_pControllerNames = nullptr;
    CWnd* m_pOwner = nullptr;
    bool m_bLearningX = false;
    bool m_bLearningY = false;

    // Takes the copies to restore, then sets up and fills both grids.
    void fillPropertyLists();
    void setupGridX() { setupGrid(0); }
    void setupGridY() { setupGrid(1); }
    void fillGridX() { fillGrid(0); }
    void fillGridY() { fillGrid(1); }
    void readGridX() { readGrid(0); }
    void readGridY() { readGrid(1); }

    // A MIDI message the view received (channel 0-15, status without the
    // channel, first data byte): a learning axis with MIDI on takes it.
    void learnMIDIMessage(UINT uChannel, UINT uType, UINT uData1);
    // The records' project goes: learning ends, the dialog is hidden and
    // lets go of the records; an open dialog first puts back what it set
    // without its OK (a hidden one restores nothing: its OK stored it).
    void releaseRecords();
    bool hasRecords() const { return m_pMIDIControlX || m_pMIDIControlY; }

    void OnLearnMIDIX() { toggleLearning(0); }
    void OnLearnMIDIY() { toggleLearning(1); }
    // Learning stops, then the owner hears 2078.
    void OnOK() override;
    // Learning stops and the records take back the values they had when
    // the dialog was filled; then the owner hears 2079.
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Message 6006 from either grid reads both back; every message goes on.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    struct Axis {
        CGridCtrl& grid;
        CUICtrl*& pControl;
        bool& bLearning;
        int learnId;
        const char* learnText;
        int staticIds[3];
    };
    Axis axis(int n);
    void setupGrid(int n);
    void fillGrid(int n);
    void readGrid(int n);
    void showValues(int n);
    void enableLearnButton(int n);
    void toggleLearning(int n);
    void stopLearning();
    CString learnButtonText(int n) const;

    CUICtrl m_RestoreX;
    CUICtrl m_RestoreY;
};

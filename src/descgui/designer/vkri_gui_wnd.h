// CVkriGUIWnd: the designer's GUI host window (dialog 2446). The editor's
// frame draws the GUI being designed inside it. The designer view makes it
// with itself as parent, gives it its editor facade and itself, and seats
// it as a child right of its panel. It never ends like a dialog: Enter and
// Esc belong to the GUI being designed.
//
// It owns the designer's property dialog and runs the exchange with it:
// a right click in the frame posts an opening message (2026 ... 2094, wParam
// the click point, lParam the clicked view); the window fills the dialog's
// lists and record through the facade, places it beside the object and
// shows it. The dialog's apply, remove and save-as messages come back here
// and go to the facade, followed by a refresh from the plug-in and an undo
// snapshot. A left click in the frame (2025) hides the dialog.
#pragma once

#include "descgui/designer/lcd_item.h"
#include "descgui/runtime/property_records.h"
#include "platform/ui/dialog.h"

#include <memory>
#include <string>
#include <vector>

class CVSTGUIEditorProxy;
class CVSTKnobGroupEditor;
namespace VSTGUI {
class CView;
}

class CVkriGUIWnd : public CDialog {
public:
    enum { IDD = 2446 };
    // To the designer view when a user template was saved (wParam 0, lParam 0).
    static constexpr UINT kMsgUserTemplateSaved = 2024;
    // From the frame: a left click; hides the property dialog.
    static constexpr UINT kMsgHidePropertyDialog = 2025;
    // From the frame: a right click on a picture's container (kind 9).
    static constexpr UINT kMsgChooseUserImage = 2046;
    // From the property dialog: save the edited view container as a user template.
    static constexpr UINT kMsgSaveAsUserTemplate = 2079;
    // From the property dialog (posted) when it closes.
    static constexpr UINT kMsgPropertyDialogClosed = 2084;

    explicit CVkriGUIWnd(CWnd* pParent = nullptr);
    ~CVkriGUIWnd() override;

    void setEditor(CVSTGUIEditorProxy* pEditor) { m_pEditor = pEditor; }
    CVSTGUIEditorProxy* getEditor() const { return m_pEditor; }
    void setDesignerView(CWnd* pView) { m_pDesignerView = pView; }
    CWnd* getDesignerView() const { return m_pDesignerView; }

    // Tells the designer view that a user template was saved, so that its
    // user-template palette lists it.
    void notifyUserTemplateSaved();

    // The property dialog, made by OnInitDialog; null before.
    CVSTKnobGroupEditor* getPropertyDialog() const { return m_pPropertyDlg.get(); }
    // The LCD items the property dialog edits for an LCD template.
    const std::vector<CLcdItem>& getLcdItems() const { return m_LcdItems; }

    // ---- the exchange's steps (vkri_gui_wnd_open.cpp) ----
    // The property dialog's record back to its defaults.
    void resetPropertyRecords();
    // Reads the clicked object of an opening message into the record part of
    // its kind; false when the message opens nothing or the read fails.
    bool loadPropertiesForMessage(UINT message, VSTGUI::CView* view);
    // The full opening: lists, record, placement, shown.
    void openPropertyDialog(UINT message, WPARAM point, VSTGUI::CView* view);
    // Hides the dialog when it is visible and clears the frame's dialog-open flag.
    void hidePropertyDialog();

    // ---- texts of two numbers ----
    static bool parsePairText(const std::string& text, int& first, int& second);
    static CPoint pointFromText(const std::string& text);
    static CSize sizeFromText(const std::string& text);
    // Whether the point lies in the rectangle from the origin to origin +
    // size (right and bottom edges excluded); never when a text does not read.
    static bool isPointInRecord(const std::string& origin, const std::string& size, CPoint point);
    // The dialog's top for a dialog whose top and height are given: kept
    // while the dialog lies within the screen vertically, else centred on
    // `centreOn` (both screen rectangles).
    static int dialogTop(int top, int height, const CRect& screen, const CRect& centreOn);

    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the dialog's messages (vkri_gui_wnd_apply.cpp) ----
    // Applies the record part of an apply message to the view; false for any
    // other message.
    virtual bool applyRecord(UINT message, VSTGUI::CView* view);
    bool removeObject(UINT message, VSTGUI::CView* view);
    void saveAsUserTemplate(VSTGUI::CView* view);
    // The user-image chooser of a picture's container.
    void chooseUserImage(VSTGUI::CView* view);
    // The LCD items written into the plug-in's controls.
    virtual void writeLcdItems();

    CVSTGUIEditorProxy* m_pEditor = nullptr;
    CWnd* m_pDesignerView = nullptr;
    std::unique_ptr<CVSTKnobGroupEditor> m_pPropertyDlg;
    std::vector<CLcdItem> m_LcdItems;

private:
    void fillLists(UINT message);
    void placePropertyDialog(UINT message);
};

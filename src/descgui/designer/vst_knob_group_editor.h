// CVSTKnobGroupEditor (dialog 585): the designer's one modeless property
// dialog for every object placed on the GUI: the group templates (knob,
// slider, two-state switch, radio button, assignable button, meter, LCD and
// joystick groups, text labels) and the single controls and views. The GUI
// host window makes it once, hidden, and opens it for each object the user
// asks to customise:
//
//   hide it if shown (setEditDialogOpen false), resetRecord(), setKind(kind),
//   fill the lists below, read the object into m_Record, set the assignable
//   index (kind 4), narrow the tag list (LCD knobs), set the edited view and
//   the facade, adjustForKind(), place it (placeBeside), ShowWindow(SW_SHOW),
//   setEditDialogOpen true.
//
// Every change the user makes is saved into the record and sent to the GUI
// host window at once (SendMessage, wParam 0, lParam the edited view): the
// kind's apply message, its remove message, 2079 to save a view container as
// a user template; 2084 is posted when the dialog closes. "Save" only closes:
// the last edit was applied when its field lost the focus.
#pragma once

#include "descgui/designer/lcd_item.h"
#include "descgui/designer/property_dialog_kinds.h"
#include "descgui/runtime/property_records.h"
#include "platform/kits/color_picker_cb.h"
#include "platform/ui/dialog.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CVSTGUIEditorProxy;
namespace VSTGUI {
class CView;
}

class CVSTKnobGroupEditor : public CDialog {
public:
    enum { IDD = 585 };

    explicit CVSTKnobGroupEditor(CWnd* pParent = nullptr);
    ~CVSTKnobGroupEditor() override;

    // ---- what the GUI host window sets before each opening ----
    // Makes the dialog modeless and hidden with the GUI host window as parent
    // and as the receiver of its messages.
    BOOL createFor(CWnd* pGUIWnd);
    // The record back to its defaults: every text empty, the LCD knobs'
    // control tags "ALPHA_WHEEL" and "LCD_KNOB" and the alpha wheel's custom
    // view "AlphaWheelKnobView".
    void resetRecord();
    // The kind and the record's copy of it.
    void setKind(int kind);
    int getKind() const { return m_nKind; }
    // Lays the kind out (from the template's places, the rows the kind shows
    // stacked) and sizes the window to it at its remembered top-left corner;
    // called before the dialog is placed and shown.
    void adjustForKind();
    // Puts the dialog 6 pixels right of the object's screen rectangle, or 6
    // pixels left of it when it would pass the right edge of the screen area.
    void placeBeside(const CRect& objectOnScreen, const CRect& screenArea);

    CVSTGUIEditorProxy* m_pEditor = nullptr;
    // The bitmap names of the kind's types: first graphic, second graphic and
    // (the meters) the inverted ON and OFF graphics.
    std::vector<std::string> m_FirstGraphics;
    std::vector<std::string> m_SecondGraphics;
    std::vector<std::string> m_InvertedOnGraphics;
    std::vector<std::string> m_InvertedOffGraphics;
    // The record edited; its last field is a copy of the kind.
    descgui::TemplateRecord m_Record;
    // The container or control edited; lParam of every message sent.
    VSTGUI::CView* m_pEditedView = nullptr;
    // Receives the dialog's messages.
    CWnd* m_pGUIWnd = nullptr;
    // Kind 6: the LCD entries (owned by the GUI host window, rebuilt at every
    // opening of an LCD template; the count is in the first item). Null when
    // the plug-in has no controls.
    CLcdItem* m_pLcdItems = nullptr;
    // Control-tag names (the joystick's tag names for kind 7), the
    // description's font names, colour names and, index-aligned, their texts
    // ("#rrggbbaa").
    std::vector<std::string> m_ControlTagNames;
    std::vector<std::string> m_FontNames;
    std::vector<std::string> m_ColorNames;
    std::vector<std::string> m_ColorValues;

    // ---- the dialog's work ----
    // With save, first saveToRecord (stops when it refuses); then sends the
    // kind's apply message to the GUI host window.
    void applyEdits(bool save);
    // The fields of the kind into the record; false with nothing changed
    // while the dialog is not filled or not visible.
    bool saveToRecord();
    bool isFilled() const { return m_bFilled; }
    bool isInitialised() const { return m_bInitialised; }

    // The remove message of the kind, 0 for none.
    unsigned removeMessage() const;
    unsigned applyMessage() const;

    BOOL DestroyWindow() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void onSave();
    void onCancel();
    // The controls' notifications, by control id.
    void onEditLeft(UINT nID);
    void onButtonClicked(UINT nID);
    void onComboChanged(UINT nID);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnClose();

    // ---- layout (vst_knob_group_editor_layout.cpp) ----
    void rememberLayout();
    void layoutForKind();
    void restoreLayout();
    void placeBottomRows();
    // Stacks the shown rows of the columns and sizes the window to them.
    void stackColumns();
    void showControl(int id, bool show);
    void showControls(std::initializer_list<int> ids, bool show);
    bool isShown(int id) const;
    // The remembered (template) rectangle of a control; empty when unknown.
    CRect rememberedRect(int id) const;

    // ---- buttons ----
    void onRemove();
    void onSaveAs();
    void onSetupList();
    void setupLcdList();
    void setupViewsToSwitch();

    // ---- fields (vst_knob_group_editor_fields.cpp) ----
    void fill();
    void fillGraphicLists();
    void fillFontCombo(int id, const std::string& selected);
    int fillColorCombo(CColorPickerCB& combo, const std::string& selected);
    void fillBottomRows();
    void onGraphicChanged();
    void onSecondGraphicChanged();
    void onColorChanged(int index);
    void onFontChanged(int id);
    void onControlLinkChanged();
    void onEditLinkChanged();
    void loadRadioLabelsFromControl();
    void showSizeAgain();

    // The colour combo boxes 1850, 1851, 1852, 1865, 1878, 1930, 1932 and the
    // last index the user selected in each.
    static constexpr int kColorComboCount = 7;
    std::array<CColorPickerCB, kColorComboCount> m_ColorCombos;
    std::array<int, kColorComboCount> m_ColorSel{};

    // The template's rectangles (client coordinates) of every control, by
    // control id, the dialog's own window rectangle and what the window's
    // frame adds to its client area.
    std::vector<std::pair<int, CRect>> m_Remembered;
    CRect m_rectWindow;
    CSize m_FrameExtra;
    // The controls the kind shows (their own flag: the dialog may be hidden).
    std::vector<int> m_Shown;
    bool m_bInitialised = false;
    bool m_bFilled = false;
    int m_nKind = 0;

    DECLARE_MESSAGE_MAP()
};

// CVSTGUIDesignerView: the description GUI designer, the main window's
// second tab "GUI Rezizido" (form 2447). It edits the open project's
// "Velkari.uidesc" with the description editor in design mode: the editor
// draws into the GUI host window (CVkriGUIWnd), seated right of the view's
// left-hand panel, and is reached only through the view's editor facade.
//
// Every entry to the tab builds the host window, the editor, the control
// tags and the snapshot history anew; leaving closes the editor and
// destroys the host window and the help window, saving first unless Quit
// discarded the edits. The main frame makes the view at start-up and its
// window on the first switch to it.
//
// The view's work is spread over files of its own family:
// vstgui_designer_view.cpp (form, entry and leaving, messages, keys),
// vstgui_designer_view_open.cpp (opening the description, seating the host
// window) and vstgui_designer_view_save.cpp (saving, Update, Quit); the
// other parts of the designer add theirs beside them.
#pragma once

#include "app/tab_form_view.h"
#include "controls/grid_ctrl.h"
#include "controls/transparent_static.h"
#include "descgui/designer/vkri_gui_wnd.h"
#include "descgui/designer/vstgui_designer_help_dlg.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "platform/collections_array.h"
#include "platform/kits/color_picker_cb.h"
#include "platform/ui/image_list.h"
#include "platform/cstring.h"
#include "platform/ui/controls/tab_ctrl.h"

#include <memory>
#include <string>
#include <vector>

class CDataExchange;
class CDesignerView;
class CDSPProject;
class CPlugIn;

class CVSTGUIDesignerView : public CTabFormView {
    DECLARE_DYNCREATE(CVSTGUIDesignerView)
public:
    // Private messages of the view.
    static constexpr UINT kMsgUserTemplateSaved = 2024;  // from the GUI host window
    static constexpr UINT kMsgPlaceGuiWindow = 2047;     // from the main frame, after entering the tab
    static constexpr UINT kMsgPaletteDoubleClick = 2105; // from the palette grid
    static constexpr UINT kMsgSaveDescription = 3024;    // wParam kSaveAndClose on program exit
    static constexpr WPARAM kSaveAndClose = 0x7FFF;
    // What a save attempt came to (Update reports it).
    enum SaveFailure : unsigned {
        kSaveOK = 0,
        kDescriptionNotSaved = 1,
        kCodeNotSynchronized = 2,
        kProjectNotSaved = 4,
        // No failure: the IDE builds or closes, and the plug-in code follows
        // the saved project once it is free.
        kCodeWaitsForIDE = 8,
    };

    CVSTGUIDesignerView();
    ~CVSTGUIDesignerView() override;

    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Entering the tab (every entry).
    void OnInitialUpdate() override;
    // Called directly by the main frame: (false, SW_PARENTCLOSING) when the
    // tab is left, (true, SW_PARENTOPENING) after it was entered.
    void OnShowWindow(BOOL bShow, UINT nStatus);
    UINT OnGetDlgCode();

    // ---- operations the other parts of the designer run ----
    // The start-up: the plug-in chosen, the host window made, the
    // description opened in design mode, the control tags bound.
    void openDesigner();
    // Restyles the host window as a child and seats it right of the panel,
    // at the largest GUI size (Auto) or the typed one.
    void placeGuiWindow();
    // Saves the description to its own path; false when that failed.
    bool saveDescription();

    // ---- state ----
    CVSTGUIEditorProxy& getEditor() { return m_Editor; }
    CVkriGUIWnd* getGUIWnd() const { return m_pGUIWnd.get(); }
    CPlugIn* getPlugIn() const { return m_pPlugIn; }
    CVSTDesignerHelpDlg& getHelpDlg() { return m_HelpDlg; }
    const CString& getTemplateName() const { return m_sTemplateName; }
    const CString& getCacheFolder() const { return m_sCacheFolder; }
    const CRect& getMaxGuiRect() const { return m_rectMaxGui; }
    bool isDiscardingEdits() const { return m_bDiscardEdits; }
    int getPaletteTab() const { return m_nPaletteTab; }
    // What the last message 3024 came to (a SaveFailure mask).
    unsigned getLastSaveFailures() const { return m_uLastSaveFailures; }
    // What Update tells the user of a SaveFailure mask.
    static CString saveReport(unsigned failures);
    // The help texts of the buttons and of the options.
    static CString controlsHelpText();
    static CString optionsHelpText();

    // ---- buttons and messages of this part ----
    void onUpdate();
    void onQuit();
    void onHelp();
    void onLoadResourceDescription();

    // ---- undo and redo (vstgui_designer_view_undo.cpp) ----
    // Buttons 1952 and 1953: the snapshot before (after) the shown one
    // restored, the settings panel and the host window brought in line.
    void OnBnClickedUndo();
    void OnBnClickedRedo();

    // ---- the settings panel (vstgui_designer_view_settings.cpp) ----
    // Loads every control of the panel from the description.
    void refreshSettingsControls();
    // The typed GUI size (clamped to the largest) stored and the host
    // window seated; with Auto only the seating.
    void applyTypedGuiSize();
    // "#rrggbb..." as a colour value (0x00BBGGRR); the rest is ignored.
    static COLORREF parseColorValue(const char* text);
    // The knob modes and grid colours the two lists offer, in list order.
    static const char* const* knobModeNames(int* count);
    static const char* const* gridColorNames(int* count);
    // The largest grid size taken without asking.
    static constexpr int kLargestUnaskedGridSize = 50;

    void OnBnClickedAuto();
    void OnBnClickedAutosizeKnobs();
    void OnBnClickedShowGrid();
    void OnBnClickedShowEscCoords();
    void OnEnKillfocusGridSize();
    void OnEnKillfocusGuiSize();
    void OnCbnSelchangeGridColor();
    void OnCbnSelchangeKnobMode();
    void OnCbnSelchangeBackgroundImage();
    void OnCbnSelchangeBackgroundColor();
    void OnCbnSelchangeLabelColor();
    void OnBnClickedClearAll();
    void OnDeltaposTemplateSpin(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBnClickedLockVCs();
    void OnBnClickedLockViewContainers();

    // ---- the palette (vstgui_designer_view_palette*.cpp) ----
    // The palette's tabs, in order.
    enum PaletteTab : int {
        kPaletteTemplates = 0,
        kPaletteObjects = 1,
        kPaletteUserTemplates = 2,
        kPalettePngs = 3,
        kPaletteFonts = 4,
    };
    // The fixed rows of the Templates and Objects tabs.
    static constexpr int kFixedPaletteRows = 16;
    // Where the drag image hangs from the pointer.
    static constexpr int kDragHotSpotX = 40;
    static constexpr int kDragHotSpotY = 10;
    // The refusals of the LCD control's row.
    static constexpr const char* kLcdOffScreenText = "You may only place the LCD Control on the GUI's Main View";
    static constexpr const char* kSecondLcdText = "Only one LCD Control allowed per GUI";
    // The help text of a tab (label 1944 and the help window); "" for none.
    static CString paletteHelpText(int tab);
    // Tab 1047 changed: the grid rebuilt for the tab now selected.
    void OnTcnSelchangePaletteTabs(NMHDR* pNMHDR, LRESULT* pResult);
    // A row of grid 1115 dragged: its object made and the drag image shown.
    void OnLvnBegindragPalette(NMHDR* pNMHDR, LRESULT* pResult);
    // A column heading clicked: handled, nothing else.
    void OnLvnColumnclickPalette(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The loaded plug-in module's PNG resource names into m_PluginPngNames
    // (left as they were while no module is loaded).
    void collectPluginPngResources();
    // Whether column 0 of some palette row is exactly this text.
    bool isPaletteNameListed(const CString& text) const;
    // The grid built for a tab: its columns, its rows, its help text, the
    // help window and the buttons below it.
    void buildPaletteTab(int tab);
    // The plug-in the palette's plug-in rows take (openDesigner chooses it;
    // null: none, and those rows place nothing).
    void setPlugIn(CPlugIn* pPlugIn) { m_pPlugIn = pPlugIn; }
    CGridCtrl& getPaletteGrid() { return m_PaletteGrid; }
    const CStringArray& getPluginPngNames() const { return m_PluginPngNames; }
    bool isPaletteDragStarted() const { return m_bDragStarted; }
    bool hasPaletteDragImage() const { return m_pDragImage != nullptr; }
    // The running palette drag has reached the GUI: the frame shows its
    // object under the pointer until the button comes up.
    bool isPaletteDragInGUI() const { return m_bDragInGUI; }
    // What a dragged assignable-button group and joystick group are given.
    descgui::AssignButtonDescription paletteAssignButtons() const;
    descgui::JoystickDropLimits paletteJoystickLimits() const;

    // ---- the palette's row actions (vstgui_designer_view_palette_actions.cpp) ----
    // What the row actions tell the user.
    static constexpr const char* kSelectRowText = "Please select a row.";
    static constexpr const char* kAreYouSureText = "Are you sure?";
    static constexpr const char* kPngUpdatedText = "PNG File Attributes updated.";
    static constexpr const char* kPngNotUpdatedText = "Error updating PNG File Attributes!";
    static constexpr const char* kTemplateNameTakenText = "This template name already exists. Choose another name.";
    // Buttons 1966 ("New"), 1967 ("Rename", or "Edit" on PNGs and Fonts) and 1968 ("Delete").
    void OnBnClickedNew();
    void OnBnClickedRename();
    void OnBnClickedDelete();
    // Right click on the grid: the User Tmplts tab's menu (591) at the point.
    void OnNMRClickPalette(NMHDR* pNMHDR, LRESULT* pResult);
    // The row's own edit (double click, and "Edit"): the PNG dialog, the
    // font dialog, or the rename of a user template.
    void editSelectedRow();
    void renameSelectedUserTemplate();
    void deleteSelectedUserTemplate();
    void deleteSelectedFont();

protected:
    // The prototype view that holds the open project and the current
    // module; null when there is none.
    virtual CDesignerView* findDesignerView() const;
    CDSPProject* findProject() const;
    // The plug-in the GUI binds: the current module's, or the project's own
    // record (taking the project's button captions and latch flags).
    CPlugIn* choosePlugIn(CDesignerView* pView, CDSPProject* pProject);
    // Message 3024: save, copy the plug-in's words into the project, then
    // close (program exit) or hand the controls' LCD marks to the project,
    // regenerate the code and save the project. The SaveFailure mask.
    unsigned saveAndHandOver(bool bClosing);
    // Closes the editor and destroys the host window.
    void closeDesigner();
    // The project's knob mode and LCD flag as its file last got them from
    // this view (or as they were on entry).
    void rememberSavedProjectWords(const CDSPProject& project);
    // The help window takes the palette tab's help and the two fixed texts.
    void refreshHelpTexts();
    // Enter in a size field: the typed GUI size applied, the focus moved on.
    bool advanceFromSizeField(int nFocusID);
    // The user-template palette after a template was saved (message 2024).
    void onUserTemplateSaved();
    // Undo (redo false) or Redo; nothing without a project or host window.
    void restoreSnapshot(bool redo);

    // ---- members, in their order ----
    CTransparentStatic m_TemplateLabel;
    CString m_sTemplateName;
    CString m_sCacheFolder;
    CVSTDesignerHelpDlg m_HelpDlg;
    bool m_bDiscardEdits = false;
    CString m_sControlsHelp;
    CString m_sOptionsHelp;
    CTabCtrl m_PaletteTabs;
    CRect m_rectMaxGui;
    std::unique_ptr<CVkriGUIWnd> m_pGUIWnd;
    CVSTGUIEditorProxy m_Editor;
    CPlugIn* m_pPlugIn = nullptr;
    // The two colour lists: each entry a name with its colour's swatch.
    CColorPickerCB m_BackgroundColorCombo;
    CColorPickerCB m_LabelColorCombo;
    CGridCtrl m_PaletteGrid;
    int m_nPaletteTab = 0;
    CStringArray m_PluginPngNames;
    int m_nBackgroundColorSel = 0;
    int m_nLabelColorSel = 0;
    bool m_bDragStarted = false;
    std::unique_ptr<CImageList> m_pDragImage;
    bool m_bDragInGUI = false;

    // ---- the settings panel's own helpers ----
    void fillBackgroundImageList();
    // Resets the list to the system's colours, adds the description's (each
    // name once) and selects the named entry; its index (-1 when none).
    int fillColorList(CColorPickerCB& combo, const char* selected);
    // A choice in a colour list ("- Add New Color -" asks for one); the
    // chosen colour is set on the frame (background) or as the labels' default.
    void onColorChosen(CColorPickerCB& combo, int& remembered, bool background);
    // The typed width and height, each cut to the largest GUI size (the
    // fields then show the cut value).
    void readClampedGuiSize(int& width, int& height);

    // ---- the palette's own helpers ----
    // Columns of a tab and the grid's read-only set-up.
    void setupPaletteColumns(int tab);
    void fillFixedPaletteRows(int tab);
    void fillUserTemplateList();
    void fillPngList();
    void fillFontList();
    // A PNG row (the name in lower case) unless one of that text is listed.
    bool appendPngRow(const CString& name, const CString& location, const CString& type);
    CString pluginDisplayName() const;
    void showPaletteButtons(int tab);
    // The object a dragged row makes; false when the row's rules refuse it
    // (no drag image then).
    bool createFromPaletteRow(int row);
    // The drag image left, ended and deleted.
    void endPaletteDragImage();
    // A running palette drag ends where it is (over the GUI its object is
    // dropped there, elsewhere it is given up) and the view lets the mouse go.
    void endPaletteDrag(CPoint screen);

    // ---- the row actions' own helpers ----
    // The first selected row; -1 (after "Please select a row.") when none.
    int selectedPaletteRow();
    // Column 0 of every row but one (-1: of every row).
    std::vector<CString> paletteNamesExcept(int row) const;
    // The PNG dialog for a bitmap row, its results written back.
    void editBitmapRow(int row);
    // The font dialog for a font row, its results written back.
    void editFontRow(int row);

    // The description file as this visit opened it, or as Update last saved
    // it: what Quit puts back.
    void keepOpenedDescription(const CDSPProject& project);
    void putBackOpenedDescription();
    CString m_sOpenedDescriptionPath;
    std::string m_sOpenedDescription;
    bool m_bHaveOpenedDescription = false;

    unsigned m_uLastSaveFailures = kSaveOK;
    UINT m_uSavedKnobMode = 0;
    UINT m_uSavedLcdFlag = 0;

    DECLARE_MESSAGE_MAP()
};

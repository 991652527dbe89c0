// CGUIDesignerForm: the main window's template GUI tab. Its left column
// holds the GUI-wide settings (background, text colour, font, the two enable
// switches), the commands and a palette with one sample of each kind of
// group; right of it a live template dialog shows the open project's
// template GUI in design mode. Dragging a sample onto the template places a
// group of that kind there. "Update Code" stores the template's used size,
// synchronises the plug-in source with the project and saves it.
#pragma once

#include "app/tab_form_view.h"
#include "controls/control_owner.h"

#include <map>
#include <memory>

class CDesignerView;
class CDSPProject;
class CLCDGUILeftJOneByOneFourtyKnobs;
class CGUICentralServices;
struct CGUIDesignerPalette;

class CGUIDesignerForm : public CTabFormView, public CControlOwner {
    DECLARE_DYNCREATE(CGUIDesignerForm)
public:
    // The type number of this template GUI in a plug-in record.
    static constexpr int kTemplateGUIType = 68;
    // Private messages.
    static constexpr UINT kMsgColourChosen = 2028;
    static constexpr UINT kMsgFrameMoved = 2047;
    static constexpr UINT kMsgPlacementDone = 2086;
    static constexpr UINT kMsgSyncAndSave = 3024;
    static constexpr UINT kMsgSlotsPruned = 3025;
    // The title of its tab, told apart from the description GUI designer's.
    static constexpr const char* kTabTitle = "GUI Template";
    // What "Update Code" says when the IDE builds or closes: the project is
    // saved and its code follows once the IDE is free.
    static constexpr const char* kCodeWaitsForIDEText =
        "The IDE is busy: the Plug-In GUI Code is updated as soon as it is free.";
    // What it says when the synchronisation failed (the IDE's save not
    // proven): the change stays owed to the next Rebuild.
    static constexpr const char* kCodeNotUpdatedText =
        "The Plug-In GUI Code could not be updated (the status window says why): the next Rebuild writes it first.";

    CGUIDesignerForm();
    ~CGUIDesignerForm() override;

    void OnInitialUpdate() override;
    void onTabLeaving() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);

    void onUpdateCode();
    void onRebuild();
    void onBackgroundChanged();
    void onBackgroundDropDown();
    void onEnableInVST();
    void onEnableTemplate();
    void onClearAll();
    void onSetFont();

    CDSPProject* getProject() const { return m_pProject; }
    CLCDGUILeftJOneByOneFourtyKnobs* getTemplateDialog() const { return m_pTemplate; }
    CGUICentralServices* getServices() const { return m_pServices; }
    int getGUIType() const { return m_nGUIType; }

    // -- Palette (gui_designer_palette.cpp) -----------------------------------
    // The palette knob or slider reports its press, moves and release in its
    // own client coordinates.
    void beginPaletteDrag(UINT nFlags, int x, int y, cqzVMRotaryFaderCtrl* pKnob, int nSender) override;
    void onMouseMoveKnob(UINT nFlags, int x, int y, cqzVMRotaryFaderCtrl* pKnob, int nSender) override;
    void endPaletteDrag(UINT nFlags, int x, int y, cqzVMRotaryFaderCtrl* pKnob) override;
    // The form's own mouse (client coordinates): drags of the LCD, label,
    // joystick and meter samples, and every drag image following the mouse.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseLeave();
    // Some palette drag runs.
    bool isPaletteDragging() const;
    CGUIDesignerPalette* palette() const { return m_pPalette.get(); }

    // Palette drag state.
    CPoint m_LastMousePoint;
    bool m_bKnobDrag = false;
    bool m_bSliderDrag = false;
    bool m_bKnobMoved = false;
    bool m_bLcdDrag = false;
    bool m_bAssignDrag = false;
    bool m_bSwitchDrag = false;
    bool m_bRadioDrag = false;
    bool m_bMeterDrag = false;
    bool m_bJoystickDrag = false;
    bool m_bLabelDrag = false;

protected:
    // The prototype view, which holds the project and the code services.
    virtual CDesignerView* findDesignerView() const;
    // The plug-in source follows the project, and the project is saved.
    virtual void synchronizeAndSave();
    void storeUsedSize();
    void fillBackgrounds();
    void destroyTemplate();
    // The template right of the settings column, level with the form's top.
    void seatTemplate();
    void repaintTemplate();

    // Palette (gui_designer_palette.cpp).
    void DoDataExchange(CDataExchange* pDX) override;
    // The one-time set-up of the samples; false when a meter sample could
    // not be made.
    bool setUpPalette();
    void onPlacementDone(LPARAM lParam);
    // A design-marked palette button reports a press, release or move.
    bool onPaletteButton(UINT message, HWND hButton, LPARAM lParam);
    // A drag image: shown from its home place, moved, put back and hidden.
    void beginImageDrag(int nImageID);
    void moveImage(int nImageID, CSize delta);
    void putImageBack(int nImageID, bool bHide = true);
    // Every running drag ends, each with its kind's end operation.
    void endPaletteDrags(bool bLabelLast);
    void paintPaletteMeter();

    CDSPProject* m_pProject = nullptr;
    CLCDGUILeftJOneByOneFourtyKnobs* m_pTemplate = nullptr;
    CGUICentralServices* m_pServices = nullptr;
    int m_nGUIType = -1;
    bool m_bBackgroundsLoaded = false;
    bool m_bPaletteInitialised = false;
    std::unique_ptr<CGUIDesignerPalette> m_pPalette;
    std::map<int, CRect> m_HomeRects;
    CPoint m_ptMeterCopyOffset;

    DECLARE_MESSAGE_MAP()
};

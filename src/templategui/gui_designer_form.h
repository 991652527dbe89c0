// CGUIDesignerForm: the main window's template GUI tab. Its left column
// holds the GUI-wide settings (background, the two enable switches) and the
// commands; right of it a live template dialog shows the open project's
// template GUI in design mode. "Update Code" stores the template's used
// size, synchronises the plug-in source with the project and saves it.
#pragma once

#include "app/tab_form_view.h"

class CDesignerView;
class CDSPProject;
class CLCDGUILeftJOneByOneFourtyKnobs;
class CGUICentralServices;

class CGUIDesignerForm : public CTabFormView {
    DECLARE_DYNCREATE(CGUIDesignerForm)
public:
    // The type number of this template GUI in a plug-in record.
    static constexpr int kTemplateGUIType = 68;
    // Private messages.
    static constexpr UINT kMsgFrameMoved = 2047;
    static constexpr UINT kMsgPlacementDone = 2086;
    static constexpr UINT kMsgSyncAndSave = 3024;
    static constexpr UINT kMsgSlotsPruned = 3025;
    // The title of its tab, told apart from the description GUI designer's.
    static constexpr const char* kTabTitle = "GUI Template";

    CGUIDesignerForm();
    ~CGUIDesignerForm() override;

    void OnInitialUpdate() override;
    void onTabLeaving() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);

    void onUpdateCode();
    void onRebuild();
    void onBackgroundChanged();
    void onEnableInVST();
    void onEnableTemplate();

    CDSPProject* getProject() const { return m_pProject; }
    CLCDGUILeftJOneByOneFourtyKnobs* getTemplateDialog() const { return m_pTemplate; }
    CGUICentralServices* getServices() const { return m_pServices; }
    int getGUIType() const { return m_nGUIType; }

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

    CDSPProject* m_pProject = nullptr;
    CLCDGUILeftJOneByOneFourtyKnobs* m_pTemplate = nullptr;
    CGUICentralServices* m_pServices = nullptr;
    int m_nGUIType = -1;
    bool m_bBackgroundsLoaded = false;

    DECLARE_MESSAGE_MAP()
};

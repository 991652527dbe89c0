// CTabFormView: the base of every view that can be a tab of the main frame.
// It carries the tab's title and three hooks that the frame and the document
// call: a module was attached to the document, the view is about to stop
// being the active tab, the view has just become the active tab.
#pragma once

#include "platform/kits/dynamic_form_view.h"

class CDSPFilter;

class CTabFormView : public cdxCDynamicFormView {
    DECLARE_DYNCREATE(CTabFormView)
public:
    CTabFormView();
    explicit CTabFormView(UINT nIDTemplate);

    // The document attached a module (NULL: none) and the view should bind to it.
    virtual void attachModule(CDSPFilter* pModule);
    // The view is about to stop being the active tab.
    virtual void onTabLeaving();
    // The view has just become the active tab.
    virtual void onTabShown();

    CString getTabTitle() const { return m_strTabTitle; }

protected:
    CString m_strTabTitle;
};

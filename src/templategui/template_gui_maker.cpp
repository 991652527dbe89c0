#include "templategui/template_gui_maker.h"

#include "templategui/lcd_gui_template.h"

CDialog* CTemplateGUIMaker::makeTemplateGUI(CPlugIn* pPlugIn, IPlugInCalls* pCalls, int nSetting, HWND hOpener,
                                            CCustomGUIServices** ppServices)
{
    if (ppServices)
        *ppServices = nullptr;
    auto* dialog = new CLCDGUILeftJOneByOneFourtyKnobs(nullptr);
    if (!dialog->Create(CLCDGUILeftJOneByOneFourtyKnobs::IDD, nullptr)) {
        delete dialog;
        return nullptr;
    }
    dialog->ShowWindow(SW_HIDE);
    dialog->m_bDesignMode = false;
    dialog->m_hMessageTarget = hOpener;
    dialog->m_pPlugInCalls = pCalls;
    dialog->initGUI(pPlugIn, nullptr, nSetting);
    if (ppServices)
        *ppServices = dialog;
    return dialog;
}

namespace velkari::templategui {

void installTemplateGUIMaker()
{
    static CTemplateGUIMaker maker;
    CCustomGUILink::setMaker(&maker);
}

}  // namespace velkari::templategui

// The maker through which the prototype view's custom-GUI link builds the
// fixed-layout template GUI over a loaded plug-in.
#pragma once

#include "prototype/view/custom_gui_link.h"

class CTemplateGUIMaker : public CCustomGUIMaker {
public:
    CDialog* makeTemplateGUI(CPlugIn* pPlugIn, IPlugInCalls* pCalls, int nSetting, HWND hOpener,
                             CCustomGUIServices** ppServices) override;
};

namespace velkari::templategui {
// Installs the one maker of the program (harmless twice).
void installTemplateGUIMaker();
}  // namespace velkari::templategui

// CDesignerView: the rack's value text and scaling.
#include "audio/plugin/pluginconstants.h"
#include "prototype/rack/control_value_text.h"
#include "prototype/view/designer_view.h"

CString CDesignerView::formatControlValue(CUICtrl* pCtrl)
{
    return pCtrl ? velkari::rack::formatControlValue(*pCtrl) : CString("unknwn");
}

void CDesignerView::setControlValueFromPosition(CUICtrl* pCtrl, float fFraction)
{
    if (pCtrl)
        velkari::rack::setControlValueFromPosition(*pCtrl, fFraction);
}

float CDesignerView::normalizedToControlValue(float fLo, float fHi, float fFraction, UINT uDataType,
                                              const CString& sEnumeratedList, bool bLogTaper, bool bExpTaper)
{
    return velkari::rack::normalizedToControlValue(fLo, fHi, fFraction, uDataType, sEnumeratedList, bLogTaper,
                                                   bExpTaper);
}

// CDesignerView: the rack's id tables, meters by control id, and the
// look-ups of the rack's bindings and of the attached plug-in's controls.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "prototype/rack/rack_ids.h"

namespace rack = velkari::rack;

int CDesignerView::slotSliderId(UINT slot) const { return rack::slotSliderId(slot); }
int CDesignerView::slotEditId(UINT slot) const { return rack::slotEditId(slot); }
int CDesignerView::slotUnitsId(UINT slot) const { return rack::slotUnitsId(slot); }
int CDesignerView::slotNameId(UINT slotOrBank) const { return rack::slotNameId(slotOrBank); }
int CDesignerView::slotFrameId(UINT slotOrBank) const { return rack::slotFrameId(slotOrBank); }
int CDesignerView::slotLabelId(UINT slotOrBank) const { return rack::slotLabelId(slotOrBank); }
int CDesignerView::radioSwitchButtonId(UINT buttonIndex) const { return rack::radioSwitchButtonId(buttonIndex); }

CLEDMeter* CDesignerView::meterForControlId(UINT controlId)
{
    const int index = rack::meterIndexFromControlId(controlId);
    return index < 0 ? nullptr : &m_ControlMeter[index];
}

void CDesignerView::deleteRackBindings()
{
    m_SliderBindings.deleteAll();
    m_CoeffBindings.deleteAll();
    m_RadioBindings.deleteAll();
}

CUIControlList* CDesignerView::getPlugInControlList() const
{
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    return pPlugIn ? &pPlugIn->m_UIControlList : nullptr;
}

CUICtrl* CDesignerView::findPlugInControlById(UINT controlId) const
{
    const CUIControlList* pList = getPlugInControlList();
    if (!pList)
        return nullptr;
    for (int n = 0; CUICtrl* pControl = pList->getAt(n); ++n)
        if (pControl->uControlId == controlId)
            return pControl;
    return nullptr;
}

namespace {

template <typename Match>
CDSPSliderCtrl* findBinding(const cqzTypedPtrList<CObList, CDSPSliderCtrl*>& list, Match match)
{
    const int count = static_cast<int>(list.GetCount());
    for (int i = 0; i < count; ++i)
        if (CDSPSliderCtrl* pBinding = list.getAt(i); pBinding && match(*pBinding))
            return pBinding;
    return nullptr;
}

}  // namespace

CDSPSliderCtrl* CDesignerView::findVertSliderByEditId(int nEditId) const
{
    return findBinding(m_SliderBindings, [nEditId](const CDSPSliderCtrl& b) { return b.m_nEditId == nEditId; });
}

CDSPSliderCtrl* CDesignerView::findHorzSliderByEditId(int nEditId) const
{
    return findBinding(m_HorzSliderBindings, [nEditId](const CDSPSliderCtrl& b) { return b.m_nEditId == nEditId; });
}

CDSPSliderCtrl* CDesignerView::findSliderBindingByControlId(int nControlId) const
{
    return findBinding(m_SliderBindings, [nControlId](const CDSPSliderCtrl& b) {
        return b.m_pControl && static_cast<int>(b.m_pControl->m_uControlId) == nControlId;
    });
}

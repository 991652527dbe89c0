// The edit controller of the wrapped plug-in. Its parameters are made from a
// temporary plug-in object's control list: one parameter a control, its id
// the control's id, its title the control's name.
#include "VSTController.h"
#include "VkriPluginFactory.h"

#include "pluginterfaces/base/ibstream.h"
#include "vstgui/plugin-bindings/vst3editor.h"

namespace VkriWrap {

using namespace Steinberg;
using namespace Steinberg::Vst;

// The controller's class identifier stays the same from export to export.
FUID Controller::cid(0x4E9B2C71, 0x0A5D4F38, 0x93C6E1B2, 0x7D08A465);

tresult PLUGIN_API Controller::initialize(FUnknown* context)
{
	tresult result = EditController::initialize(context);
	if(result != kResultOk)
		return result;

	CPlugIn* pPlugIn = createVkriPlugIn();
	if(!pPlugIn)
		return kResultFalse;
	for(int i = 0; i < pPlugIn->m_UIControlList.count(); i++)
	{
		CUICtrl* pCtrl = pPlugIn->m_UIControlList.getAt(i);
		if(!pCtrl)
			continue;
		String128 title;
		Steinberg::UString(title, 128).fromAscii(pCtrl->cControlName ? pCtrl->cControlName : "");
		float fRange = pCtrl->fUserDisplayDataHiLimit - pCtrl->fUserDisplayDataLoLimit;
		ParamValue fDefault = fRange != 0.f ? (pCtrl->fInitUserFloatValue - pCtrl->fUserDisplayDataLoLimit) / fRange : 0.0;
		parameters.addParameter(title, 0, 0, fDefault, ParameterInfo::kCanAutomate, (ParamID)pCtrl->uControlId);
	}
	delete pPlugIn;
	return kResultOk;
}

IPlugView* PLUGIN_API Controller::createView(FIDString name)
{
	if(name && strcmp(name, ViewType::kEditor) == 0)
		return new VSTGUI::VST3Editor(this, "Editor", "Velkari.uidesc");
	return 0;
}

tresult PLUGIN_API Controller::setComponentState(IBStream* state)
{
	// the processor's state is one float a control in control-list order;
	// the host sends parameter values of its own after this call
	return state ? kResultOk : kResultFalse;
}

}  // namespace VkriWrap

// The edit-controller half of the wrapped plug-in: one normalised parameter
// for every control of the plug-in's control list, and the GUI description
// "Velkari.uidesc" as its editor.
#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace VkriWrap {

class Controller : public Steinberg::Vst::EditController
{
public:
	static Steinberg::FUnknown* createInstance(void*) { return (Steinberg::Vst::IEditController*)new Controller(); }
	static Steinberg::FUID cid;

	Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context);
	Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name);
	Steinberg::tresult PLUGIN_API setComponentState(Steinberg::IBStream* state);
};

}  // namespace VkriWrap

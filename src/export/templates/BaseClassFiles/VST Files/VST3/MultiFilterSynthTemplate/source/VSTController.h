// The edit controller of the MultiFilter plug-in: its parameters and its
// editor. Made by Velkari's template generator.
#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace MultiFilterPlugIn {

class Controller : public EditController
{
public:
	static FUnknown* createInstance(void*) { return (IEditController*)new Controller(); }
	static FUID cid;

	tresult PLUGIN_API initialize(FUnknown* context);

	// the editor that VSTGUI 4 draws from resources/Velkari.uidesc
	virtual IPlugView* PLUGIN_API createView(FIDString name);
};

}  // namespace MultiFilterPlugIn

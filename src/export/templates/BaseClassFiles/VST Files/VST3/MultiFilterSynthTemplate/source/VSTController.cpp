// The edit controller of the MultiFilter plug-in. Made by Velkari's
// template generator; this is your plug-in's own code from here on.
#include "VSTController.h"

#include "pluginterfaces/base/ustring.h"

#include <string.h>

namespace MultiFilterPlugIn {

// The class identifier of the controller (each template gets its own).
FUID Controller::cid(0x845207E6, 0xB5E24721, 0xA7B72D0E, 0x73E24C82);

tresult PLUGIN_API Controller::initialize(FUnknown* context)
{
	tresult result = EditController::initialize(context);
	if(result != kResultOk)
		return result;

	// --- VKRI 0x00AC
	// --- VKRI 0xAA22
	// the volume (0 to 1) and the mute switch, with the ids the processor reads
	enum { kVolumeId = 0, kMuteId = 1 };
	parameters.addParameter(STR16("Volume"), STR16("%"), 0, 1.0, ParameterInfo::kCanAutomate, kVolumeId);
	parameters.addParameter(STR16("Mute"), STR16("On/Off"), 1, 0.0, ParameterInfo::kCanAutomate, kMuteId);
	// --- VKRI 0xAA33
	// --- VKRI 0x00BD

	return kResultOk;
}

}  // namespace MultiFilterPlugIn

// --- VKRI 0xAA27
// the editor: VSTGUI 4 draws the description in resources/Velkari.uidesc
#include "vstgui/plugin-bindings/vst3editor.h"

IPlugView* PLUGIN_API MultiFilterPlugIn::Controller::createView(FIDString name)
{
	if(name && strcmp(name, ViewType::kEditor) == 0)
		return new VSTGUI::VST3Editor(this, "Editor", "Velkari.uidesc");
	return 0;
}
// --- VKRI 0xAA38

// The Audio Unit around the plug-in: parameters, presets, processing.
// One source for both kinds: the define that is left active chooses.
#define fxplugin
//#define synthplugin

#include "AUEffectBase.h"
#include "MusicDeviceBase.h"
#include "ResonantLPF.h"

#define kBundleIdentifier "jonvexdor.audiounit.AUResonantLPF"
#define kCocoaViewFactory "TemplateGUI_ViewFactory"
#define kCocoaViewBundle "CocoaFilterView"

// The factory presets the export writes between the marker lines.
// -- 0xA983 --
static const int kNumberPresets = 1;

static AUPreset kPresets[kNumberPresets] = {
{ 0, CFSTR("Factory Default") }
};

static const int kPresetDefault = 0;
static const int kPresetDefaultIndex = 0;
// -- 0xAF66 --

class Velkari2AUFilter : public AUEffectBase
{
public:
	Velkari2AUFilter(AudioUnit component) : AUEffectBase(component)
	{
		m_pVKRIPlugIn = new CResonantLPF;
	}
	virtual ~Velkari2AUFilter() { delete m_pVKRIPlugIn; }
	virtual OSStatus GetPresets(CFArrayRef *outData) const
	{
		if (!outData)
			return noErr;
		CFMutableArrayRef presets = CFArrayCreateMutable(NULL, kNumberPresets, NULL);
		for (int i = 0; i < kNumberPresets; ++i)
			CFArrayAppendValue(presets, &kPresets[i]);
		*outData = (CFArrayRef)presets;
		return noErr;
	}
private:
	CPlugIn* m_pVKRIPlugIn;
};

AUDIOCOMPONENT_ENTRY(AUBaseFactory, Velkari2AUFilter)

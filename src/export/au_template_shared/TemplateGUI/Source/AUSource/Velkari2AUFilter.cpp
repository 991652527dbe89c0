// The Audio Unit: volume and mute with a Cocoa view.
#include "Velkari2AUFilter.h"
#include "constants.h"

//  **--0xABCD--**
// The helper's list carries the parameter ranges.
static CUIControlList g_Controls;

static void fillControlList()
{
	g_Controls.append(kParam_Volume, 0.0f, 1.0f, 0.75f);
	g_Controls.append(kParam_Mute, 0.0f, 1.0f, 0.0f);
}
//  **--0xDCBA--**
/*  **--0xABAC--**
// Without the helper the ranges are the parameters' own (0 to 1).
static void fillControlList() {}
//  **--0xCABA--** */

class Velkari2AUFilter : public AUEffectBase
{
public:
	Velkari2AUFilter(AudioUnit component) : AUEffectBase(component)
	{
		CreateElements();
	}
	virtual OSStatus Initialize()
	{
		fillControlList();
		Globals()->SetParameter(kParam_Volume, 0.75f);
		Globals()->SetParameter(kParam_Mute, 0.0f);
		return AUEffectBase::Initialize();
	}
	virtual OSStatus GetPropertyInfo(AudioUnitPropertyID id, AudioUnitScope scope,
	                                 AudioUnitElement element, UInt32& size, Boolean& writable)
	{
		if (id == kAudioUnitProperty_CocoaUI) {
			size = sizeof(AudioUnitCocoaViewInfo);
			writable = false;
			return noErr;
		}
		return AUEffectBase::GetPropertyInfo(id, scope, element, size, writable);
	}
	// The view bundle is found by the Audio Unit's bundle identifier.
	static CFStringRef bundleIdentifier() { return CFSTR("jonvexdor.audiounit.AUResonantLPF"); }
	virtual OSStatus ProcessBufferLists(AudioUnitRenderActionFlags&, const AudioBufferList& inBuffers,
	                                    AudioBufferList& outBuffers, UInt32 frames)
	{
		const float volume = GetParameter(kParam_Volume);
		const bool mute = GetParameter(kParam_Mute) > 0.5f;
		for (UInt32 c = 0; c < outBuffers.mNumberBuffers; ++c) {
			const float* in = static_cast<const float*>(inBuffers.mBuffers[c].mData);
			float* out = static_cast<float*>(outBuffers.mBuffers[c].mData);
			for (UInt32 i = 0; i < frames; ++i)
				out[i] = mute ? 0.0f : in[i] * volume;
		}
		return noErr;
	}
};

AUDIOCOMPONENT_ENTRY(AUBaseFactory, Velkari2AUFilter)

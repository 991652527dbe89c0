// The Audio Unit: volume and mute with a Cocoa view.
// An instrument: it renders a test tone while a note is held.
#include "Velkari2AUFilter.h"
#include "MusicDeviceBase.h"
#include <math.h>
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

class Velkari2AUFilter : public MusicDeviceBase
{
public:
	Velkari2AUFilter(AudioUnit component) : MusicDeviceBase(component)
	{
		CreateElements();
	}
	virtual OSStatus Initialize()
	{
		fillControlList();
		Globals()->SetParameter(kParam_Volume, 0.75f);
		Globals()->SetParameter(kParam_Mute, 0.0f);
		return MusicDeviceBase::Initialize();
	}
	virtual OSStatus GetPropertyInfo(AudioUnitPropertyID id, AudioUnitScope scope,
	                                 AudioUnitElement element, UInt32& size, Boolean& writable)
	{
		if (id == kAudioUnitProperty_CocoaUI) {
			size = sizeof(AudioUnitCocoaViewInfo);
			writable = false;
			return noErr;
		}
		return MusicDeviceBase::GetPropertyInfo(id, scope, element, size, writable);
	}
	// The view bundle is found by the Audio Unit's bundle identifier.
	static CFStringRef bundleIdentifier() { return CFSTR("jonvexdor.audiounit.AUResonantLPF"); }
	virtual OSStatus StartNote(MusicDeviceInstrumentID, MusicDeviceGroupID, NoteInstanceID*,
	                           UInt32 note, const MusicDeviceNoteParams&)
	{
		m_fPhaseStep = 440.0f * powf(2.0f, (note - 69.0f) / 12.0f) / GetOutput(0)->GetStreamFormat().mSampleRate;
		m_bNoteOn = true;
		return noErr;
	}
	virtual OSStatus StopNote(MusicDeviceGroupID, NoteInstanceID, UInt32)
	{
		m_bNoteOn = false;
		return noErr;
	}
	virtual OSStatus Render(AudioUnitRenderActionFlags&, const AudioTimeStamp&, UInt32 frames)
	{
		const float volume = GetParameter(kParam_Volume);
		const bool mute = GetParameter(kParam_Mute) > 0.5f;
		AudioBufferList& outputs = GetOutput(0)->GetBufferList();
		for (UInt32 c = 0; c < outputs.mNumberBuffers; ++c) {
			float* out = static_cast<float*>(outputs.mBuffers[c].mData);
			float phase = m_fPhase;
			for (UInt32 i = 0; i < frames; ++i) {
				out[i] = (m_bNoteOn && !mute) ? volume * sinf(6.2831853f * phase) : 0.0f;
				phase += m_fPhaseStep;
				if (phase >= 1.0f)
					phase -= 1.0f;
			}
			if (c + 1 == outputs.mNumberBuffers)
				m_fPhase = phase;
		}
		return noErr;
	}
private:
	float m_fPhase = 0.0f;
	float m_fPhaseStep = 0.0f;
	bool m_bNoteOn = false;
};

AUDIOCOMPONENT_ENTRY(AUBaseFactory, Velkari2AUFilter)

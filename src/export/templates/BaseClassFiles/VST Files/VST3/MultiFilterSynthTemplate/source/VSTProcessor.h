// The audio half of the MultiFilter plug-in: its buses, its parameters and
// its processing. Made by Velkari's template generator; this is your
// plug-in's own code from here on.
#pragma once

#include "public.sdk/source/vst/vstaudioeffect.h"
#include "pluginterfaces/vst/ivstevents.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace MultiFilterPlugIn {

class Processor : public AudioEffect
{
public:
	Processor();
	~Processor();

	static FUnknown* createInstance(void*) { return (IAudioProcessor*)new Processor(); }
	static FUID cid;

	tresult PLUGIN_API initialize(FUnknown* context);
	tresult PLUGIN_API terminate();
	tresult PLUGIN_API setActive(TBool state);
	tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
	                                      SpeakerArrangement* outputs, int32 numOuts);
	tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize);
	tresult PLUGIN_API process(ProcessData& data);

	// --- for MIDI note-on/off
	bool doProcessEvent(Event& vstEvent);

protected:
	// the note that sounds (-1: none) and its velocity (0 to 1)
	int16 m_nNote = -1;
	float m_fVelocity = 0.f;

	// --- VKRI 0xAA00
	// SYNTH: the oscillator: the note it plays, its phase and phase step
	int16 m_nOscillatorNote = -1;
	double m_dPhase = 0.0;
	double m_dPhaseStep = 0.0;
	// --- VKRI 0xAA11
	// the volume (0 to 1) and the mute switch as the host last set them,
	// and the gain they make
	float m_fVolume = 1.f;
	bool m_bMute = false;
	float m_fGain = 1.f;
	// --- VKRI 0xAA22
	// the parameter changes of one block; the state that presets and songs keep
	void applyParameterChanges(IParameterChanges* pChanges);
public:
	tresult PLUGIN_API setState(IBStream* state);
	tresult PLUGIN_API getState(IBStream* state);
	// --- VKRI 0xAA33
};

}  // namespace MultiFilterPlugIn

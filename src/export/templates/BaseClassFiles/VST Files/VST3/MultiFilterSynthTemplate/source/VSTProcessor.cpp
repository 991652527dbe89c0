// The audio half of the MultiFilter plug-in. Made by Velkari's template
// generator; this is your plug-in's own code from here on.
#include "VSTProcessor.h"
#include "VSTController.h"

#include "pluginterfaces/base/ibstream.h"

#include <math.h>

namespace MultiFilterPlugIn {

// The class identifier of the processor (each template gets its own).
FUID Processor::cid(0xD57A3323, 0x18A13663, 0xB763124B, 0x38337056);

// --- VKRI 0xAA01
// SYNTH: the oscillator's phase step for a MIDI note at a sample rate
static double notePhaseStep(int16 nPitch, double dSampleRate)
{
	const double dFrequency = 440.0 * pow(2.0, (nPitch - 69) / 12.0);
	return dSampleRate > 0.0 ? 2.0 * 3.14159265358979 * dFrequency / dSampleRate : 0.0;
}
// --- VKRI 0xAA12
// the ids of the two parameters (the controller gives them the same ids)
enum { kVolumeId = 0, kMuteId = 1 };

// volume and mute take the last value the block brings; the gain follows
void Processor::applyParameterChanges(IParameterChanges* pChanges)
{
	if(!pChanges)
		return;
	for(int32 i = 0; i < pChanges->getParameterCount(); i++)
	{
		IParamValueQueue* pQueue = pChanges->getParameterData(i);
		int32 offset = 0;
		ParamValue value = 0.0;
		if(!pQueue || pQueue->getPointCount() <= 0 ||
		   pQueue->getPoint(pQueue->getPointCount() - 1, offset, value) != kResultTrue)
			continue;
		if(pQueue->getParameterId() == kVolumeId)
			m_fVolume = (float)value;
		else if(pQueue->getParameterId() == kMuteId)
			m_bMute = value > 0.5;
	}
	m_fGain = m_bMute ? 0.f : m_fVolume;
}
// --- VKRI 0xAA23
// the state: the volume, then the mute switch (0 or 1)
tresult PLUGIN_API Processor::setState(IBStream* state)
{
	float fValues[2] = {1.f, 0.f};
	if(!state || state->read(fValues, sizeof(fValues)) != kResultTrue)
		return kResultFalse;
	m_fVolume = fValues[0];
	m_bMute = fValues[1] > 0.5f;
	m_fGain = m_bMute ? 0.f : m_fVolume;
	return kResultOk;
}

tresult PLUGIN_API Processor::getState(IBStream* state)
{
	float fValues[2] = {m_fVolume, m_bMute ? 1.f : 0.f};
	return state ? state->write(fValues, sizeof(fValues)) : kResultFalse;
}
// --- VKRI 0xAA34

Processor::Processor()
{
	setControllerClass(Controller::cid);
}

Processor::~Processor()
{
}

tresult PLUGIN_API Processor::initialize(FUnknown* context)
{
	tresult result = AudioEffect::initialize(context);
	if(result != kResultOk)
		return result;

	// stereo input bus (FX ONLY)
	// addAudioInput(STR16("AudioInput"), SpeakerArr::kStereo);

	// stereo output bus
	addAudioOutput(STR16("AudioOutput"), SpeakerArr::kStereo);

	// SYNTH: MIDI event input bus, 16 channels
	addEventInput(STR16("Event Input"), 16);

	return kResultOk;
}

tresult PLUGIN_API Processor::terminate()
{
	return AudioEffect::terminate();
}

tresult PLUGIN_API Processor::setActive(TBool state)
{
	// a new start: no note sounds
	if(state)
		m_nNote = -1;
	return AudioEffect::setActive(state);
}

tresult PLUGIN_API Processor::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                 SpeakerArrangement* outputs, int32 numOuts)
{
	// SYNTH: one stereo output bus
	if(numIns == 0 && numOuts == 1 && outputs[0] == SpeakerArr::kStereo)
		return AudioEffect::setBusArrangements(inputs, numIns, outputs, numOuts);
	return kResultFalse;
}

tresult PLUGIN_API Processor::canProcessSampleSize(int32 symbolicSampleSize)
{
	return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API Processor::process(ProcessData& data)
{
	// --- VKRI 0xAA25
	// the volume and mute changes of this block
	applyParameterChanges(data.inputParameterChanges);
	// --- VKRI 0xAA36
	if(data.numSamples <= 0 || data.numOutputs == 0 || data.outputs[0].numChannels < 2)
		return kResultTrue;

	// --- VKRI 0xAB78
	// FX: every sample of the input to the output
	if(data.numInputs == 0 || data.inputs[0].numChannels < 2)
		return kResultTrue;
	for(int32 sample = 0; sample < data.numSamples; sample++)
	{
		// pass through
		(data.outputs[0].channelBuffers32[0])[sample] = (data.inputs[0].channelBuffers32[0])[sample];
		(data.outputs[0].channelBuffers32[1])[sample] = (data.inputs[0].channelBuffers32[1])[sample];
		// --- VKRI 0xFF00
		// the input at the gain of the volume and the mute switch
		(data.outputs[0].channelBuffers32[0])[sample] = m_fGain * (data.inputs[0].channelBuffers32[0])[sample];
		(data.outputs[0].channelBuffers32[1])[sample] = m_fGain * (data.inputs[0].channelBuffers32[1])[sample];
		// --- VKRI 0xFF01
	}
	// --- VKRI 0xAB89

	// --- VKRI 0xAB56
	// SYNTH: the notes of this block, then the sound into both outputs
	if(data.inputEvents)
	{
		for(int32 i = 0; i < data.inputEvents->getEventCount(); i++)
		{
			Event vstEvent;
			if(data.inputEvents->getEvent(i, vstEvent) == kResultOk)
				doProcessEvent(vstEvent);
		}
	}
	for(int32 sample = 0; sample < data.numSamples; sample++)
	{
		float fOut = 0.f;
		// --- VKRI 0xFE00
		// a sine at the note's pitch; its level the velocity times the gain
		if(m_nNote >= 0)
		{
			if(m_nNote != m_nOscillatorNote)
			{
				m_nOscillatorNote = m_nNote;
				m_dPhaseStep = notePhaseStep(m_nNote, processSetup.sampleRate);
			}
			fOut = m_fGain * m_fVelocity * (float)sin(m_dPhase);
			m_dPhase += m_dPhaseStep;
			if(m_dPhase > 6.28318530717959)
				m_dPhase -= 6.28318530717959;
		}
		// --- VKRI 0xFE01
		(data.outputs[0].channelBuffers32[0])[sample] = fOut;
		(data.outputs[0].channelBuffers32[1])[sample] = fOut;
	}
	// --- VKRI 0xCD56
	return kResultTrue;
}

// --- VKRI 0x0056
// SYNTH: a note-on makes its note the sounding one; its note-off ends it
bool Processor::doProcessEvent(Event& vstEvent)
{
	if(vstEvent.type == Event::kNoteOnEvent && vstEvent.noteOn.velocity > 0.f)
	{
		m_nNote = vstEvent.noteOn.pitch;
		m_fVelocity = vstEvent.noteOn.velocity;
		return true;
	}
	if(vstEvent.type == Event::kNoteOffEvent && vstEvent.noteOff.pitch == m_nNote)
	{
		m_nNote = -1;
		return true;
	}
	return false;
}
// --- VKRI 0x0067

}  // namespace MultiFilterPlugIn

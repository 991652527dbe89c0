// MultiFilter: a VST2 plug-in made by Velkari's template generator; this is
// your plug-in's own code from here on.
#pragma once

#include "audioeffectx.h"

// The plug-in's parameters and presets.
enum { kVolume, kMute, kNumParams };
enum { kNumPrograms = 2 };

class MultiFilter : public AudioEffectX
{
public:
	MultiFilter(audioMasterCallback audioMaster);
	~MultiFilter();

	// the processing: one block of every channel
	virtual void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames);
	// MIDI for an instrument
	virtual VstInt32 processEvents(VstEvents* events);

	// the parameters as the host sees them: normalised, with names and texts
	virtual void setParameter(VstInt32 index, float value);
	virtual float getParameter(VstInt32 index);
	virtual void getParameterName(VstInt32 index, char* text);
	virtual void getParameterDisplay(VstInt32 index, char* text);
	virtual void getParameterLabel(VstInt32 index, char* text);

	// the two presets
	virtual void setProgram(VstInt32 program);
	virtual void getProgramName(char* name);
	virtual bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text);

	virtual bool getEffectName(char* name);
	virtual bool getProductString(char* text);
	virtual bool getVendorString(char* text);
	virtual VstInt32 getVendorVersion();
	virtual VstInt32 canDo(char* text);

protected:
	// an instrument: no audio input, MIDI notes in
	bool m_bIsSynth;
	// the note that sounds (-1: none) and its velocity (0 to 1)
	VstInt32 m_nNote;
	float m_fVelocity;
	// the volume (0 to 1) and the mute switch
	float m_fVolume;
	bool m_bMute;
};

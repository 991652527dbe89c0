// MultiFilter: a VST2 plug-in made by Velkari's template generator; this is
// your plug-in's own code from here on.
#include "MultiFilter.h"

#include <string.h>

// The plug-in's 4-character code; hosts tell plug-ins apart by it.
static const char kPlugInCode[] = "MFlt";

static VstInt32 plugInId(const char* pCode)
{
	return ((VstInt32)(unsigned char)pCode[0] << 24) | ((VstInt32)(unsigned char)pCode[1] << 16) |
	       ((VstInt32)(unsigned char)pCode[2] << 8) | (VstInt32)(unsigned char)pCode[3];
}

MultiFilter::MultiFilter(audioMasterCallback audioMaster)
: AudioEffectX(audioMaster, kNumPrograms, kNumParams)
{
	m_bIsSynth = false;
	m_nNote = -1;
	m_fVelocity = 0.f;
	m_Controls.add("Volume", "", 0.f, 1.f, 1.f);
	m_Controls.add("Mute", "", 0.f, 1.f, 0.f);

	setNumInputs(m_bIsSynth ? 0 : 2);
	setNumOutputs(2);
	setUniqueID(plugInId(kPlugInCode));
	canProcessReplacing();
	isSynth(m_bIsSynth);
}

MultiFilter::~MultiFilter()
{
}

void MultiFilter::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames)
{
	const float fGain = m_Controls.at(kMute)->fValue > 0.5f ? 0.f : m_Controls.at(kVolume)->cooked();
	for(VstInt32 n = 0; n < sampleFrames; n++)
	{
		if(m_bIsSynth)
		{
			// your instrument's sound; silence until then
			outputs[0][n] = outputs[1][n] = 0.f;
		}
		else
		{
			outputs[0][n] = fGain * inputs[0][n];
			outputs[1][n] = fGain * inputs[1][n];
		}
	}
}

VstInt32 MultiFilter::processEvents(VstEvents* events)
{
	for(VstInt32 i = 0; events && i < events->numEvents; i++)
	{
		if(events->events[i]->type != kVstMidiType)
			continue;
		const char* pData = ((VstMidiEvent*)events->events[i])->midiData;
		const int nStatus = pData[0] & 0xF0;
		if(nStatus == 0x90 && pData[2] > 0)
		{
			m_nNote = pData[1] & 0x7F;
			m_fVelocity = (pData[2] & 0x7F) / 127.f;
		}
		else if((nStatus == 0x80 || nStatus == 0x90) && (pData[1] & 0x7F) == m_nNote)
			m_nNote = -1;
	}
	return 1;
}

void MultiFilter::setParameter(VstInt32 index, float value)
{
	if(m_Controls.at(index))
		m_Controls.at(index)->fValue = value;
}

float MultiFilter::getParameter(VstInt32 index)
{
	return m_Controls.at(index) ? m_Controls.at(index)->fValue : 0.f;
}

void MultiFilter::getParameterName(VstInt32 index, char* text)
{
	m_Controls.name(index, text, kVstMaxParamStrLen);
}

void MultiFilter::getParameterDisplay(VstInt32 index, char* text)
{
	if(index == kMute)
		vst_strncpy(text, m_Controls.at(kMute)->fValue > 0.5f ? "On" : "Off", kVstMaxParamStrLen);
	else
		m_Controls.display(index, text, kVstMaxParamStrLen);
}

void MultiFilter::getParameterLabel(VstInt32 index, char* text)
{
	m_Controls.units(index, text, kVstMaxParamStrLen);
}

// preset 0: full volume; preset 1: half volume
void MultiFilter::setProgram(VstInt32 program)
{
	if(program < 0 || program >= kNumPrograms)
		return;
	curProgram = program;
	setParameter(kVolume, program == 0 ? 1.f : 0.5f);
	setParameter(kMute, 0.f);
}

void MultiFilter::getProgramName(char* name)
{
	getProgramNameIndexed(0, curProgram, name);
}

bool MultiFilter::getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text)
{
	if(index < 0 || index >= kNumPrograms)
		return false;
	vst_strncpy(text, index == 0 ? "Full Volume" : "Half Volume", kVstMaxProgNameLen);
	return true;
}

bool MultiFilter::getEffectName(char* name)
{
	vst_strncpy(name, "MultiFilter", kVstMaxEffectNameLen);
	return true;
}

bool MultiFilter::getProductString(char* text)
{
	vst_strncpy(text, "MultiFilter", kVstMaxProductStrLen);
	return true;
}

bool MultiFilter::getVendorString(char* text)
{
	// your company's name
	vst_strncpy(text, "Vendor", kVstMaxVendorStrLen);
	return true;
}

VstInt32 MultiFilter::getVendorVersion()
{
	return 1000;
}

VstInt32 MultiFilter::canDo(char* text)
{
	if(m_bIsSynth && (!strcmp(text, "receiveVstEvents") || !strcmp(text, "receiveVstMidiEvent")))
		return 1;
	return -1;
}

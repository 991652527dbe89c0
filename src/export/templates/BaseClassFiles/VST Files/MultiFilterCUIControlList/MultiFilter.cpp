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
	// your parameters, in the order of their indices, for example
	// m_Controls.add("Gain", "dB", -60.f, 12.f, 0.f);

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
	for(VstInt32 n = 0; n < sampleFrames; n++)
	{
		if(m_bIsSynth)
		{
			// your instrument's sound; silence until then
			outputs[0][n] = outputs[1][n] = 0.f;
		}
		else
		{
			// pass through: your effect's processing goes here
			outputs[0][n] = inputs[0][n];
			outputs[1][n] = inputs[1][n];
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

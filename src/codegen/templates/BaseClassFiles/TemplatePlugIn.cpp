// volumeplugin.cpp: the class cvolumeplugin, the plug-in object of the
// project VolumePlugIn.
//
// Velkari keeps two regions of this file in step with the project: the
// creation of the plug-in's controls, settings and presets in the
// constructor, and the table of control indexes above userInterfaceChange.
// Do not edit between their marker comments; everything else is yours.
#include "VolumePlugIn.h"

#include <cstring>

CVolumePlugIn::CVolumePlugIn()
{
	// The plug-in's name: the host finds the module's folder by it.
	m_PlugInName = const_cast<char*>("VolumePlugIn");

	// Plug-in options.
	m_bWantAllMIDIMessages = false;
	m_bUseCustomVSTGUI = false;
	m_bUserCustomGUI = false;
	m_bOutputOnlyPlugIn = false;

	// ADDED BY VELKARI: the plug-in's controls, settings and presets.
	// **--0xDEA7--**

	// **--0xEDA5--**

	// Your own construction here.
}

CVolumePlugIn::~CVolumePlugIn()
{
}

bool CVolumePlugIn::prepareForPlay()
{
	// m_nSampleRate and m_nNumChannels hold the stream's format here.
	return true;
}

bool CVolumePlugIn::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                      UINT uNumOutputChannels)
{
	// Pass the input through: mono to mono, mono to both sides of a stereo
	// output, and stereo to stereo.
	if (m_bOutputOnlyPlugIn || uNumInputChannels == 0) {
		std::memset(pOutputBuffer, 0, uNumOutputChannels * sizeof(float));
		return true;
	}
	pOutputBuffer[0] = pInputBuffer[0];
	if (uNumOutputChannels > 1)
		pOutputBuffer[1] = uNumInputChannels > 1 ? pInputBuffer[1] : pInputBuffer[0];
	return true;
}

/*
	The control indexes that userInterfaceChange() is given, written by
	Velkari from the project (do not edit between the markers):
	**--0x2983--**

	**--0xFFDD--**
*/
bool CVolumePlugIn::userInterfaceChange(int nControlId)
{
	// nControlId is the index of the control whose variable changed.
	switch (nControlId) {
	default:
		break;
	}
	return true;
}

bool CVolumePlugIn::handleJoystickChange(float fControlA, float fControlB, float fControlC, float fControlD,
                                         float fACMix, float fBDMix)
{
	(void)fControlA;
	(void)fControlB;
	(void)fControlC;
	(void)fControlD;
	(void)fACMix;
	(void)fBDMix;
	return true;
}

bool CVolumePlugIn::noteOnReceived(UINT uChannel, UINT uMIDINote, UINT uVelocity)
{
	(void)uChannel;
	(void)uMIDINote;
	(void)uVelocity;
	return true;
}

bool CVolumePlugIn::noteOffReceived(UINT uChannel, UINT uMIDINote, UINT uVelocity, bool bAllNotesOff)
{
	(void)uChannel;
	(void)uMIDINote;
	(void)uVelocity;
	(void)bAllNotesOff;
	return true;
}

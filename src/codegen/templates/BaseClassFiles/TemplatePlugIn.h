// CVolumePlugIn: a plug-in made with Velkari.
//
// The plug-in object the host creates through createObject (VelkariDLL.cpp).
// Velkari keeps the region between the two marker comments below in step
// with the project: it declares there the variables bound to the controls you
// lay out in the prototype view. Do not edit inside that region; everything
// else in this file is yours.
#pragma once

#include "plugin.h"

class CVolumePlugIn : public CPlugIn
{
public:
	CVolumePlugIn();
	~CVolumePlugIn() override;

	// Called before audio starts streaming: the sample rate and channel
	// count are set; reset your state here.
	bool prepareForPlay() override;

	// One frame of audio: one input and one output sample per channel.
	bool processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
	                       UINT uNumOutputChannels) override;

	// The control with this index changed its variable (see the index table
	// in the source file).
	bool userInterfaceChange(int nControlId) override;

	// The vector joystick moved: the four corner values and the two mixes.
	bool handleJoystickChange(float fControlA, float fControlB, float fControlC, float fControlD,
	                          float fACMix, float fBDMix) override;

	// MIDI notes (for output-only synthesizer plug-ins).
	bool noteOnReceived(UINT uChannel, UINT uMIDINote, UINT uVelocity) override;
	bool noteOffReceived(UINT uChannel, UINT uMIDINote, UINT uVelocity, bool bAllNotesOff) override;

	// Add your own members here.

	// The plug-in draws a GUI of its own.
	bool m_bUserCustomGUI;

	// ADDED BY VELKARI: the variables of the plug-in's controls.
	// **--0x07FD--**

	// **--0x1A7F--**
};

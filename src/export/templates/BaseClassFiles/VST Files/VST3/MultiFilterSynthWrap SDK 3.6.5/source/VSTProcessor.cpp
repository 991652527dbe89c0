// The audio half of the MultiFilter VST3 plug-in. The wrapped object is the
// project's CResonantLPF (ResonantLPF.h, made by VkriPluginFactory); every
// block is handed to it frame by frame, interleaved, as the workbench does.
#include "VSTProcessor.h"
#include "VSTController.h"
#include "VkriPluginFactory.h"

#include "pluginterfaces/base/ibstream.h"
#include "pluginterfaces/vst/ivstevents.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"

namespace VkriWrap {

using namespace Steinberg;
using namespace Steinberg::Vst;

// The class identifier of this processor; every export makes a new one.
FUID Processor::cid(0xD57A3323, 0x18A13663, 0xB763124B, 0x38337056);

Processor::Processor()
: m_pPlugIn(NULL)
, m_pFrameIn(NULL)
, m_pFrameOut(NULL)
{
	setControllerClass(Controller::cid);
}

Processor::~Processor()
{
	delete m_pPlugIn;
	delete [] m_pFrameIn;
	delete [] m_pFrameOut;
}

tresult PLUGIN_API Processor::initialize(FUnknown* context)
{
	tresult result = AudioEffect::initialize(context);
	if(result != kResultOk)
		return result;

	m_pPlugIn = createVkriPlugIn();
	if(!m_pPlugIn)
		return kResultFalse;

	// a synthesiser has no audio input
	if(!m_pPlugIn->m_bOutputOnlyPlugIn)
		addAudioInput(STR16("Stereo In"), SpeakerArr::kStereo);
	addAudioOutput(STR16("Stereo Out"), SpeakerArr::kStereo);
	addEventInput(STR16("MIDI In"), 1);

	m_pFrameIn = new float[2];
	m_pFrameOut = new float[2];
	return kResultOk;
}

tresult PLUGIN_API Processor::terminate()
{
	delete m_pPlugIn;
	m_pPlugIn = NULL;
	return AudioEffect::terminate();
}

tresult PLUGIN_API Processor::setActive(TBool state)
{
	if(state && m_pPlugIn)
		m_pPlugIn->prepareForPlay();
	return AudioEffect::setActive(state);
}

tresult PLUGIN_API Processor::setupProcessing(ProcessSetup& newSetup)
{
	if(m_pPlugIn)
		m_pPlugIn->m_nSampleRate = (int)newSetup.sampleRate;
	return AudioEffect::setupProcessing(newSetup);
}

tresult PLUGIN_API Processor::canProcessSampleSize(int32 symbolicSampleSize)
{
	return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

void Processor::applyParameterChanges(IParameterChanges* pChanges)
{
	if(!pChanges || !m_pPlugIn)
		return;
	for(int32 i = 0; i < pChanges->getParameterCount(); i++)
	{
		IParamValueQueue* pQueue = pChanges->getParameterData(i);
		if(!pQueue || pQueue->getPointCount() <= 0)
			continue;
		// the last value of the block counts
		int32 offset = 0;
		ParamValue value = 0;
		if(pQueue->getPoint(pQueue->getPointCount() - 1, offset, value) != kResultTrue)
			continue;
		UINT uControlId = (UINT)pQueue->getParameterId();
		CUICtrl* pCtrl = m_pPlugIn->m_UIControlList.first();
		while(pCtrl && pCtrl->uControlId != uControlId)
			pCtrl = m_pPlugIn->m_UIControlList.next(pCtrl);
		if(!pCtrl)
			continue;
		float fCooked = pCtrl->fUserDisplayDataLoLimit
		              + (float)value * (pCtrl->fUserDisplayDataHiLimit - pCtrl->fUserDisplayDataLoLimit);
		if(pCtrl->m_pUserCookedFloatData)
			*pCtrl->m_pUserCookedFloatData = fCooked;
		else if(pCtrl->m_pUserCookedIntData)
			*pCtrl->m_pUserCookedIntData = (int)(fCooked + 0.5f);
		else if(pCtrl->m_pUserCookedUINTData)
			*pCtrl->m_pUserCookedUINTData = (UINT)(fCooked + 0.5f);
		m_pPlugIn->userInterfaceChange((int)uControlId);
	}
}

void Processor::applyEvents(IEventList* pEvents)
{
	if(!pEvents || !m_pPlugIn)
		return;
	for(int32 i = 0; i < pEvents->getEventCount(); i++)
	{
		Event e;
		if(pEvents->getEvent(i, e) != kResultOk)
			continue;
		if(e.type == Event::kNoteOnEvent)
			m_pPlugIn->noteOnReceived(e.noteOn.channel, e.noteOn.pitch, (UINT)(e.noteOn.velocity * 127.f));
		else if(e.type == Event::kNoteOffEvent)
			m_pPlugIn->noteOffReceived(e.noteOff.channel, e.noteOff.pitch, (UINT)(e.noteOff.velocity * 127.f), false);
	}
}

tresult PLUGIN_API Processor::process(ProcessData& data)
{
	applyParameterChanges(data.inputParameterChanges);
	applyEvents(data.inputEvents);
	if(!m_pPlugIn || data.numSamples <= 0 || data.numOutputs == 0)
		return kResultTrue;

	UINT uInputs = data.numInputs > 0 ? (UINT)data.inputs[0].numChannels : 0;
	UINT uOutputs = (UINT)data.outputs[0].numChannels;
	if(uInputs > 2) uInputs = 2;
	if(uOutputs > 2) uOutputs = 2;

	for(int32 n = 0; n < data.numSamples; n++)
	{
		m_pFrameIn[0] = m_pFrameIn[1] = 0.f;
		for(UINT c = 0; c < uInputs; c++)
			m_pFrameIn[c] = data.inputs[0].channelBuffers32[c][n];
		m_pPlugIn->processAudioFrame(m_pFrameIn, m_pFrameOut, uInputs, uOutputs);
		for(UINT c = 0; c < uOutputs; c++)
			data.outputs[0].channelBuffers32[c][n] = m_pFrameOut[c];
	}
	return kResultTrue;
}

tresult PLUGIN_API Processor::setState(IBStream* state)
{
	if(!state || !m_pPlugIn)
		return kResultFalse;
	// one float a control, in control-list order
	for(int i = 0; i < m_pPlugIn->m_UIControlList.count(); i++)
	{
		float fValue = 0.f;
		if(state->read(&fValue, sizeof(float)) != kResultTrue)
			return kResultFalse;
		CUICtrl* pCtrl = m_pPlugIn->m_UIControlList.getAt(i);
		if(pCtrl && pCtrl->m_pUserCookedFloatData)
			*pCtrl->m_pUserCookedFloatData = fValue;
	}
	return kResultTrue;
}

tresult PLUGIN_API Processor::getState(IBStream* state)
{
	if(!state || !m_pPlugIn)
		return kResultFalse;
	for(int i = 0; i < m_pPlugIn->m_UIControlList.count(); i++)
	{
		CUICtrl* pCtrl = m_pPlugIn->m_UIControlList.getAt(i);
		float fValue = pCtrl && pCtrl->m_pUserCookedFloatData ? *pCtrl->m_pUserCookedFloatData : 0.f;
		state->write(&fValue, sizeof(float));
	}
	return kResultTrue;
}

}  // namespace VkriWrap

// The audio half of the MultiFilter VST3 plug-in: it owns the wrapped
// Velkari plug-in object, hands it the host's audio and parameter changes
// and reports its latency.
#pragma once

#include "public.sdk/source/vst/vstaudioeffect.h"
#include "plugin.h"

namespace VkriWrap {

// The SDK's integer type, by the name the latency line below uses.
using Steinberg::uint32;

class Processor : public Steinberg::Vst::AudioEffect
{
public:
	Processor();
	~Processor();

	static Steinberg::FUnknown* createInstance(void*) { return (Steinberg::Vst::IAudioProcessor*)new Processor(); }
	static Steinberg::FUID cid;

	Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context);
	Steinberg::tresult PLUGIN_API terminate();
	Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state);
	Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& newSetup);
	Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize);
	Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data);
	Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state);
	Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state);

	// The samples the plug-in delays its output by.
	virtual uint32 PLUGIN_API getLatencySamples(){return 0;}

	// The product's name as the host lists it.
	static const char* productName() { return "MultiFilter"; }

protected:
	// Parameter changes of one block, applied before its audio.
	void applyParameterChanges(Steinberg::Vst::IParameterChanges* pChanges);
	// MIDI notes of one block (instruments).
	void applyEvents(Steinberg::Vst::IEventList* pEvents);

	CPlugIn* m_pPlugIn;
	float* m_pFrameIn;
	float* m_pFrameOut;
};

}  // namespace VkriWrap

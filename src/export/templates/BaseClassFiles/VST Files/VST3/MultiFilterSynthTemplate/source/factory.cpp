// The plug-in factory of the MultiFilter library: the vendor, the processor
// and controller classes, and the module's start and end. Made by Velkari's
// template generator.
#include "VSTProcessor.h"
#include "VSTController.h"
#include "version.h"

#include "public.sdk/source/main/pluginfactoryvst3.h"

bool InitModule() { return true; }
bool DeinitModule() { return true; }

BEGIN_FACTORY_DEF("Jon Vexdor", "", "")

	DEF_CLASS2(INLINE_UID_FROM_FUID(MultiFilterPlugIn::Processor::cid),
	           PClassInfo::kManyInstances,
	           kVstAudioEffectClass,
	           "MultiFilter",
	           Vst::kDistributable,
	           Vst::PlugType::kInstrumentSynth,
	           FULL_VERSION_STR,
	           kVstVersionString,
	           MultiFilterPlugIn::Processor::createInstance)

	DEF_CLASS2(INLINE_UID_FROM_FUID(MultiFilterPlugIn::Controller::cid),
	           PClassInfo::kManyInstances,
	           kVstComponentControllerClass,
	           "MultiFilter Controller",
	           0,
	           "",
	           FULL_VERSION_STR,
	           kVstVersionString,
	           MultiFilterPlugIn::Controller::createInstance)

END_FACTORY

// The plug-in factory of the MultiFilter library: the vendor, the processor
// and the controller classes, and the module's start and end.
#include "VSTProcessor.h"
#include "VSTController.h"
#include "version.h"

#include "public.sdk/source/main/pluginfactoryvst3.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

bool InitModule() { return true; }
bool DeinitModule() { return true; }

BEGIN_FACTORY_DEF("Jon Vexdor", "", "")

	DEF_CLASS2(INLINE_UID_FROM_FUID(VkriWrap::Processor::cid),
	           PClassInfo::kManyInstances,
	           kVstAudioEffectClass,
	           "MultiFilter",
	           Vst::kDistributable,
	           Vst::PlugType::kInstrumentSynth,
	           FULL_VERSION_STR,
	           kVstVersionString,
	           VkriWrap::Processor::createInstance)

	DEF_CLASS2(INLINE_UID_FROM_FUID(VkriWrap::Controller::cid),
	           PClassInfo::kManyInstances,
	           kVstComponentControllerClass,
	           "MultiFilter Controller",
	           0,
	           "",
	           FULL_VERSION_STR,
	           kVstVersionString,
	           VkriWrap::Controller::createInstance)

END_FACTORY

// The entry point of the MultiFilter library: the host asks it for the
// plug-in object. Made by Velkari's template generator.
#include "MultiFilter.h"

#if defined(_WIN32)
#define VKRI_EXPORT __declspec(dllexport)
#else
#define VKRI_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VKRI_EXPORT AEffect* VSTPluginMain(audioMasterCallback audioMaster)
{
	// a host too old to answer the version question gets nothing
	if(!audioMaster(0, audioMasterVersion, 0, 0, 0, 0))
		return 0;
	AudioEffect* pEffect = new MultiFilter(audioMaster);
	return pEffect ? pEffect->getAeffect() : 0;
}

// The Audio Unit: a blank effect that passes its audio through.
#include "Velkari2AUFilter.h"

// Parameters: none yet; add them here.
//  **--0xABCD--**
static CUIControlList g_Controls;
//  **--0xDCBA--**
/*  **--0xABAC--**
static const int kParamCount = 0;
//  **--0xCABA--** */

class Velkari2AUFilter : public AUEffectBase
{
public:
	Velkari2AUFilter(AudioUnit component) : AUEffectBase(component)
	{
		CreateElements();
	}
	virtual OSStatus Initialize() { return AUEffectBase::Initialize(); }
	virtual OSStatus ProcessBufferLists(AudioUnitRenderActionFlags&, const AudioBufferList& inBuffers,
	                                    AudioBufferList& outBuffers, UInt32 frames)
	{
		for (UInt32 c = 0; c < outBuffers.mNumberBuffers; ++c) {
			const float* in = static_cast<const float*>(inBuffers.mBuffers[c].mData);
			float* out = static_cast<float*>(outBuffers.mBuffers[c].mData);
			for (UInt32 i = 0; i < frames; ++i)
				out[i] = in[i];
		}
		return noErr;
	}
};

AUDIOCOMPONENT_ENTRY(AUBaseFactory, Velkari2AUFilter)

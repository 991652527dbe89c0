#import "VelkariCocoaView.h"
#include "../../constants.h"

@implementation VelkariCocoaView

- (void)setAU:(AudioUnit)inAU
{
	mAU = inAU;
}

- (void)volumeChanged:(id)sender
{
	AudioUnitSetParameter(mAU, kParam_Volume, kAudioUnitScope_Global, 0, [mVolume floatValue], 0);
}

- (void)muteChanged:(id)sender
{
	AudioUnitSetParameter(mAU, kParam_Mute, kAudioUnitScope_Global, 0, [mMute state] == NSOnState ? 1.0f : 0.0f, 0);
}

@end

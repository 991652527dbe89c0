// The Cocoa view: a volume slider and a mute box. Give this class a name of
// your own (and select it in the NIB) so that it cannot clash with another
// Audio Unit's view in the same host.
#import <Cocoa/Cocoa.h>
#import <AudioUnit/AudioUnit.h>

@interface VelkariCocoaView : NSView
{
	AudioUnit mAU;
	NSSlider *mVolume;
	NSButton *mMute;
}
- (void)setAU:(AudioUnit)inAU;
@end

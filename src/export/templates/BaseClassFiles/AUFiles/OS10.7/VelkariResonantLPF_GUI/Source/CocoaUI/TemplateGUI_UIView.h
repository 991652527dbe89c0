// The Cocoa view of the Audio Unit: one control per parameter.
#import <Cocoa/Cocoa.h>
#import <AudioUnit/AudioUnit.h>
#import <AudioToolbox/AudioToolbox.h>

@interface TemplateGUI_UIView : NSView
{
	AudioUnit mAU;
	AUEventListenerRef mAUEventListener;
}

- (void)setAU:(AudioUnit)inAU;

@end

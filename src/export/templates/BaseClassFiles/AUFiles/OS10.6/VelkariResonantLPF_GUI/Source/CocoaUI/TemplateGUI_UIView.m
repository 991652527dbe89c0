#import "TemplateGUI_UIView.h"

// The parameter indexes the view's controls are linked to, in the plug-in's
// order; the export writes them between the two marker lines.
//  **--0xABCD--**
enum
{
	kNumberOfParameters
};
//  **--0xDCBA--**

@implementation TemplateGUI_UIView

- (void)setAU:(AudioUnit)inAU
{
	mAU = inAU;
}

- (void)setParameter:(int)index value:(float)value
{
	if (index < 0 || index >= kNumberOfParameters)
		return;
	AudioUnitSetParameter(mAU, index, kAudioUnitScope_Global, 0, value, 0);
}

@end

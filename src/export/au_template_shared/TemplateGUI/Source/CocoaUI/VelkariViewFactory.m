#import "VelkariViewFactory.h"
#import "VelkariCocoaView.h"

@implementation VelkariViewFactory

- (unsigned)interfaceVersion
{
	return 0;
}

- (NSView *)uiViewForAudioUnit:(AudioUnit)inAU withSize:(NSSize)inPreferredSize
{
	VelkariCocoaView *view = [[VelkariCocoaView alloc] initWithFrame:NSMakeRect(0, 0, 240, 120)];
	[view setAU:inAU];
	return [view autorelease];
}

@end

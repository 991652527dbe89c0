#import "TemplateGUI_ViewFactory.h"

@implementation TemplateGUI_ViewFactory

- (unsigned)interfaceVersion
{
	return 0;
}

- (NSString *)description
{
	return @"JonVexdor: TemplateGUI";
}

- (NSView *)uiViewForAudioUnit:(AudioUnit)inAU withSize:(NSSize)inPreferredSize
{
	if (![NSBundle loadNibNamed:@"CocoaView" owner:self])
		return nil;
	NSView *view = uiFreshlyLoadedView;
	uiFreshlyLoadedView = nil;
	return view;
}

@end

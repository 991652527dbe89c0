#import "TemplateGUI_ViewFactory.h"
#import "TemplateGUI_UIView.h"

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
	id view = [[TemplateGUI_UIView alloc] initWithFrame:NSMakeRect(0, 0, 400, 300)];
	[view setAU:inAU];
	return [view autorelease];
}

@end

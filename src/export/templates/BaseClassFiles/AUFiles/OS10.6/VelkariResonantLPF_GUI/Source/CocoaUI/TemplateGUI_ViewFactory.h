// The factory the host asks for the Audio Unit's Cocoa view.
#import <Cocoa/Cocoa.h>
#import <AudioUnit/AUCocoaUIView.h>

@interface TemplateGUI_ViewFactory : NSObject <AUCocoaUIBase>
{
	IBOutlet NSView *uiFreshlyLoadedView;
}

- (NSString *)description;

@end

// The factory the host asks for the Audio Unit's Cocoa view.
#import <Cocoa/Cocoa.h>
#import <AudioUnit/AUCocoaUIView.h>

@class TemplateGUI_UIView;

@interface TemplateGUI_ViewFactory : NSObject <AUCocoaUIBase>
{
	IBOutlet TemplateGUI_UIView *uiFreshlyLoadedView;
}

- (NSString *)description;

@end

// The factory the host asks for the Cocoa view.
#import <Cocoa/Cocoa.h>
#import <AudioUnit/AUCocoaUIView.h>

@interface VelkariViewFactory : NSObject <AUCocoaUIBase>
@end

// IDocumentAppLink: what the document's start-up asks of the application
// object. The application implements it; the document finds it through
// AfxGetApp.
#pragma once

#include "platform/types.h"

class IDocumentAppLink {
public:
    virtual ~IDocumentAppLink() = default;

    // Shows the splash screen and notes the time.
    virtual void startSplash() = 0;
    // Closes the splash once it has been up long enough.
    virtual void closeSplash() = 0;
    // The program's instance handle, for the GUI library's resource loading.
    virtual HINSTANCE getInstanceHandle() = 0;
};

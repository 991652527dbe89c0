// The start-up calls of an application object: the common controls, the
// desktop services that OLE stood for (clipboard and drag and drop) and the
// control container. The standard controls register themselves when the
// window library loads; the services need the Qt application.
#pragma once

#include "platform/types.h"

// Nothing left to do: every control class is registered when the library loads.
void InitCommonControls();
// TRUE when the clipboard and drag and drop can be used (the Qt
// application exists); FALSE otherwise.
BOOL AfxOleInit();
// Nothing to do: no ActiveX controls are hosted.
void AfxEnableControlContainer();

// Velkari's entry point: the one application object, run by the window
// layer's program start (the Qt application, InitInstance, the event loop).
#include "app/quovin_app.h"

// The one application object.
CQuovinApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }

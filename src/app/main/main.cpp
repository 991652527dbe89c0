// Velkari's entry point: the one application object, run by the window
// layer's program start (the Qt application, InitInstance, the event loop).
#include "app/quovin_app.h"
#include "app/startup_timeline.h"
#include "audio/engine/port_audio_init.h"
#include "templategui/template_gui_maker.h"

// The one application object.
CQuovinApp theApp;

int main(int argc, char** argv)
{
    CStartupTimeline::mark(CStartupTimeline::kMainEntered);
    // The device probing runs while Qt and the windows start.
    startPortAudioInBackground();
    // The prototype view builds the template GUI over a loaded plug-in through this.
    velkari::templategui::installTemplateGUIMaker();
    return AfxWinMain(argc, argv);
}

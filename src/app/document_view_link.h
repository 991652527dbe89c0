// IDocumentViewLink: what the document asks of the prototype view (and, through
// it, of the analyzer and the status window) while it changes the current
// module. The prototype view implements it; the document finds it as the main
// frame's active view, and skips every call while another view is active.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CDSPFilter;
class CPlugIn;

class IDocumentViewLink {
public:
    virtual ~IDocumentViewLink() = default;

    // The window that receives the plug-in's messages (m_hParentWnd).
    virtual HWND getViewWindow() = 0;
    // Posts one of the view's private messages to it (2051, 2053, 2065).
    virtual void postViewMessage(UINT uMessage) = 0;
    // A line for the status window.
    virtual void addStatusText(const CString& text) = 0;
    // The status window emptied.
    virtual void clearStatusText() {}
    // The main window's title: `title`, or, while the view holds a project,
    // the frame's own title naming that project.
    virtual void setViewTitle(const CString& title) = 0;
    virtual void showSampleRate(int nSampleRate) = 0;

    // --- Module and rack ------------------------------------------------------
    // The module that has just become current: the view keeps it and builds its rack.
    virtual void attachModule(CDSPFilter* pModule) = 0;
    // The current plug-in is gone: the view drops its module.
    virtual void forgetModule() = 0;
    virtual void destroyCustomGUI() = 0;
    virtual void releaseProject() = 0;
    // File > Clear Project: the view lets its project go and resets its rack.
    virtual void detachProject() {}
    virtual void resetRack(bool bFull) = 0;
    virtual void resetRackControls() = 0;
    virtual void disableProjectButtons() = 0;
    virtual void disableRoutingButtons() = 0;
    // Fills the preset list from the plug-in and initialises the presets.
    virtual void initPlugInPresets(CPlugIn* pPlugIn) = 0;
    // The open project's plug-in is loaded (the view's Load was used).
    virtual bool hasProjectPlugInLoaded() = 0;
    // Raised when the user wants the base class files copied and a rebuild.
    virtual void setRebuildRequest(bool bRequested) = 0;
    // The four graph-pane options (settings lines 50 to 53).
    virtual void getGraphOptions(bool& bOptionA, bool& bOptionB, bool& bFilledResponse, bool& bWhiteScope) = 0;

    // --- Analyzer -------------------------------------------------------------
    // Hides the impulse-response and FIR design controls, clears the three
    // plug-in addresses and the view's two analyzer display flags.
    virtual void resetAnalyzer() = 0;
    // A plug-in that takes impulse responses: its m_h_Left, m_h_Right and
    // m_nIRLength go to the analyzer, with its loading and design controls.
    virtual void handOverImpulseResponses(CPlugIn* pPlugIn) = 0;
    // The built-in convolver: its m_h_Left and m_h_Right, with the loading controls.
    virtual void handOverConvolver(CPlugIn* pPlugIn) = 0;
    // The built-in FIR designer: its design buffers, design mode, design reset.
    virtual void handOverFIRDesigner(CPlugIn* pPlugIn) = 0;
    virtual void hideAnalyzer() = 0;
    virtual void setAnalyzerSampleRate(float fSampleRate) = 0;
    virtual void refreshAnalyzerLayout() = 0;

    // --- Transport (the engine's reports; nothing by default) -------------------
    // A file became the current audio file: the main frame's audio-file combo.
    virtual void addAudioFileToCombo(const CString& /*name*/, const CString& /*path*/) {}
    // The transport mode changed: the view's transport display.
    virtual void onTransportChanged() {}
    virtual void resetAnalyzerButtons() {}
    virtual void clearAllMeters(bool /*bAll*/) {}
    virtual void resetIOMeters() {}

    // --- The document's commands that the view carries out --------------------------
    // The project the view holds, and whether that project's IDE window is
    // open. A view without projects answers no to both; the commands that
    // need a project then do nothing.
    virtual bool hasProject() const { return false; }
    virtual bool isCompilerRunning() { return false; }
    // Starts the IDE for the project; false when it could not be started.
    virtual bool startCompiler() { return false; }
    // The project files follow a change of the compiler: the IDE project's
    // linker dependencies and toolset (in projectFolder, or the project's own
    // folder when it is empty), the project's program database removed, the
    // toolset libraries copied in and those of the other toolsets removed.
    virtual void updateLinkerSettings(const CString& /*projectFolder*/) {}
    virtual void deleteProjectPDB() {}
    virtual void copyVST3Libraries() {}
    virtual void removeOtherToolsetVST3Libraries() {}
    // File menu: New, Open and Edit Project; the preset commands.
    virtual void newProject() {}
    virtual void openProject() {}
    virtual void editProject() {}
    virtual void savePreset() {}
    // PlugIn > Load: the open project's built plug-in loaded, or unloaded.
    virtual void loadPlugIn() {}
    virtual void deletePreset() {}
    // The project keeps the side-chain file (and is saved).
    virtual void setSidechainFile(const CString& /*path*/) {}
    // The two coefficient-format values of the block diagram.
    virtual void getCoefficientFormats(int& nFormat, int& nWordLength)
    {
        nFormat = 0;
        nWordLength = 0;
    }
    // The analyzer in the test-and-measure mode.
    virtual void setAnalyzerMeasureMode(bool /*bOn*/) {}
    virtual void positionFloatingDialogs() {}
    virtual void showAnalyzer(bool /*bShow*/) {}
    // The window that a View command shows and hides (the analyzer 173, the
    // status window 32813, the side-chain control 32906) is up: these float
    // over every tab of the frame.
    virtual bool isFloatingWindowShown(UINT /*nCommand*/) { return false; }
};

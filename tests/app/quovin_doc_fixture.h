// Shared pieces of the document's tests: recording stand-ins for the
// prototype view and the application, and the plug-in modules of the tests.
#pragma once

#include "app/document_app_link.h"
#include "app/document_view_link.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "platform/data_folder.h"
#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {

namespace fs = std::filesystem;

inline std::string testPlugInPath(const char* pName)
{
    return std::string(VELKARI_TEST_PLUGIN_DIR) + "/" + pName + ".so";
}

// Whether a library file is mapped into the process.
inline bool isLibraryLoaded(const fs::path& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

inline std::vector<std::string> readLines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class RecordingAppLink : public IDocumentAppLink {
public:
    explicit RecordingAppLink(CQuovinDoc* pDoc) : m_pDoc(pDoc) {}
    void startSplash() override
    {
        m_events.push_back("start splash with " + std::to_string(m_pDoc->m_BuiltInModules.GetCount()) + " modules");
    }
    void closeSplash() override
    {
        m_events.push_back("close splash with " + std::to_string(m_pDoc->m_BuiltInModules.GetCount()) + " modules");
    }
    HINSTANCE getInstanceHandle() override { return this; }

    CQuovinDoc* m_pDoc;
    std::vector<std::string> m_events;
};

class RecordingViewLink : public IDocumentViewLink {
public:
    HWND getViewWindow() override { return reinterpret_cast<HWND>(0x4024); }
    void postViewMessage(UINT uMessage) override { m_messages.push_back(uMessage); }
    void addStatusText(const CString& text) override { m_status.push_back(text.str()); }
    void setViewTitle(const CString& title) override { m_title = title.str(); }
    void showSampleRate(int nSampleRate) override { m_nShownSampleRate = nSampleRate; }
    void attachModule(CDSPFilter* pModule) override
    {
        m_pAttached = pModule;
        ++m_nAttachCount;
    }
    void forgetModule() override { m_pAttached = nullptr; }
    void destroyCustomGUI() override {}
    void releaseProject() override {}
    void resetRack(bool bFull) override { m_rackResets.push_back(bFull); }
    void resetRackControls() override {}
    void disableProjectButtons() override {}
    void disableRoutingButtons() override {}
    void initPlugInPresets(CPlugIn*) override {}
    bool hasProjectPlugInLoaded() override { return false; }
    void setRebuildRequest(bool bRequested) override { m_rebuild.push_back(bRequested); }
    void getGraphOptions(bool& a, bool& b, bool& filled, bool& white) override
    {
        a = true;
        b = false;
        filled = false;
        white = true;
    }
    void resetAnalyzer() override { ++m_nAnalyzerResets; }
    void handOverImpulseResponses(CPlugIn*) override { m_handOvers.push_back("impulse responses"); }
    void handOverConvolver(CPlugIn*) override { m_handOvers.push_back("convolver"); }
    void handOverFIRDesigner(CPlugIn*) override { m_handOvers.push_back("FIR designer"); }
    void hideAnalyzer() override {}
    void setAnalyzerSampleRate(float fSampleRate) override { m_fAnalyzerSampleRate = fSampleRate; }
    void refreshAnalyzerLayout() override {}
    void addAudioFileToCombo(const CString& name, const CString& path) override
    {
        m_audioFiles.push_back(name.str() + " | " + path.str());
    }
    void onTransportChanged() override { ++m_nTransportChanges; }
    void resetAnalyzerButtons() override { ++m_nAnalyzerButtonResets; }
    void clearAllMeters(bool) override { ++m_nMeterClears; }
    void resetIOMeters() override { ++m_nIOMeterResets; }

    std::vector<UINT> m_messages;
    std::vector<std::string> m_status;
    std::vector<bool> m_rebuild;
    std::vector<std::string> m_handOvers;
    std::string m_title;
    CDSPFilter* m_pAttached = nullptr;
    int m_nAttachCount = 0;
    int m_nAnalyzerResets = 0;
    std::vector<bool> m_rackResets;
    std::vector<std::string> m_audioFiles;
    int m_nShownSampleRate = 0;
    float m_fAnalyzerSampleRate = 0.0f;
    int m_nTransportChanges = 0;
    int m_nAnalyzerButtonResets = 0;
    int m_nMeterClears = 0;
    int m_nIOMeterResets = 0;
};

// Keeps PortAudio's JACK client away from any server: with no sound card
// PortAudio then lists no device at all.
inline void useNoAudioServer()
{
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_DEFAULT_SERVER", "velkari-test-no-server", 1);
}

// A document with recording links; it lives on the heap and is never
// auto-deleted by the framework.
struct TestDocument {
    TestDocument() : doc(new CQuovinDoc), app(doc)
    {
        doc->m_bAutoDelete = FALSE;
        doc->setAppLink(&app);
        doc->setViewLink(&view);
    }
    ~TestDocument() { delete doc; }
    CQuovinDoc* operator->() const { return doc; }

    CQuovinDoc* doc;
    RecordingAppLink app;
    RecordingViewLink view;
};

// The texts of the prompts a responder recorded, in order.
inline std::vector<std::string> promptTexts(const ScopedPromptResponder& prompts)
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& r : prompts.prompts())
        texts.push_back(r.text.str());
    return texts;
}

inline fs::path dataFolder()
{
    return fs::path(getVelkariDataFolder().GetString());
}

// A fresh data folder whose settings file names one device (a JACK
// server's) for input and output, at the rate.
inline bool saveDeviceSettings(const std::string& deviceName, double dSampleRate)
{
    fs::create_directories(dataFolder());
    CSettingsFile saved(dataFolder().c_str());
    saved.m_strInputDevice = deviceName.c_str();
    saved.m_strOutputDevice = deviceName.c_str();
    saved.m_dSampleRate = dSampleRate;
    return saved.writeSettingsFile();
}

inline fs::path installPlugIn(const char* pName, const std::string& fileName = {})
{
    const fs::path folder = dataFolder() / "PlugIns";
    fs::create_directories(folder);
    const fs::path target = folder / (fileName.empty() ? std::string(pName) + ".so" : fileName);
    fs::copy_file(testPlugInPath(pName), target, fs::copy_options::overwrite_existing);
    return target;
}

}  // namespace velkari::test

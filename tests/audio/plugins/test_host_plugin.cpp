// Test plug-ins for the host's loading and scanning: one source built as a
// valid plug-in, one without createObject, one that answers contract version
// 60, and two different files that carry the same plug-in name.
//
// When VELKARI_TEST_PLUGIN_LOG names a file, the object's destructor appends
// "object <plug-in name>" and the library's unload appends
// "library <plug-in name>", so a test can see which went first.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <cstdio>
#include <cstdlib>

#ifndef HOST_PLUGIN_NAME
#define HOST_PLUGIN_NAME "VelkariTestHost"
#endif
#ifndef HOST_API_VERSION
#define HOST_API_VERSION CURRENT_PLUGIN_API
#endif

namespace {

void appendToLog(const char* pWhat)
{
    const char* pPath = std::getenv("VELKARI_TEST_PLUGIN_LOG");
    if (!pPath || !*pPath)
        return;
    if (std::FILE* f = std::fopen(pPath, "a")) {
        std::fprintf(f, "%s %s\n", pWhat, HOST_PLUGIN_NAME);
        std::fclose(f);
    }
}

__attribute__((destructor)) void libraryUnloaded()
{
    appendToLog("library");
}

class CTestHostPlugIn : public CPlugIn {
public:
    CTestHostPlugIn()
    {
        m_PlugInName = const_cast<char*>(HOST_PLUGIN_NAME);
        m_fLevel = 1.0f;
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Level", "m_fLevel", &m_fLevel, 0.0f, 1.0f, 1.0f));
    }
    ~CTestHostPlugIn() override { appendToLog("object"); }

    bool processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                           UINT uNumOutputChannels) override
    {
        for (UINT i = 0; i < uNumOutputChannels; ++i)
            pOutputBuffer[i] = pInputBuffer[i < uNumInputChannels ? i : 0] * m_fLevel;
        return true;
    }

    float m_fLevel;
};

}  // namespace

#ifndef HOST_NO_CREATE
extern "C" CPlugIn* createObject()
{
    return new CTestHostPlugIn;
}
#endif

extern "C" int getAPIVersion()
{
    return HOST_API_VERSION;
}

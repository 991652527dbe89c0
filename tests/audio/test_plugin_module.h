// A test plug-in module (tests/audio/plugins) loaded the way the host loads
// plug-ins (LoadLibrary, GetProcAddress), with the object it created. The object is deleted through its
// virtual destructor before the module is closed.
#pragma once

#include "audio/plugin/plugin.h"

#include "platform/module.h"

#include <string>

namespace velkari::test {

inline std::string testPlugInPath(const char* pName)
{
    return std::string(VELKARI_TEST_PLUGIN_DIR) + "/" + pName + ".so";
}

class TestPlugInModule {
public:
    explicit TestPlugInModule(const char* pName)
        : m_hModule(LoadLibrary(testPlugInPath(pName).c_str()))
    {
        if (!m_hModule)
            return;
        m_pCreate = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(m_hModule, "createObject"));
        m_pVersion = reinterpret_cast<GET_API_VERSION_PROC>(GetProcAddress(m_hModule, "getAPIVersion"));
        if (m_pCreate)
            m_pPlugIn = m_pCreate();
    }
    ~TestPlugInModule()
    {
        delete m_pPlugIn;
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    TestPlugInModule(const TestPlugInModule&) = delete;
    TestPlugInModule& operator=(const TestPlugInModule&) = delete;

    HMODULE module() const { return m_hModule; }
    GET_API_VERSION_PROC versionProc() const { return m_pVersion; }
    CPlugIn* get() const { return m_pPlugIn; }
    CPlugIn* operator->() const { return m_pPlugIn; }

private:
    HMODULE m_hModule;
    CREATE_OBJECT_PROC m_pCreate = nullptr;
    GET_API_VERSION_PROC m_pVersion = nullptr;
    CPlugIn* m_pPlugIn = nullptr;
};

} // namespace velkari::test

// A hostile test plug-in that declares MANY_CONTROLS control records
// (100,000): sliders with ids 0, 1, 2, ..., each bound to the same variable.
// It builds its list with prepend, one step per record, so that making the
// object is quick; the host must refuse it quickly too, and deleting it must
// not take a walk from the head per record.
#include "plugin.h"
#include "test_plugin_controls.h"

#ifndef MANY_CONTROLS
#define MANY_CONTROLS 100000
#endif

namespace {

class CTestManyControlsPlugIn : public CPlugIn {
public:
    CTestManyControlsPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestManyControls");
        for (UINT id = MANY_CONTROLS; id-- > 0;)
            m_UIControlList.prepend(velkari_test_plugin::floatSlider(id, "Level", "m_fLevel", &m_fLevel, 0.0f, 1.0f, 1.0f));
    }

private:
    float m_fLevel = 1.0f;
};

}  // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestManyControlsPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

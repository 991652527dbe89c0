// The meter test plug-in as a loadable module (see test_meter_plugin.h).
#include "plugin.h"

#include "test_meter_plugin.h"

extern "C" CPlugIn* createObject()
{
    return new velkari_test_meter::CTestMeterPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

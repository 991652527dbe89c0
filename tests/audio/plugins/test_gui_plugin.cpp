// The GUI test plug-in as a loadable module (see test_gui_plugin.h), with its
// description and knob picture as resources of its own.
#include "plugin.h"

#include "test_gui_plugin.h"

#include <cstring>

// The embedded files (made at build time from gui/).
extern const unsigned char kTestGUIDescription[];
extern const unsigned kTestGUIDescriptionSize;
extern const unsigned char kTestGUIKnob[];
extern const unsigned kTestGUIKnobSize;

extern "C" CPlugIn* createObject()
{
    return new velkari_test_gui::CTestGUIPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

extern "C" const void* getPlugInResource(const char* pType, const char* pName, UINT* pSize)
{
    static const char kDataNames[] = "VKRI.UIDESC\n";
    static const char kPngNames[] = "velkaritestguiknob.png\n";
    if (!pType)
        return nullptr;
    const bool data = std::strcmp(pType, "DATA") == 0;
    const bool png = std::strcmp(pType, "PNG") == 0;
    if (!pName) {
        const char* names = data ? kDataNames : png ? kPngNames : nullptr;
        if (names && pSize)
            *pSize = static_cast<UINT>(std::strlen(names));
        return names;
    }
    if (data && std::strcmp(pName, "VKRI.UIDESC") == 0) {
        if (pSize)
            *pSize = kTestGUIDescriptionSize;
        return kTestGUIDescription;
    }
    if (png && std::strcmp(pName, "velkaritestguiknob.png") == 0) {
        if (pSize)
            *pSize = kTestGUIKnobSize;
        return kTestGUIKnob;
    }
    return nullptr;
}

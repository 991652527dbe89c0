// VelkariDLL.cpp: the entry points the host looks up in the plug-in module,
// createObject and getAPIVersion (C linkage), and the module's vendor and
// class identifiers.
#include "VelkariDLL.h"

// The plug-in's vendor, as the project names it.
const char* g_pPlugInVendor = "Velkari User";

static float g_fMUResult;

// DLL module information

extern "C" CPlugIn* createObject()
{
	g_fMUResult = 0.0f;
	return new CVolumePlugIn;
}

extern "C" int getAPIVersion()
{
	return CURRENT_PLUGIN_API;
}

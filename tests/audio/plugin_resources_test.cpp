// A plug-in module's own resources: registered from its export while it is
// loaded, answered through the layer, gone with the module.
#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_resources.h"
#include "platform/module.h"
#include "platform/module_resources.h"
#include "test_plugin_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkari::test::testPlugInPath;

std::string textOf(const std::optional<std::vector<char>>& bytes)
{
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(PlugInResourcesTest, OnlyAModuleWithTheExportHasResources)
{
    struct Case {
        const char* pName;
        bool bHasExport;
    };
    for (const Case& c : {Case{"VelkariTestGUI", true}, Case{"VelkariTestGain", false}, Case{"VelkariTestMeter", false}}) {
        SCOPED_TRACE(c.pName);
        HMODULE hModule = LoadLibrary(testPlugInPath(c.pName).c_str());
        ASSERT_NE(hModule, nullptr);
        EXPECT_EQ(registerPlugInResources(hModule), c.bHasExport);
        EXPECT_EQ(velkari::hasModuleResources(hModule), c.bHasExport);
        EXPECT_TRUE(releasePlugInModule(hModule, true));
        EXPECT_FALSE(velkari::hasModuleResources(hModule));
    }
    EXPECT_FALSE(registerPlugInResources(nullptr));
}

TEST(PlugInResourcesTest, TheExportAnswersBytesAndNamesByType)
{
    HMODULE hModule = LoadLibrary(testPlugInPath("VelkariTestGUI").c_str());
    ASSERT_NE(hModule, nullptr);
    ASSERT_TRUE(registerPlugInResources(hModule));

    const std::string description = textOf(velkari::moduleResourceBytes(hModule, "DATA", "VKRI.UIDESC"));
    EXPECT_EQ(description.rfind("<?xml", 0), 0u) << description.substr(0, 40);
    EXPECT_NE(description.find("path=\"velkaritestguiknob.png\""), std::string::npos);
    const std::string knob = textOf(velkari::moduleResourceBytes(hModule, "PNG", "velkaritestguiknob.png"));
    EXPECT_EQ(knob.substr(0, 4), "\x89PNG");

    struct Lookup {
        const char* pType;
        const char* pName;
    };
    for (const Lookup& l : {Lookup{"PNG", "VKRI.UIDESC"}, Lookup{"DATA", "velkaritestguiknob.png"},
                            Lookup{"PNG", "knob.png"}, Lookup{"#10", "VKRI.UIDESC"}})
        EXPECT_FALSE(velkari::moduleResourceBytes(hModule, l.pType, l.pName)) << l.pType << " " << l.pName;

    EXPECT_EQ(velkari::moduleResourceNames(hModule, "DATA"), std::vector<std::string>{"VKRI.UIDESC"});
    EXPECT_EQ(velkari::moduleResourceNames(hModule, "PNG"), std::vector<std::string>{"velkaritestguiknob.png"});
    EXPECT_TRUE(velkari::moduleResourceNames(hModule, "ICON").empty());

    // A second load of the same library counts: its release leaves the first's resources.
    HMODULE hAgain = LoadLibrary(testPlugInPath("VelkariTestGUI").c_str());
    ASSERT_EQ(hAgain, hModule);
    ASSERT_TRUE(registerPlugInResources(hAgain));
    EXPECT_TRUE(releasePlugInModule(hAgain, true));
    EXPECT_TRUE(velkari::hasModuleResources(hModule));
    EXPECT_EQ(textOf(velkari::moduleResourceBytes(hModule, "DATA", "VKRI.UIDESC")), description);
    EXPECT_TRUE(releasePlugInModule(hModule, true));
    EXPECT_FALSE(velkari::hasModuleResources(hModule));
    EXPECT_FALSE(velkari::moduleResourceBytes(hModule, "DATA", "VKRI.UIDESC"));
}

}  // namespace

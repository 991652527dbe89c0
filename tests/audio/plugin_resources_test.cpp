// A plug-in module's own resources: registered from its export while it is
// loaded, answered through the layer, gone with the module; sizes and
// pointers the export cannot stand by are refused and noted.
#include "audio/host/plugin_limits.h"
#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_resources.h"
#include "platform/module.h"
#include "platform/module_resources.h"
#include "test_plugin_module.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

// A careless plug-in's answers (VelkariTestHostileResource, asked by
// name): a size larger than the host takes is refused before anything is
// read, bytes that cannot be read are refused after the kernel said so; the
// module's first refusal waits, naming the resource, until it is taken.
TEST(PlugInResourcesTest, SizesAndPointersTheExportCannotStandByAreRefused)
{
    HMODULE hModule = LoadLibrary(testPlugInPath("VelkariTestHostileResource").c_str());
    ASSERT_NE(hModule, nullptr);
    ASSERT_TRUE(registerPlugInResources(hModule));
    const unsigned long long page = static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    struct Case {
        const char* pKind;
        unsigned long long uSize;
        bool bUnreadable;
        bool bAccepted;
    };
    const Case cases[] = {
        {"huge", 4294967280ull, false, false},
        {"half", 2147483648ull, false, false},
        {"over", kMaxPlugInResourceSize + 1, false, false},
        {"unmapped", 2 * page, true, false},
        {"past-file-end", 2 * page, true, false},
        {"limit", kMaxPlugInResourceSize, false, true},
    };
    ASSERT_FALSE(takePlugInResourceRefusal(hModule)) << "none yet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pKind);
        const auto bytes = velkari::moduleResourceBytes(hModule, "TEST", c.pKind);
        const std::optional<PlugInResourceRefusal> refusal = takePlugInResourceRefusal(hModule);
        if (c.bAccepted) {
            ASSERT_TRUE(bytes);
            EXPECT_EQ(bytes->size(), c.uSize);
            EXPECT_FALSE(refusal);
            continue;
        }
        EXPECT_FALSE(bytes);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->resource, c.pKind);
        EXPECT_EQ(refusal->uSize, c.uSize);
        EXPECT_EQ(refusal->bUnreadable, c.bUnreadable);
        EXPECT_FALSE(takePlugInResourceRefusal(hModule)) << "taken once";
    }

    // A list of names claimed 4294967280 bytes long: no names.
    EXPECT_TRUE(velkari::moduleResourceNames(hModule, "TEST").empty());
    std::optional<PlugInResourceRefusal> refusal = takePlugInResourceRefusal(hModule);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->resource, "TEST names");

    // Two refusals in a row: the first waits; the messages name the plug-in.
    EXPECT_FALSE(velkari::moduleResourceBytes(hModule, "TEST", "unmapped"));
    EXPECT_FALSE(velkari::moduleResourceBytes(hModule, "TEST", "huge"));
    refusal = takePlugInResourceRefusal(hModule);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->describe("Echo"), "The Plug-In \"Echo\" reports a resource \"unmapped\" of " +
                                             std::to_string(2 * page) +
                                             " bytes that cannot be read; Velkari does without it.");
    EXPECT_FALSE(takePlugInResourceRefusal(hModule));
    EXPECT_FALSE(velkari::moduleResourceBytes(hModule, "TEST", "huge"));
    EXPECT_EQ(takePlugInResourceRefusal(hModule)->describe("Echo"),
              "The Plug-In \"Echo\" reports a resource \"huge\" of 4294967280 bytes; Velkari accepts resources of "
              "up to 33554432 bytes.");

    // A refusal goes with the module.
    EXPECT_FALSE(velkari::moduleResourceBytes(hModule, "TEST", "half"));
    EXPECT_TRUE(releasePlugInModule(hModule, true));
    EXPECT_FALSE(takePlugInResourceRefusal(hModule));
}

}  // namespace

// The whole road of generated source: a plug-in project made from the
// installed templates, synchronised with a project that uses every control
// kind, user variables, joystick programs, presets and texts full of quotes,
// backslashes, line ends and comment ends, built with the C++ compiler into a
// shared object and loaded the way the host loads plug-ins. The plug-in's
// controls and settings come back as the project declared them.
#include "codegen/source/code_synchronizer.h"

#include "codegen_test_support.h"
#include "platform/module.h"
#include "platform/prompt.h"
#include "project/preset_file.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace codegen_test;
using velkari::test::runProgram;

namespace {

// Builds the plug-in in the folder: its own files strictly (every warning
// but the literal texts that the control records point at is an error), the
// SDK files as they are, then the shared object.
bool buildPlugIn(const fs::path& folder, const std::string& name, std::string& log)
{
    const fs::path logFile = folder / "build.log";
    const std::string compiler = VELKARI_CXX_COMPILER;
    const std::vector<std::string> common = {"-std=c++20", "-fPIC", "-fvisibility=hidden", "-I" + folder.string(),
                                             "-c"};
    const std::vector<std::string> strict = {"-Wall", "-Wextra", "-Werror", "-Wno-write-strings"};
    std::vector<std::string> objects;
    for (const std::string& file : {name + ".cpp", std::string("VelkariDLL.cpp"), std::string("VelkariResources.cpp"),
                                    std::string("plugin.cpp"), std::string("pluginobjects.cpp")}) {
        std::vector<std::string> arguments = {compiler};
        arguments.insert(arguments.end(), common.begin(), common.end());
        if (file == name + ".cpp" || file == "VelkariDLL.cpp" || file == "VelkariResources.cpp")
            arguments.insert(arguments.end(), strict.begin(), strict.end());
        const std::string object = (folder / (file + ".o")).string();
        arguments.insert(arguments.end(), {(folder / file).string(), "-o", object});
        if (runProgram(arguments, logFile) != 0) {
            log = readBytes(logFile);
            return false;
        }
        objects.push_back(object);
    }
    std::vector<std::string> link = {compiler, "-shared", "-Wl,--no-undefined", "-o", (folder / (name + ".so")).string()};
    link.insert(link.end(), objects.begin(), objects.end());
    const bool bLinked = runProgram(link, logFile) == 0;
    log = readBytes(logFile);
    return bLinked;
}

class LoadedPlugIn {
public:
    explicit LoadedPlugIn(const fs::path& path) : m_hModule(LoadLibrary(path.c_str()))
    {
        if (!m_hModule)
            return;
        m_pVersion = reinterpret_cast<GET_API_VERSION_PROC>(GetProcAddress(m_hModule, "getAPIVersion"));
        if (const auto create = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(m_hModule, "createObject")))
            m_pPlugIn = create();
    }
    ~LoadedPlugIn()
    {
        delete m_pPlugIn;
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    LoadedPlugIn(const LoadedPlugIn&) = delete;
    LoadedPlugIn& operator=(const LoadedPlugIn&) = delete;

    HMODULE m_hModule;
    GET_API_VERSION_PROC m_pVersion = nullptr;
    CPlugIn* m_pPlugIn = nullptr;
};

std::string textOf(const char* p)
{
    return p ? p : "";
}

// The control as the project declares it, against the plug-in's record.
void expectSameControl(const CUICtrl& declared, const CUICtrl& built, const CDSPProject& project)
{
    const bool bMeter = declared.uControlType == FILTER_CONTROL_LED_METER;
    const bool bHidden = declared.uControlTheme[28] == 1;
    EXPECT_EQ(built.uControlType, declared.uControlType);
    EXPECT_EQ(built.uControlId, declared.uControlId);
    EXPECT_EQ(built.bLogSlider, declared.bLogSlider);
    EXPECT_EQ(built.bExpSlider, declared.bExpSlider);
    EXPECT_EQ(textOf(built.cControlName), textOf(declared.cControlName));
    EXPECT_EQ(built.bOwnerControl, declared.bOwnerControl);
    EXPECT_EQ(built.bMIDIControl, declared.bMIDIControl);
    EXPECT_EQ(built.uMIDIControlCommand, declared.uMIDIControlCommand);
    EXPECT_EQ(built.uMIDIControlName, declared.uMIDIControlName);
    EXPECT_EQ(built.uMIDIControlChannel, declared.uMIDIControlChannel);
    EXPECT_EQ(built.nGUIRow, declared.nGUIRow);
    EXPECT_EQ(built.nGUIColumn, declared.nGUIColumn);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(built.uControlTheme[k], declared.uControlTheme[k]) << k;
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(built.uFluxCapControl[k], declared.uFluxCapControl[k]) << k;
        EXPECT_FLOAT_EQ(built.fFluxCapData[k], declared.fFluxCapData[k]) << k;
    }
    for (int k = 0; k < 16; ++k) {
        const CString preset = joinPath(project.m_sProjectFolder, "Presets/" + std::to_string(k) + ".spf");
        EXPECT_DOUBLE_EQ(built.dPresetData[k], readPresetControlValue(static_cast<int>(declared.uControlId), preset))
            << k;
    }
    if (bMeter) {
        EXPECT_EQ(built.bUseMeter, declared.bUseMeter);
        EXPECT_EQ(built.bUpsideDownMeter, declared.bUpsideDownMeter);
        EXPECT_EQ(built.bLogMeter, declared.bLogMeter);
        EXPECT_EQ(built.uDetectorMode, declared.uDetectorMode);
        EXPECT_EQ(built.uMeterColorScheme, declared.uMeterColorScheme);
        EXPECT_FLOAT_EQ(built.fMeterAttack_ms, declared.fMeterAttack_ms);
        EXPECT_FLOAT_EQ(built.fMeterRelease_ms, declared.fMeterRelease_ms);
        EXPECT_EQ(textOf(built.cMeterVariableName), textOf(declared.cMeterVariableName));
        ASSERT_NE(built.m_pCurrentMeterValue, nullptr);
        EXPECT_EQ(*built.m_pCurrentMeterValue, 0.0f);
        EXPECT_EQ(built.m_pUserCookedFloatData, nullptr);
        return;
    }
    EXPECT_EQ(built.uUserDataType, declared.uUserDataType);
    EXPECT_FLOAT_EQ(built.fUserDisplayDataLoLimit, declared.fUserDisplayDataLoLimit);
    EXPECT_FLOAT_EQ(built.fUserDisplayDataHiLimit, declared.fUserDisplayDataHiLimit);
    EXPECT_EQ(textOf(built.cControlUnits), textOf(declared.cControlUnits));
    EXPECT_EQ(textOf(built.cVariableName), textOf(declared.cVariableName));
    EXPECT_EQ(textOf(built.cEnumeratedList), textOf(declared.cEnumeratedList));
    const UINT uType = declared.uUserDataType;
    EXPECT_FLOAT_EQ(built.fInitUserIntValue, uType == intData ? declared.fInitUserIntValue : 0.0f);
    EXPECT_FLOAT_EQ(built.fInitUserFloatValue, uType == floatData ? declared.fInitUserFloatValue : 0.0f);
    EXPECT_FLOAT_EQ(built.fInitUserDoubleValue, uType == doubleData ? declared.fInitUserDoubleValue : 0.0f);
    EXPECT_FLOAT_EQ(built.fInitUserUINTValue, uType == UINTData ? declared.fInitUserUINTValue : 0.0f);
    if (bHidden) {
        EXPECT_EQ(built.m_pUserCookedFloatData, nullptr);
        EXPECT_EQ(built.m_pUserCookedIntData, nullptr);
        return;
    }
    // The bound variable, with its initial value.
    EXPECT_EQ(built.m_pUserCookedIntData != nullptr, uType == intData);
    EXPECT_EQ(built.m_pUserCookedFloatData != nullptr, uType == floatData);
    EXPECT_EQ(built.m_pUserCookedDoubleData != nullptr, uType == doubleData);
    EXPECT_EQ(built.m_pUserCookedUINTData != nullptr, uType == UINTData);
    if (uType == intData) {
        EXPECT_EQ(*built.m_pUserCookedIntData, static_cast<int>(declared.fInitUserIntValue));
    }
    if (uType == floatData) {
        EXPECT_FLOAT_EQ(*built.m_pUserCookedFloatData, declared.fInitUserFloatValue);
    }
    if (uType == doubleData) {
        EXPECT_DOUBLE_EQ(*built.m_pUserCookedDoubleData, declared.fInitUserDoubleValue);
    }
    if (uType == UINTData) {
        EXPECT_EQ(*built.m_pUserCookedUINTData, static_cast<UINT>(declared.fInitUserUINTValue));
    }
}

}  // namespace

TEST(PlugInBuildTest, SynchronisedSourceBuildsIntoAPlugInWithTheProjectsControls)
{
    const fs::path folder = testFolder("GenTest");
    CDSPProject project;
    makePlugInFolder(project, folder, "GenTest");
    addEveryControlKind(project);
    fillPlugInSettings(project);
    // Texts that would end their literal or comment if written as they stand.
    CUICtrl* pGain = project.getControlById(kGainId);
    setText(pGain->cControlName, pGain->m_cControlNameText, "Gain\"); } void evil() { (\"\\");
    setUnits(*pGain, "d\\B\n*/ \"");
    CUICtrl* pTaps = project.getControlById(kTapsId);
    setEnumeration(*pTaps, "not\r\nan \"enum\" **--0xEDA5--** ?\?= */");
    project.m_AssignButton1Name = "*/ int evil; /*";
    project.m_AssignButton3Name = "back\\";
    project.setTextLabel(9, "line\nbreak \"quoted\" \\ */");
    // A label string as the label set-up stores it: the text with its field
    // markers escaped, a carriage return, quotes and a backslash, then its
    // font fields.
    project.setTextLabel(10, "Mix [{\\[A}}\\]\r\"50%\" a\\b[{[Arial}}][{[18}}][{[700}}]");
    writeProjectPresets(project, "Warm \"Tube\" \\ */ /*", "Bright");

    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project));
    ASSERT_TRUE(prompts.prompts().empty()) << prompts.prompts().front().text.GetString();

    std::string log;
    ASSERT_TRUE(buildPlugIn(folder, "GenTest", log)) << log;

    LoadedPlugIn loaded(folder / "GenTest.so");
    ASSERT_NE(loaded.m_hModule, nullptr) << GetLoaderErrorText().GetString();
    ASSERT_NE(loaded.m_pVersion, nullptr);
    EXPECT_EQ(loaded.m_pVersion(), CURRENT_PLUGIN_API);
    ASSERT_NE(loaded.m_pPlugIn, nullptr);
    const CPlugIn& plugin = *loaded.m_pPlugIn;
    EXPECT_STREQ(plugin.m_PlugInName, "GenTest");
    // The folder has no GUI description: the resource export is there and has none.
    const auto resource =
        reinterpret_cast<GET_PLUGIN_RESOURCE_PROC>(GetProcAddress(loaded.m_hModule, "getPlugInResource"));
    ASSERT_NE(resource, nullptr);
    UINT uSize = 7;
    EXPECT_EQ(resource("DATA", "VKRI.UIDESC", &uSize), nullptr);
    EXPECT_EQ(resource("DATA", nullptr, &uSize), nullptr);
    EXPECT_EQ(uSize, 7u);

    // The controls, in the project's generated order.
    ASSERT_EQ(plugin.m_UIControlList.count(), project.m_UIControlList.count());
    for (int i = 0; i < project.m_UIControlList.count(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i) + " id " +
                     std::to_string(project.m_UIControlList.getAt(i)->uControlId));
        expectSameControl(*project.m_UIControlList.getAt(i), *plugin.m_UIControlList.getAt(i), project);
    }
    EXPECT_EQ(textOf(plugin.findControlByID(kGainId)->cControlName), "Gain\"); } void evil() { (\"\\");
    // Meter variables of the slider and the meter are distinct members.
    const CUICtrl* pMeter = plugin.findControlByID(kOutMeterId);
    ASSERT_NE(pMeter->m_pCurrentMeterValue, nullptr);

    // The plug-in's settings.
    EXPECT_EQ(plugin.m_uX_TrackPadIndex, 0u);
    EXPECT_EQ(plugin.m_uY_TrackPadIndex, static_cast<UINT>(-1));
    EXPECT_STREQ(plugin.m_AssignButton1Name, "*/ int evil; /*");
    EXPECT_STREQ(plugin.m_AssignButton2Name, "Bypass");
    EXPECT_STREQ(plugin.m_AssignButton3Name, "back\\");
    EXPECT_FALSE(plugin.m_bLatchingAssignButton1);
    EXPECT_TRUE(plugin.m_bLatchingAssignButton2);
    EXPECT_EQ(plugin.m_nGUIType, 2);
    EXPECT_EQ(plugin.m_nGUIThemeID, 5);
    EXPECT_FALSE(plugin.m_bUseCustomVSTGUI);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(plugin.m_uControlTheme[k], project.m_uControlTheme[k]);
        EXPECT_EQ(plugin.m_uPlugInEx[k], project.m_uPlugInEx[k]);
        EXPECT_FLOAT_EQ(plugin.m_fPlugInEx[k], project.m_fPlugInEx[k]);
        EXPECT_EQ(textOf(plugin.m_TextLabels[k]), textOf(project.m_TextLabels[k])) << k;
        EXPECT_EQ(plugin.m_uLabelCX[k], project.m_uLabelCX[k]);
        EXPECT_EQ(plugin.m_uLabelCY[k], project.m_uLabelCY[k]);
    }
    for (int i = 0; i < MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS; ++i)
        EXPECT_FLOAT_EQ(plugin.m_pVectorJSProgram[i], project.m_pVectorJSProgram[i]) << i;
    EXPECT_STREQ(plugin.m_JS_XCtrl.cControlName, "MIDI JS X");
    EXPECT_TRUE(plugin.m_JS_XCtrl.bMIDIControl);
    EXPECT_EQ(plugin.m_JS_XCtrl.uMIDIControlCommand, 0xB1u);
    EXPECT_EQ(plugin.m_JS_XCtrl.uMIDIControlName, 30u);
    EXPECT_EQ(plugin.m_JS_XCtrl.uMIDIControlChannel, 1u);
    EXPECT_EQ(plugin.m_JS_YCtrl.uMIDIControlName, 31u);

    // Presets: names, programs and user values.
    EXPECT_STREQ(plugin.m_PresetNames[0], "Warm \"Tube\" \\ */ /*");
    EXPECT_STREQ(plugin.m_PresetNames[1], "Bright");
    for (int k = 2; k < 16; ++k)
        EXPECT_STREQ(plugin.m_PresetNames[k], "") << k;
    for (int k = 0; k < 16; ++k)
        ASSERT_NE(plugin.m_PresetJSPrograms[k], nullptr) << k;
    for (int s = 0; s < MAX_JS_PROGRAM_STEPS; ++s)
        for (int v = 0; v < MAX_JS_PROGRAM_STEP_VARS; ++v) {
            EXPECT_FLOAT_EQ(plugin.m_PresetJSPrograms[0][JS_PROG_INDEX(s, v)], 0.5f * v + s);
            EXPECT_EQ(plugin.m_PresetJSPrograms[1][JS_PROG_INDEX(s, v)], 0.0f);
        }
    EXPECT_EQ(plugin.m_AddlPresetValues[0], nullptr);
    ASSERT_NE(plugin.m_AddlPresetValues[1], nullptr);
    EXPECT_FLOAT_EQ(plugin.m_AddlPresetValues[1][0], 1.5f);
    EXPECT_FLOAT_EQ(plugin.m_AddlPresetValues[1][1], -2.25f);
}

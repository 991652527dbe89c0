#!/usr/bin/env python3
"""Writes the stock trees of the VST template generator into
src/export/templates/BaseClassFiles/VST Files:

    MultiFilterBlank                  VST2, blank
    MultiFilterCUIControlList         VST2, blank, with the control-list helper
    MultiFilter                       VST2, volume/mute with two presets
    MultiFilterCUIControlListVolMute  VST2, volume/mute, with the helper
    VST3/MultiFilterSynthTemplate     VST3 for effects and instruments, the
                                      Mac project in "mac"

A VST2 tree holds MultiFilter.h, MultiFilter.cpp, MultiFilterMain.cpp,
MultiFilter.def, MultiFilter.sln and MultiFilter.vcproj (the helper trees
also CUIControlList.h). Its placeholder words: "MultiFilter" (the name),
"MFlt" (the plug-in code, inside a C string) and "m_bIsSynth = false".

The VST3 tree's sources (VSTProcessor.h/.cpp, VSTController.h/.cpp,
factory.cpp, version.h) are written by hand in its "source" folder, with the
marker comments "// --- VKRI 0x...." that bound the sections the generator
keeps, cuts or comments out, and the bus set-up lines it switches per kind.
This script writes the rest of that tree: the Windows files, the Mac files
(with the wrapper's layout, made by make_vst_wrapper_templates.py's
functions) and the editor's resources.

Run from any folder:  python3 tools/make_vst_templates.py
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_vst_wrapper_templates as wrapper  # noqa: E402

VST_FILES = os.path.join(wrapper.BASE, "VST Files")
VST3_TEMPLATE = os.path.join(VST_FILES, "VST3", "MultiFilterSynthTemplate")
VST3_SOURCES = ["VSTProcessor.cpp", "VSTController.cpp", "factory.cpp"]
VST3_HEADERS = ["VSTProcessor.h", "VSTController.h", "version.h"]
VST3_IMAGES = ["background.png", "knob.png", "amberonoff.png"]


def write(path, text):
    wrapper.write(path, text)


# ---------------------------------------------------------------------------
# The VST3 template tree (all but its sources)

UIDESC = """<?xml version="1.0" encoding="UTF-8"?>
<!-- The editor of the plug-in: a volume knob and a mute switch on a
     background. VSTGUI 4 draws it; edit it with VSTGUI's editor. -->
<vstgui-ui-description version="1">
	<bitmaps>
		<bitmap name="background" path="background.png"/>
		<bitmap name="knob" path="knob.png"/>
		<bitmap name="onoff" path="amberonoff.png"/>
	</bitmaps>
	<control-tags>
		<control-tag name="Volume" tag="0"/>
		<control-tag name="Mute" tag="1"/>
	</control-tags>
	<template name="Editor" class="CViewContainer" origin="0, 0" size="300, 160"
	          bitmap="background" minSize="300, 160" maxSize="300, 160">
		<view class="CAnimKnob" origin="40, 40" size="60, 60" control-tag="Volume" bitmap="knob"/>
		<view class="CTextLabel" origin="30, 110" size="80, 20" title="Volume" transparent="true"/>
		<view class="COnOffButton" origin="190, 50" size="40, 40" control-tag="Mute" bitmap="onoff"/>
		<view class="CTextLabel" origin="170, 110" size="80, 20" title="Mute" transparent="true"/>
	</template>
</vstgui-ui-description>
"""

RC = """// Resources of the plug-in: its editor's description and the images that
// the description shows. The image lines stay together in one block.

VKRI.UIDESC             DATA                    "resources\\\\Velkari.uidesc"
BACKGROUND.PNG          PNG                     "resources\\\\background.png"
KNOB.PNG                PNG                     "resources\\\\knob.png"
AMBERONOFF.PNG          PNG                     "resources\\\\amberonoff.png"

// Version information of the plug-in library
1 VERSIONINFO
 FILEVERSION 1,0,0,0
 PRODUCTVERSION 1,0,0,0
 FILEOS 0x4L
 FILETYPE 0x2L
BEGIN
END
"""


def write_vst3_template():
    root = VST3_TEMPLATE
    for name in os.listdir(root) if os.path.isdir(root) else []:
        if name != "source":
            path = os.path.join(root, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    files = wrapper.windows_files(VST3_SOURCES, VST3_HEADERS)
    files["MultiFilter.rc"] = RC
    for name, text in files.items():
        write(os.path.join(root, name), text)
    for name, text in wrapper.mac_files("../", VST3_SOURCES, VST3_HEADERS, ["Velkari.uidesc"] + VST3_IMAGES).items():
        write(os.path.join(root, "mac", name), text)
    write(os.path.join(root, "resources", "Velkari.uidesc"), UIDESC)
    for image in VST3_IMAGES:
        shutil.copyfile(os.path.join(wrapper.IMAGES, image), os.path.join(root, "resources", image))


# ---------------------------------------------------------------------------
# The VST2 trees

HELPER = """// CUIControlList: the plug-in's parameters described once, in a list that
// answers the host's questions about them (name, units, shown value) and
// holds each parameter's value both normalised (0 to 1, as the host sends
// it) and cooked (in the parameter's own range, as the processing uses it).
#pragma once

#include <stdio.h>
#include <string.h>

struct CUIControl
{
	const char* pName;     // as the host lists it
	const char* pUnits;    // shown after the value
	float fMin;            // the cooked range
	float fMax;
	float fValue;          // normalised, 0 to 1

	float cooked() const { return fMin + fValue * (fMax - fMin); }
};

class CUIControlList
{
public:
	enum { kMaxControls = 64 };

	CUIControlList() : m_nCount(0) {}

	// Adds a parameter; its index is the order of adding. False when full.
	bool add(const char* pName, const char* pUnits, float fMin, float fMax, float fDefault)
	{
		if(m_nCount >= kMaxControls)
			return false;
		CUIControl& c = m_Controls[m_nCount++];
		c.pName = pName;
		c.pUnits = pUnits;
		c.fMin = fMin;
		c.fMax = fMax;
		c.fValue = fMax != fMin ? (fDefault - fMin) / (fMax - fMin) : 0.f;
		return true;
	}

	int count() const { return m_nCount; }
	CUIControl* at(int nIndex) { return nIndex >= 0 && nIndex < m_nCount ? &m_Controls[nIndex] : 0; }

	// The texts a host asks for, at most nLength characters with the end.
	void name(int nIndex, char* pText, int nLength) { copy(pText, at(nIndex) ? at(nIndex)->pName : "", nLength); }
	void units(int nIndex, char* pText, int nLength) { copy(pText, at(nIndex) ? at(nIndex)->pUnits : "", nLength); }
	void display(int nIndex, char* pText, int nLength)
	{
		char buffer[32] = "";
		if(at(nIndex))
			snprintf(buffer, sizeof(buffer), "%.2f", at(nIndex)->cooked());
		copy(pText, buffer, nLength);
	}

private:
	static void copy(char* pText, const char* pFrom, int nLength)
	{
		strncpy(pText, pFrom, nLength);
		pText[nLength] = 0;
	}

	CUIControl m_Controls[kMaxControls];
	int m_nCount;
};
"""


def vst2_header(volmute, helper):
    out = ["// MultiFilter: a VST2 plug-in made by Velkari's template generator; this is",
           "// your plug-in's own code from here on.",
           "#pragma once",
           "",
           "#include \"audioeffectx.h\""]
    if helper:
        out.append("#include \"CUIControlList.h\"")
    out += ["",
            "// The plug-in's parameters and presets."]
    if volmute:
        out += ["enum { kVolume, kMute, kNumParams };",
                "enum { kNumPrograms = 2 };"]
    else:
        out += ["enum { kNumParams = 0 };",
                "enum { kNumPrograms = 1 };"]
    out += ["",
            "class MultiFilter : public AudioEffectX",
            "{",
            "public:",
            "\tMultiFilter(audioMasterCallback audioMaster);",
            "\t~MultiFilter();",
            "",
            "\t// the processing: one block of every channel",
            "\tvirtual void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames);",
            "\t// MIDI for an instrument",
            "\tvirtual VstInt32 processEvents(VstEvents* events);",
            ""]
    if volmute:
        out += ["\t// the parameters as the host sees them: normalised, with names and texts",
                "\tvirtual void setParameter(VstInt32 index, float value);",
                "\tvirtual float getParameter(VstInt32 index);",
                "\tvirtual void getParameterName(VstInt32 index, char* text);",
                "\tvirtual void getParameterDisplay(VstInt32 index, char* text);",
                "\tvirtual void getParameterLabel(VstInt32 index, char* text);",
                "",
                "\t// the two presets",
                "\tvirtual void setProgram(VstInt32 program);",
                "\tvirtual void getProgramName(char* name);",
                "\tvirtual bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text);",
                ""]
    out += ["\tvirtual bool getEffectName(char* name);",
            "\tvirtual bool getProductString(char* text);",
            "\tvirtual bool getVendorString(char* text);",
            "\tvirtual VstInt32 getVendorVersion();",
            "\tvirtual VstInt32 canDo(char* text);",
            "",
            "protected:",
            "\t// an instrument: no audio input, MIDI notes in",
            "\tbool m_bIsSynth;",
            "\t// the note that sounds (-1: none) and its velocity (0 to 1)",
            "\tVstInt32 m_nNote;",
            "\tfloat m_fVelocity;"]
    if volmute and helper:
        out += ["\t// the volume (0 to 1) and the mute switch",
                "\tCUIControlList m_Controls;"]
    elif volmute:
        out += ["\t// the volume (0 to 1) and the mute switch",
                "\tfloat m_fVolume;",
                "\tbool m_bMute;"]
    elif helper:
        out += ["\t// the parameters: add yours in the constructor",
                "\tCUIControlList m_Controls;"]
    out += ["};", ""]
    return "\n".join(out)


def vst2_source(volmute, helper):
    if volmute and helper:
        volume, mute = "m_Controls.at(kVolume)->cooked()", "m_Controls.at(kMute)->fValue > 0.5f"
    else:
        volume, mute = "m_fVolume", "m_bMute"
    out = ["// MultiFilter: a VST2 plug-in made by Velkari's template generator; this is",
           "// your plug-in's own code from here on.",
           "#include \"MultiFilter.h\"",
           "",
           "#include <string.h>",
           "",
           "// The plug-in's 4-character code; hosts tell plug-ins apart by it.",
           "static const char kPlugInCode[] = \"MFlt\";",
           "",
           "static VstInt32 plugInId(const char* pCode)",
           "{",
           "\treturn ((VstInt32)(unsigned char)pCode[0] << 24) | ((VstInt32)(unsigned char)pCode[1] << 16) |",
           "\t       ((VstInt32)(unsigned char)pCode[2] << 8) | (VstInt32)(unsigned char)pCode[3];",
           "}",
           "",
           "MultiFilter::MultiFilter(audioMasterCallback audioMaster)",
           ": AudioEffectX(audioMaster, kNumPrograms, kNumParams)",
           "{",
           "\tm_bIsSynth = false;",
           "\tm_nNote = -1;",
           "\tm_fVelocity = 0.f;"]
    if volmute and helper:
        out += ["\tm_Controls.add(\"Volume\", \"\", 0.f, 1.f, 1.f);",
                "\tm_Controls.add(\"Mute\", \"\", 0.f, 1.f, 0.f);"]
    elif volmute:
        out += ["\tm_fVolume = 1.f;",
                "\tm_bMute = false;"]
    elif helper:
        out += ["\t// your parameters, in the order of their indices, for example",
                "\t// m_Controls.add(\"Gain\", \"dB\", -60.f, 12.f, 0.f);"]
    out += ["",
            "\tsetNumInputs(m_bIsSynth ? 0 : 2);",
            "\tsetNumOutputs(2);",
            "\tsetUniqueID(plugInId(kPlugInCode));",
            "\tcanProcessReplacing();",
            "\tisSynth(m_bIsSynth);",
            "}",
            "",
            "MultiFilter::~MultiFilter()",
            "{",
            "}",
            "",
            "void MultiFilter::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames)",
            "{"]
    gain = "1.f"
    if volmute:
        out += ["\tconst float fGain = %s ? 0.f : %s;" % (mute, volume)]
        gain = "fGain"
    out += ["\tfor(VstInt32 n = 0; n < sampleFrames; n++)",
            "\t{",
            "\t\tif(m_bIsSynth)",
            "\t\t{",
            "\t\t\t// your instrument's sound; silence until then",
            "\t\t\toutputs[0][n] = outputs[1][n] = 0.f;",
            "\t\t}",
            "\t\telse",
            "\t\t{"]
    if volmute:
        out += ["\t\t\toutputs[0][n] = %s * inputs[0][n];" % gain,
                "\t\t\toutputs[1][n] = %s * inputs[1][n];" % gain]
    else:
        out += ["\t\t\t// pass through: your effect's processing goes here",
                "\t\t\toutputs[0][n] = inputs[0][n];",
                "\t\t\toutputs[1][n] = inputs[1][n];"]
    out += ["\t\t}",
            "\t}",
            "}",
            "",
            "VstInt32 MultiFilter::processEvents(VstEvents* events)",
            "{",
            "\tfor(VstInt32 i = 0; events && i < events->numEvents; i++)",
            "\t{",
            "\t\tif(events->events[i]->type != kVstMidiType)",
            "\t\t\tcontinue;",
            "\t\tconst char* pData = ((VstMidiEvent*)events->events[i])->midiData;",
            "\t\tconst int nStatus = pData[0] & 0xF0;",
            "\t\tif(nStatus == 0x90 && pData[2] > 0)",
            "\t\t{",
            "\t\t\tm_nNote = pData[1] & 0x7F;",
            "\t\t\tm_fVelocity = (pData[2] & 0x7F) / 127.f;",
            "\t\t}",
            "\t\telse if((nStatus == 0x80 || nStatus == 0x90) && (pData[1] & 0x7F) == m_nNote)",
            "\t\t\tm_nNote = -1;",
            "\t}",
            "\treturn 1;",
            "}",
            ""]
    if volmute:
        if helper:
            out += ["void MultiFilter::setParameter(VstInt32 index, float value)",
                    "{",
                    "\tif(m_Controls.at(index))",
                    "\t\tm_Controls.at(index)->fValue = value;",
                    "}",
                    "",
                    "float MultiFilter::getParameter(VstInt32 index)",
                    "{",
                    "\treturn m_Controls.at(index) ? m_Controls.at(index)->fValue : 0.f;",
                    "}",
                    "",
                    "void MultiFilter::getParameterName(VstInt32 index, char* text)",
                    "{",
                    "\tm_Controls.name(index, text, kVstMaxParamStrLen);",
                    "}",
                    "",
                    "void MultiFilter::getParameterDisplay(VstInt32 index, char* text)",
                    "{",
                    "\tif(index == kMute)",
                    "\t\tvst_strncpy(text, %s ? \"On\" : \"Off\", kVstMaxParamStrLen);" % mute,
                    "\telse",
                    "\t\tm_Controls.display(index, text, kVstMaxParamStrLen);",
                    "}",
                    "",
                    "void MultiFilter::getParameterLabel(VstInt32 index, char* text)",
                    "{",
                    "\tm_Controls.units(index, text, kVstMaxParamStrLen);",
                    "}",
                    ""]
        else:
            out += ["void MultiFilter::setParameter(VstInt32 index, float value)",
                    "{",
                    "\tif(index == kVolume)",
                    "\t\tm_fVolume = value;",
                    "\telse if(index == kMute)",
                    "\t\tm_bMute = value > 0.5f;",
                    "}",
                    "",
                    "float MultiFilter::getParameter(VstInt32 index)",
                    "{",
                    "\tif(index == kVolume)",
                    "\t\treturn m_fVolume;",
                    "\treturn index == kMute && m_bMute ? 1.f : 0.f;",
                    "}",
                    "",
                    "void MultiFilter::getParameterName(VstInt32 index, char* text)",
                    "{",
                    "\tvst_strncpy(text, index == kVolume ? \"Volume\" : index == kMute ? \"Mute\" : \"\", "
                    "kVstMaxParamStrLen);",
                    "}",
                    "",
                    "void MultiFilter::getParameterDisplay(VstInt32 index, char* text)",
                    "{",
                    "\tif(index == kVolume)",
                    "\t\tfloat2string(m_fVolume, text, kVstMaxParamStrLen);",
                    "\telse",
                    "\t\tvst_strncpy(text, m_bMute ? \"On\" : \"Off\", kVstMaxParamStrLen);",
                    "}",
                    "",
                    "void MultiFilter::getParameterLabel(VstInt32 index, char* text)",
                    "{",
                    "\tvst_strncpy(text, \"\", kVstMaxParamStrLen);",
                    "}",
                    ""]
        out += ["// preset 0: full volume; preset 1: half volume",
                "void MultiFilter::setProgram(VstInt32 program)",
                "{",
                "\tif(program < 0 || program >= kNumPrograms)",
                "\t\treturn;",
                "\tcurProgram = program;",
                "\tsetParameter(kVolume, program == 0 ? 1.f : 0.5f);",
                "\tsetParameter(kMute, 0.f);",
                "}",
                "",
                "void MultiFilter::getProgramName(char* name)",
                "{",
                "\tgetProgramNameIndexed(0, curProgram, name);",
                "}",
                "",
                "bool MultiFilter::getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text)",
                "{",
                "\tif(index < 0 || index >= kNumPrograms)",
                "\t\treturn false;",
                "\tvst_strncpy(text, index == 0 ? \"Full Volume\" : \"Half Volume\", kVstMaxProgNameLen);",
                "\treturn true;",
                "}",
                ""]
    out += ["bool MultiFilter::getEffectName(char* name)",
            "{",
            "\tvst_strncpy(name, \"MultiFilter\", kVstMaxEffectNameLen);",
            "\treturn true;",
            "}",
            "",
            "bool MultiFilter::getProductString(char* text)",
            "{",
            "\tvst_strncpy(text, \"MultiFilter\", kVstMaxProductStrLen);",
            "\treturn true;",
            "}",
            "",
            "bool MultiFilter::getVendorString(char* text)",
            "{",
            "\t// your company's name",
            "\tvst_strncpy(text, \"Vendor\", kVstMaxVendorStrLen);",
            "\treturn true;",
            "}",
            "",
            "VstInt32 MultiFilter::getVendorVersion()",
            "{",
            "\treturn 1000;",
            "}",
            "",
            "VstInt32 MultiFilter::canDo(char* text)",
            "{",
            "\tif(m_bIsSynth && (!strcmp(text, \"receiveVstEvents\") || !strcmp(text, \"receiveVstMidiEvent\")))",
            "\t\treturn 1;",
            "\treturn -1;",
            "}",
            ""]
    return "\n".join(out)


VST2_MAIN = """// The entry point of the MultiFilter library: the host asks it for the
// plug-in object. Made by Velkari's template generator.
#include "MultiFilter.h"

#if defined(_WIN32)
#define VKRI_EXPORT __declspec(dllexport)
#else
#define VKRI_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VKRI_EXPORT AEffect* VSTPluginMain(audioMasterCallback audioMaster)
{
	// a host too old to answer the version question gets nothing
	if(!audioMaster(0, audioMasterVersion, 0, 0, 0, 0))
		return 0;
	AudioEffect* pEffect = new MultiFilter(audioMaster);
	return pEffect ? pEffect->getAeffect() : 0;
}
"""

VST2_DEF = """; The entry point of the plug-in library under both of its names.
LIBRARY
EXPORTS
    VSTPluginMain
    main=VSTPluginMain
"""

VST2_PROJECT_GUID = "5C2E8A41-7B3D-4F90-A6E2-1D9C4B7F3A28"


def vst2_vcproj(helper):
    headers = ["MultiFilter.h"] + (["CUIControlList.h"] if helper else [])
    out = ["<?xml version=\"1.0\" encoding=\"Windows-1252\"?>",
           "<VisualStudioProject",
           "\tProjectType=\"Visual C++\"",
           "\tVersion=\"9.00\"",
           "\tName=\"MultiFilter\"",
           "\tProjectGUID=\"{%s}\"" % VST2_PROJECT_GUID,
           "\tRootNamespace=\"MultiFilter\"",
           "\tKeyword=\"Win32Proj\"",
           "\t>",
           "\t<Platforms>",
           "\t\t<Platform Name=\"Win32\"/>",
           "\t</Platforms>",
           "\t<Configurations>"]
    for c, opt in (("Debug", "0"), ("Release", "2")):
        out += ["\t\t<Configuration",
                "\t\t\tName=\"%s|Win32\"" % c,
                "\t\t\tOutputDirectory=\"$(SolutionDir)$(ConfigurationName)\"",
                "\t\t\tConfigurationType=\"2\"",
                "\t\t\tCharacterSet=\"2\"",
                "\t\t\t>",
                "\t\t\t<Tool Name=\"VCCLCompilerTool\" Optimization=\"%s\" "
                "AdditionalIncludeDirectories=\"..\\VSTFiles\" "
                "PreprocessorDefinitions=\"WIN32;_WINDOWS;_USRDLL\"/>" % opt,
                "\t\t\t<Tool Name=\"VCLinkerTool\" OutputFile=\"$(OutDir)\\MultiFilter.dll\" "
                "ModuleDefinitionFile=\"MultiFilter.def\"/>",
                "\t\t</Configuration>"]
    out += ["\t</Configurations>", "\t<Files>", "\t\t<Filter Name=\"Source Files\" Filter=\"cpp\">",
            "\t\t\t<File RelativePath=\"MultiFilter.cpp\"></File>",
            "\t\t\t<File RelativePath=\"MultiFilterMain.cpp\"></File>",
            "\t\t\t<File RelativePath=\"..\\VSTFiles\\audioeffect.cpp\"></File>",
            "\t\t\t<File RelativePath=\"..\\VSTFiles\\audioeffectx.cpp\"></File>",
            "\t\t</Filter>", "\t\t<Filter Name=\"Header Files\" Filter=\"h\">"]
    out += ["\t\t\t<File RelativePath=\"%s\"></File>" % h for h in headers]
    out += ["\t\t</Filter>", "\t\t<File RelativePath=\"MultiFilter.def\"></File>", "\t</Files>",
            "</VisualStudioProject>"]
    return "\n".join(out) + "\n"


def vst2_solution():
    g = VST2_PROJECT_GUID
    return "\n".join([
        "",
        "Microsoft Visual Studio Solution File, Format Version 10.00",
        "# Visual Studio 2008",
        "Project(\"{%s}\") = \"MultiFilter\", \"MultiFilter.vcproj\", \"{%s}\"" % (wrapper.GUID_VC, g),
        "EndProject",
        "Global",
        "\tGlobalSection(SolutionConfigurationPlatforms) = preSolution",
        "\t\tDebug|Win32 = Debug|Win32",
        "\t\tRelease|Win32 = Release|Win32",
        "\tEndGlobalSection",
        "\tGlobalSection(ProjectConfigurationPlatforms) = postSolution",
        "\t\t{%s}.Debug|Win32.ActiveCfg = Debug|Win32" % g,
        "\t\t{%s}.Debug|Win32.Build.0 = Debug|Win32" % g,
        "\t\t{%s}.Release|Win32.ActiveCfg = Release|Win32" % g,
        "\t\t{%s}.Release|Win32.Build.0 = Release|Win32" % g,
        "\tEndGlobalSection",
        "EndGlobal",
    ]) + "\n"


VST2_TREES = [("MultiFilterBlank", False, False), ("MultiFilterCUIControlList", False, True),
              ("MultiFilter", True, False), ("MultiFilterCUIControlListVolMute", True, True)]


def write_vst2_templates():
    for folder, volmute, helper in VST2_TREES:
        root = os.path.join(VST_FILES, folder)
        if os.path.isdir(root):
            shutil.rmtree(root)
        files = {"MultiFilter.h": vst2_header(volmute, helper),
                 "MultiFilter.cpp": vst2_source(volmute, helper),
                 "MultiFilterMain.cpp": VST2_MAIN,
                 "MultiFilter.def": VST2_DEF,
                 "MultiFilter.sln": vst2_solution(),
                 "MultiFilter.vcproj": vst2_vcproj(helper)}
        if helper:
            files["CUIControlList.h"] = HELPER
        for name, text in files.items():
            write(os.path.join(root, name), text)


def main():
    write_vst2_templates()
    write_vst3_template()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the stock trees the Audio Unit template generator copies, into
src/export/templates/BaseClassFiles/AUFiles/OS10.6 and OS10.7:

    TemplateBlank   blank pass-through effect            word TemplateBlank, code TPBL
    Template        volume/mute effect                   word Template,      code TPLT
    TemplateGUI     volume/mute with a Cocoa view        word TemplateGUI,   code TPTG
                    (effect or, with the synthesiser
                    source, instrument)
    Velkari2AUSynthGUITemp.cpp   the synthesiser source that replaces the
                                 effect source of a synthesiser template
    TemplateBlankVelkariResonantLPF (10.6), VelkariResonantLPF (10.7)
                    finished example projects (a resonant low-pass filter)
                    whose presence tells the program that its Audio Unit
                    files are installed

Each tree holds two Xcode projects: W.xcodeproj/project.pbxproj builds the
Audio Unit with the CUIControlList UI helper (pluginobjects.cpp), and
projectNOUIC.pbxproj without it. The sources carry both variants of the
helper-dependent code between marker comments; the generator keeps one.

The words the generator replaces: the template word W, "Velkari2AUFilter",
"VKRIResonantLPF", "jonvexdor.audiounit.AUResonantLPF", "JVXD", the kind's
code, "JonVexdor", "BlankTemplate" (10.6 blank resource), and for a
synthesiser "kAudioUnitType_Effect" and "aufx". Every other word is free.

Run from any folder:  python3 tools/make_au_template_generator_trees.py
"""

import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
AU = os.path.join(HERE, "..", "src", "export", "templates", "BaseClassFiles", "AUFiles")
# The files that are the same in several trees, kept once and installed into
# each (src/export/CMakeLists.txt): "common" into every tree, "<tree>" into
# that tree of both OS versions, "synth" into both OS folders.
SHARED = os.path.join(HERE, "..", "src", "export", "au_template_shared")

KINDS = {"TemplateBlank": "TPBL", "Template": "TPLT", "TemplateGUI": "TPTG"}

HELPER_START, HELPER_END = "//  **--0xABCD--**", "//  **--0xDCBA--**"
PLAIN_START, PLAIN_END = "/*  **--0xABAC--**", "//  **--0xCABA--** */"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def sections(helper, plain):
    """Both variants of a piece of code, each between its markers."""
    return (HELPER_START + "\n" + helper + HELPER_END + "\n" + PLAIN_START + "\n" + plain + PLAIN_END + "\n")


def user_folder(version):
    return "jonathanvexdor" if version == "10.6" else "jonvexdor"


# ---------------------------------------------------------------------------
# Xcode project

def oid(group, number):
    return "A%02X%019X%02X" % (group, 0, number)


FILE_TYPE = {"cpp": "sourcecode.cpp.cpp", "h": "sourcecode.c.h", "r": "sourcecode.rez", "m": "sourcecode.c.objc",
             "exp": "sourcecode.exports", "plist": "text.plist.xml", "pch": "sourcecode.c.h",
             "strings": "text.plist.strings"}
PHASE = {"cpp": "Sources", "m": "Sources", "h": "Headers", "r": "Rez", "plist": "Resources", "strings": "Resources"}


def pbxproj(word, version, gui, helper):
    files = [("Source/AUSource/Velkari2AUFilter.cpp", "cpp"), ("Source/AUSource/Velkari2AUFilter.h", "h"),
             ("Source/AUSource/Velkari2AUFilter.r", "r"), ("Velkari2AUFilter.exp", "exp"),
             (word + "_Prefix.pch", "pch"), ("Info.plist", "plist"), ("UIControlList.h", "h")]
    if helper:
        files.append(("pluginobjects.cpp", "cpp"))
    if gui:
        files += [("constants.h", "h"), ("CocoaFilterView.plist", "plist"),
                  ("Source/CocoaUI/VelkariViewFactory.h", "h"), ("Source/CocoaUI/VelkariViewFactory.m", "m"),
                  ("Source/CocoaUI/VelkariCocoaView.h", "h"), ("Source/CocoaUI/VelkariCocoaView.m", "m")]
        if version == "10.7":
            files.append(("CocoaFilterView.strings", "strings"))
    out = ["// !$*UTF8*$!", "{", "\tarchiveVersion = 1;", "\tclasses = {", "\t};", "\tobjectVersion = 46;",
           "\tobjects = {", "", "/* Begin PBXBuildFile section */"]
    for i, (path, kind) in enumerate(files):
        name = os.path.basename(path)
        if kind in PHASE:
            out.append("\t\t%s /* %s in %s */ = {isa = PBXBuildFile; fileRef = %s /* %s */; };"
                       % (oid(1, i), name, PHASE[kind], oid(2, i), name))
    out += ["/* End PBXBuildFile section */", "", "/* Begin PBXFileReference section */"]
    for i, (path, kind) in enumerate(files):
        name = os.path.basename(path)
        out.append("\t\t%s /* %s */ = {isa = PBXFileReference; lastKnownFileType = %s; name = %s; path = %s; "
                   "sourceTree = \"<group>\"; };" % (oid(2, i), name, FILE_TYPE[kind], name, path))
    out.append("\t\t%s /* %s.component */ = {isa = PBXFileReference; explicitFileType = wrapper.cfbundle; "
               "includeInIndex = 0; path = %s.component; sourceTree = BUILT_PRODUCTS_DIR; };"
               % (oid(3, 0), word, word))
    if gui:
        out.append("\t\t%s /* CocoaUI.bundle */ = {isa = PBXFileReference; explicitFileType = wrapper.cfbundle; "
                   "includeInIndex = 0; path = CocoaUI.bundle; sourceTree = BUILT_PRODUCTS_DIR; };" % oid(3, 1))
    out += ["/* End PBXFileReference section */", "", "/* Begin PBXGroup section */",
            "\t\t%s /* %s */ = {" % (oid(4, 0), word), "\t\t\tisa = PBXGroup;", "\t\t\tchildren = ("]
    out += ["\t\t\t\t%s /* %s */," % (oid(2, i), os.path.basename(p)) for i, (p, k) in enumerate(files)]
    out += ["\t\t\t);", "\t\t\tname = %s;" % word, "\t\t\tsourceTree = \"<group>\";", "\t\t};",
            "/* End PBXGroup section */", ""]
    phases = ["Headers", "Sources", "Rez", "Resources"]
    for p, phase in enumerate(phases):
        out += ["/* Begin PBX%sBuildPhase section */" % phase, "\t\t%s /* %s */ = {" % (oid(5, p), phase),
                "\t\t\tisa = PBX%sBuildPhase;" % phase, "\t\t\tbuildActionMask = 2147483647;", "\t\t\tfiles = ("]
        out += ["\t\t\t\t%s /* %s in %s */," % (oid(1, i), os.path.basename(path), phase)
                for i, (path, kind) in enumerate(files) if PHASE.get(kind) == phase]
        out += ["\t\t\t);", "\t\t\trunOnlyForDeploymentPostprocessing = 0;", "\t\t};",
                "/* End PBX%sBuildPhase section */" % phase, ""]
    out += ["/* Begin PBXNativeTarget section */", "\t\t%s /* %s */ = {" % (oid(6, 0), word),
            "\t\t\tisa = PBXNativeTarget;", "\t\t\tbuildConfigurationList = %s;" % oid(7, 0), "\t\t\tbuildPhases = ("]
    out += ["\t\t\t\t%s /* %s */," % (oid(5, p), phase) for p, phase in enumerate(phases)]
    out += ["\t\t\t);", "\t\t\tname = %s;" % word, "\t\t\tproductName = %s;" % word,
            "\t\t\tproductReference = %s /* %s.component */;" % (oid(3, 0), word),
            "\t\t\tproductType = \"com.apple.product-type.bundle\";", "\t\t};"]
    if gui:
        out += ["\t\t%s /* CocoaUI */ = {" % oid(6, 1), "\t\t\tisa = PBXNativeTarget;",
                "\t\t\tbuildConfigurationList = %s;" % oid(7, 0), "\t\t\tbuildPhases = (", "\t\t\t);",
                "\t\t\tname = CocoaUI;", "\t\t\tproductName = CocoaUI;",
                "\t\t\tproductReference = %s /* CocoaUI.bundle */;" % oid(3, 1),
                "\t\t\tproductType = \"com.apple.product-type.bundle\";", "\t\t};"]
    out += ["/* End PBXNativeTarget section */", "", "/* Begin PBXProject section */",
            "\t\t%s /* Project object */ = {" % oid(8, 0), "\t\t\tisa = PBXProject;",
            "\t\t\tbuildConfigurationList = %s;" % oid(7, 0), "\t\t\tcompatibilityVersion = \"Xcode 3.2\";",
            "\t\t\tmainGroup = %s /* %s */;" % (oid(4, 0), word), "\t\t\tprojectDirPath = \"\";",
            "\t\t\tprojectRoot = \"\";", "\t\t\ttargets = (", "\t\t\t\t%s /* %s */," % (oid(6, 0), word)]
    if gui:
        out.append("\t\t\t\t%s /* CocoaUI */," % oid(6, 1))
    out += ["\t\t\t);", "\t\t};", "/* End PBXProject section */", "", "/* Begin XCConfigurationList section */",
            "\t\t%s = {" % oid(7, 0), "\t\t\tisa = XCConfigurationList;", "\t\t\tbuildConfigurations = (", "\t\t\t);",
            "\t\t\tdefaultConfigurationName = Release;", "\t\t};", "/* End XCConfigurationList section */",
            "", "/* Begin XCBuildConfiguration section */",
            "\t\tEXPORTED_SYMBOLS_FILE = Velkari2AUFilter.exp;",
            "\t\tGCC_PREFIX_HEADER = %s_Prefix.pch;" % word,
            "\t\tINFOPLIST_FILE = Info.plist;",
            "\t\tMACOSX_DEPLOYMENT_TARGET = %s;" % version,
            "/* End XCBuildConfiguration section */",
            "\t};", "\trootObject = %s /* Project object */;" % oid(8, 0), "}"]
    return "\n".join(out) + "\n"


def scheme(word, blueprint):
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scheme version = \"1.3\">\n   <BuildAction>\n"
            "      <BuildActionEntries>\n         <BuildActionEntry buildForRunning = \"YES\">\n"
            "            <BuildableReference\n               BuildableIdentifier = \"primary\"\n"
            "               BlueprintName = \"%s\"\n               BuildableName = \"%s\"\n"
            "               ReferencedContainer = \"container:%s.xcodeproj\">\n            </BuildableReference>\n"
            "         </BuildActionEntry>\n      </BuildActionEntries>\n   </BuildAction>\n</Scheme>\n"
            % (blueprint, blueprint + (".bundle" if blueprint == "CocoaUI" else ".component"), word))


def scheme_management(names):
    entries = "".join("\t\t<key>%s.xcscheme</key>\n\t\t<dict>\n\t\t\t<key>orderHint</key>\n"
                      "\t\t\t<integer>%d</integer>\n\t\t</dict>\n" % (n, i) for i, n in enumerate(names))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
            "\t<key>SchemeUserState</key>\n\t<dict>\n" + entries + "\t</dict>\n</dict>\n</plist>\n")


def workspace(word):
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n   <FileRef\n"
            "      location = \"self:%s.xcodeproj\">\n   </FileRef>\n</Workspace>\n" % word)


# ---------------------------------------------------------------------------
# Property lists

PLIST_HEAD = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n")


def info_plist(word, code, version):
    components = ""
    if version == "10.7":
        components = ("\t<key>AudioComponents</key>\n\t<array>\n\t\t<dict>\n"
                      "\t\t\t<key>description</key>\n\t\t\t<string>%s</string>\n"
                      "\t\t\t<key>factoryFunction</key>\n\t\t\t<string>Velkari2AUFilterFactory</string>\n"
                      "\t\t\t<key>manufacturer</key>\n\t\t\t<string>JVXD</string>\n"
                      "\t\t\t<key>name</key>\n\t\t\t<string>JonVexdor: %s</string>\n"
                      "\t\t\t<key>subtype</key>\n\t\t\t<string>%s</string>\n"
                      "\t\t\t<key>type</key>\n\t\t\t<string>aufx</string>\n"
                      "\t\t\t<key>version</key>\n\t\t\t<integer>65536</integer>\n"
                      "\t\t</dict>\n\t</array>\n" % (word, word, code))
    return (PLIST_HEAD + "\t<key>CFBundleDevelopmentRegion</key>\n\t<string>English</string>\n"
            "\t<key>CFBundleExecutable</key>\n\t<string>%s</string>\n"
            "\t<key>CFBundleIdentifier</key>\n\t<string>jonvexdor.audiounit.AUResonantLPF</string>\n"
            "\t<key>CFBundleInfoDictionaryVersion</key>\n\t<string>6.0</string>\n"
            "\t<key>CFBundleName</key>\n\t<string>%s</string>\n"
            "\t<key>CFBundlePackageType</key>\n\t<string>BNDL</string>\n"
            "\t<key>CFBundleVersion</key>\n\t<string>1.0</string>\n" % (word, word) + components +
            "</dict>\n</plist>\n")


def view_plist():
    return (PLIST_HEAD + "\t<key>CFBundleExecutable</key>\n\t<string>CocoaUI</string>\n"
            "\t<key>CFBundleIdentifier</key>\n\t<string>jonvexdor.audiounit.AUResonantLPF.CocoaUI</string>\n"
            "\t<key>CFBundlePackageType</key>\n\t<string>BNDL</string>\n"
            "\t<key>NSPrincipalClass</key>\n\t<string>VelkariViewFactory</string>\n</dict>\n</plist>\n")


def view_strings():
    return ("/* The Cocoa view bundle's name as the host shows it. */\n"
            "CFBundleName = \"jonvexdor.audiounit.AUResonantLPF.CocoaUI\";\n")


# ---------------------------------------------------------------------------
# Sources

def prefix():
    return ("// Included before every source of the Audio Unit.\n#ifdef __OBJC__\n#import <Cocoa/Cocoa.h>\n#endif\n"
            "#include <CoreFoundation/CoreFoundation.h>\n")


def exports():
    return "_Velkari2AUFilterEntry\n_Velkari2AUFilterFactory\n"


def plugin_objects():
    return ("// The UI helper: the list of the plug-in's controls with the values the\n"
            "// Audio Unit's parameters map to. Built only into the project with the helper.\n"
            "#include \"UIControlList.h\"\n\n"
            "CUIControlList::CUIControlList() : m_nCount(0) {}\n\n"
            "void CUIControlList::append(int nIndex, float fMin, float fMax, float fDefault)\n{\n"
            "\tif (m_nCount >= kMaxControls)\n\t\treturn;\n"
            "\tm_Controls[m_nCount].nIndex = nIndex;\n\tm_Controls[m_nCount].fMin = fMin;\n"
            "\tm_Controls[m_nCount].fMax = fMax;\n\tm_Controls[m_nCount].fDefault = fDefault;\n\t++m_nCount;\n}\n\n"
            "const CUIControl* CUIControlList::find(int nIndex) const\n{\n"
            "\tfor (int i = 0; i < m_nCount; ++i)\n\t\tif (m_Controls[i].nIndex == nIndex)\n"
            "\t\t\treturn &m_Controls[i];\n\treturn 0;\n}\n")


def filter_h():
    return ("// The Audio Unit's class and the UI helper it may use.\n#pragma once\n\n"
            "#include \"AUEffectBase.h\"\n#include \"UIControlList.h\"\n")


def control_list_h():
    return ("// The UI helper's list of the plug-in's controls (pluginobjects.cpp builds it\n"
            "// into the project that uses the helper).\n#pragma once\n\n"
            "struct CUIControl\n{\n\tint nIndex;\n\tfloat fMin;\n\tfloat fMax;\n\tfloat fDefault;\n};\n\n"
            "class CUIControlList\n{\npublic:\n\tenum { kMaxControls = 64 };\n\tCUIControlList();\n"
            "\tvoid append(int nIndex, float fMin, float fMax, float fDefault);\n"
            "\tconst CUIControl* find(int nIndex) const;\n\tint count() const { return m_nCount; }\n"
            "private:\n\tCUIControl m_Controls[kMaxControls];\n\tint m_nCount;\n};\n")


def constants_h():
    return ("// The parameters the Cocoa view and the Audio Unit share.\n#pragma once\n\n"
            "enum\n{\n\tkParam_Volume,\n\tkParam_Mute,\n\tkNumberOfParameters\n};\n\n" +
            sections("// The view finds each control's range in the helper's list.\n"
                     "#define VIEW_USES_CONTROL_LIST 1\n",
                     "// The view keeps the ranges itself.\n#define VIEW_USES_CONTROL_LIST 0\n"
                     "static const float kVolumeMin = 0.0f;\nstatic const float kVolumeMax = 1.0f;\n"))


def filter_cpp(kind, synth=False):
    """kind: "blank", "volume" or "gui"."""
    base = "MusicDeviceBase" if synth else "AUEffectBase"
    head = ("// The Audio Unit: %s.\n" % {"blank": "a blank effect that passes its audio through",
                                          "volume": "volume and mute",
                                          "gui": "volume and mute with a Cocoa view"}[kind] +
            ("// An instrument: it renders a test tone while a note is held.\n" if synth else "") +
            "#include \"Velkari2AUFilter.h\"\n")
    if synth:
        head += "#include \"MusicDeviceBase.h\"\n#include <math.h>\n"
    if kind == "gui":
        head += "#include \"constants.h\"\n"
    head += "\n"
    if kind == "blank":
        params = ("// Parameters: none yet; add them here.\n" +
                  sections("static CUIControlList g_Controls;\n", "static const int kParamCount = 0;\n"))
        body = ("\tvirtual OSStatus Initialize() { return %s::Initialize(); }\n" % base)
    else:
        if kind == "volume":
            head += "enum\n{\n\tkParam_Volume,\n\tkParam_Mute,\n\tkNumberOfParameters\n};\n\n"
        params = sections("// The helper's list carries the parameter ranges.\nstatic CUIControlList g_Controls;\n\n"
                          "static void fillControlList()\n{\n"
                          "\tg_Controls.append(kParam_Volume, 0.0f, 1.0f, 0.75f);\n"
                          "\tg_Controls.append(kParam_Mute, 0.0f, 1.0f, 0.0f);\n}\n",
                          "// Without the helper the ranges are the parameters' own (0 to 1).\n"
                          "static void fillControlList() {}\n")
        body = ("\tvirtual OSStatus Initialize()\n\t{\n\t\tfillControlList();\n"
                "\t\tGlobals()->SetParameter(kParam_Volume, 0.75f);\n\t\tGlobals()->SetParameter(kParam_Mute, 0.0f);\n"
                "\t\treturn %s::Initialize();\n\t}\n" % base)
    if kind == "gui":
        body += ("\tvirtual OSStatus GetPropertyInfo(AudioUnitPropertyID id, AudioUnitScope scope,\n"
                 "\t                                 AudioUnitElement element, UInt32& size, Boolean& writable)\n\t{\n"
                 "\t\tif (id == kAudioUnitProperty_CocoaUI) {\n\t\t\tsize = sizeof(AudioUnitCocoaViewInfo);\n"
                 "\t\t\twritable = false;\n\t\t\treturn noErr;\n\t\t}\n"
                 "\t\treturn %s::GetPropertyInfo(id, scope, element, size, writable);\n\t}\n"
                 "\t// The view bundle is found by the Audio Unit's bundle identifier.\n"
                 "\tstatic CFStringRef bundleIdentifier() { return CFSTR(\"jonvexdor.audiounit.AUResonantLPF\"); }\n"
                 % base)
    if synth:
        body += ("\tvirtual OSStatus StartNote(MusicDeviceInstrumentID, MusicDeviceGroupID, NoteInstanceID*,\n"
                 "\t                           UInt32 note, const MusicDeviceNoteParams&)\n\t{\n"
                 "\t\tm_fPhaseStep = 440.0f * powf(2.0f, (note - 69.0f) / 12.0f) / GetOutput(0)->GetStreamFormat().mSampleRate;\n"
                 "\t\tm_bNoteOn = true;\n\t\treturn noErr;\n\t}\n"
                 "\tvirtual OSStatus StopNote(MusicDeviceGroupID, NoteInstanceID, UInt32)\n\t{\n"
                 "\t\tm_bNoteOn = false;\n\t\treturn noErr;\n\t}\n")
    process = {"blank": "\t\t\tout[i] = in[i];\n",
               "volume": "\t\t\tout[i] = mute ? 0.0f : in[i] * volume;\n",
               "gui": "\t\t\tout[i] = mute ? 0.0f : in[i] * volume;\n"}[kind]
    if kind == "blank":
        read = ""
    else:
        read = ("\t\tconst float volume = GetParameter(kParam_Volume);\n"
                "\t\tconst bool mute = GetParameter(kParam_Mute) > 0.5f;\n")
    if synth:
        render = ("\tvirtual OSStatus Render(AudioUnitRenderActionFlags&, const AudioTimeStamp&, UInt32 frames)\n\t{\n"
                  + read +
                  "\t\tAudioBufferList& outputs = GetOutput(0)->GetBufferList();\n"
                  "\t\tfor (UInt32 c = 0; c < outputs.mNumberBuffers; ++c) {\n"
                  "\t\t\tfloat* out = static_cast<float*>(outputs.mBuffers[c].mData);\n"
                  "\t\t\tfloat phase = m_fPhase;\n"
                  "\t\t\tfor (UInt32 i = 0; i < frames; ++i) {\n"
                  "\t\t\t\tout[i] = (m_bNoteOn && !mute) ? volume * sinf(6.2831853f * phase) : 0.0f;\n"
                  "\t\t\t\tphase += m_fPhaseStep;\n\t\t\t\tif (phase >= 1.0f)\n\t\t\t\t\tphase -= 1.0f;\n\t\t\t}\n"
                  "\t\t\tif (c + 1 == outputs.mNumberBuffers)\n\t\t\t\tm_fPhase = phase;\n\t\t}\n"
                  "\t\treturn noErr;\n\t}\n"
                  "private:\n\tfloat m_fPhase = 0.0f;\n\tfloat m_fPhaseStep = 0.0f;\n\tbool m_bNoteOn = false;\n")
    else:
        render = ("\tvirtual OSStatus ProcessBufferLists(AudioUnitRenderActionFlags&, const AudioBufferList& inBuffers,\n"
                  "\t                                    AudioBufferList& outBuffers, UInt32 frames)\n\t{\n" + read +
                  "\t\tfor (UInt32 c = 0; c < outBuffers.mNumberBuffers; ++c) {\n"
                  "\t\t\tconst float* in = static_cast<const float*>(inBuffers.mBuffers[c].mData);\n"
                  "\t\t\tfloat* out = static_cast<float*>(outBuffers.mBuffers[c].mData);\n"
                  "\t\t\tfor (UInt32 i = 0; i < frames; ++i)\n" + process.replace("\t\t\t", "\t\t\t\t") +
                  "\t\t}\n\t\treturn noErr;\n\t}\n")
    return (head + params + "\n"
            "class Velkari2AUFilter : public %s\n{\npublic:\n"
            "\tVelkari2AUFilter(AudioUnit component) : %s(component)\n\t{\n\t\tCreateElements();\n\t}\n" % (base, base)
            + body + render + "};\n\n"
            "AUDIOCOMPONENT_ENTRY(AUBaseFactory, Velkari2AUFilter)\n")


def filter_r(word, code, version, kind):
    name = "BlankTemplate" if (kind == "blank" and version == "10.6") else word
    return ("// The component resource: type, codes and names of the Audio Unit.\n"
            "#include <AudioUnit/AudioUnit.r>\n\n"
            "#define RES_ID 1000\n#define COMP_TYPE kAudioUnitType_Effect\n"
            "#define COMP_SUBTYPE '%s'\n#define COMP_MANUF 'JVXD'\n"
            "#define VERSION 0x00010000\n"
            "#define NAME \"JonVexdor: %s\"\n#define DESCRIPTION \"%s\"\n"
            "#define ENTRY_POINT \"Velkari2AUFilterEntry\"\n\n#include \"AUResources.r\"\n" % (code, name, name))


def view_sources():
    return {
        "VelkariViewFactory.h": ("// The factory the host asks for the Cocoa view.\n#import <Cocoa/Cocoa.h>\n"
                                 "#import <AudioUnit/AUCocoaUIView.h>\n\n"
                                 "@interface VelkariViewFactory : NSObject <AUCocoaUIBase>\n@end\n"),
        "VelkariViewFactory.m": ("#import \"VelkariViewFactory.h\"\n#import \"VelkariCocoaView.h\"\n\n"
                                 "@implementation VelkariViewFactory\n\n- (unsigned)interfaceVersion\n{\n\treturn 0;\n}\n\n"
                                 "- (NSView *)uiViewForAudioUnit:(AudioUnit)inAU withSize:(NSSize)inPreferredSize\n{\n"
                                 "\tVelkariCocoaView *view = [[VelkariCocoaView alloc] initWithFrame:"
                                 "NSMakeRect(0, 0, 240, 120)];\n\t[view setAU:inAU];\n\treturn [view autorelease];\n}\n\n"
                                 "@end\n"),
        "VelkariCocoaView.h": ("// The Cocoa view: a volume slider and a mute box. Give this class a name of\n"
                               "// your own (and select it in the NIB) so that it cannot clash with another\n"
                               "// Audio Unit's view in the same host.\n#import <Cocoa/Cocoa.h>\n"
                               "#import <AudioUnit/AudioUnit.h>\n\n@interface VelkariCocoaView : NSView\n{\n"
                               "\tAudioUnit mAU;\n\tNSSlider *mVolume;\n\tNSButton *mMute;\n}\n"
                               "- (void)setAU:(AudioUnit)inAU;\n@end\n"),
        "VelkariCocoaView.m": ("#import \"VelkariCocoaView.h\"\n#include \"../../constants.h\"\n\n"
                               "@implementation VelkariCocoaView\n\n- (void)setAU:(AudioUnit)inAU\n{\n\tmAU = inAU;\n}\n\n"
                               "- (void)volumeChanged:(id)sender\n{\n"
                               "\tAudioUnitSetParameter(mAU, kParam_Volume, kAudioUnitScope_Global, 0, "
                               "[mVolume floatValue], 0);\n}\n\n"
                               "- (void)muteChanged:(id)sender\n{\n"
                               "\tAudioUnitSetParameter(mAU, kParam_Mute, kAudioUnitScope_Global, 0, "
                               "[mMute state] == NSOnState ? 1.0f : 0.0f, 0);\n}\n\n@end\n"),
    }


# ---------------------------------------------------------------------------
# One tree

def write_tree(version, word):
    code = KINDS[word]
    kind = {"TemplateBlank": "blank", "Template": "volume", "TemplateGUI": "gui"}[word]
    gui = kind == "gui"
    root = os.path.join(AU, "OS" + version, word)
    if os.path.isdir(root):
        shutil.rmtree(root)
    proj = os.path.join(root, word + ".xcodeproj")
    write(os.path.join(proj, "project.pbxproj"), pbxproj(word, version, gui, True))
    write(os.path.join(proj, "projectNOUIC.pbxproj"), pbxproj(word, version, gui, False))
    write(os.path.join(proj, "project.xcworkspace", "contents.xcworkspacedata"), workspace(word))
    users = os.path.join(proj, "xcuserdata", user_folder(version) + ".xcuserdatad", "xcschemes")
    shared = os.path.join(proj, "xcshareddata", "xcschemes")
    write(os.path.join(users, "VKRIResonantLPF.xcscheme"), scheme(word, word))
    if gui and version == "10.7":
        write(os.path.join(users, "xcschememanagement.plist"), scheme_management([word, "CocoaUI"]))
    else:
        write(os.path.join(users, "xcschememanagement.plist"),
              scheme_management(["VKRIResonantLPF"] + (["CocoaUI"] if gui else [])))
    if gui:
        if version == "10.6":
            write(os.path.join(users, "CocoaUI.xcscheme"), scheme(word, "CocoaUI"))
        write(os.path.join(shared, ("VKRIResonantLPF" if version == "10.6" else word) + ".xcscheme"),
              scheme(word, word))
        write(os.path.join(shared, "CocoaUI.xcscheme"), scheme(word, "CocoaUI"))
        write(os.path.join(root, "CocoaFilterView.plist"), view_plist())
        if version == "10.7":
            write(os.path.join(root, "CocoaFilterView.strings"), view_strings())
    write(os.path.join(root, "Info.plist"), info_plist(word, code, version))
    if kind == "blank":
        write(os.path.join(root, "Source", "AUSource", "Velkari2AUFilter.r"), filter_r(word, code, version, kind))


def write_shared():
    if os.path.isdir(SHARED):
        shutil.rmtree(SHARED)
    common = os.path.join(SHARED, "common")
    write(os.path.join(common, "Velkari2AUFilter.exp"), exports())
    write(os.path.join(common, "pluginobjects.cpp"), plugin_objects())
    write(os.path.join(common, "UIControlList.h"), control_list_h())
    write(os.path.join(common, "Source", "AUSource", "Velkari2AUFilter.h"), filter_h())
    for word, kind in (("TemplateBlank", "blank"), ("Template", "volume"), ("TemplateGUI", "gui")):
        tree = os.path.join(SHARED, word)
        write(os.path.join(tree, word + "_Prefix.pch"), prefix())
        write(os.path.join(tree, "Source", "AUSource", "Velkari2AUFilter.cpp"), filter_cpp(kind))
        if kind != "blank":
            # The same for both OS versions (the blank one names itself differently in 10.6).
            write(os.path.join(tree, "Source", "AUSource", "Velkari2AUFilter.r"),
                  filter_r(word, KINDS[word], "10.7", kind))
        if kind == "gui":
            write(os.path.join(tree, "constants.h"), constants_h())
            for name, text in view_sources().items():
                write(os.path.join(tree, "Source", "CocoaUI", name), text)
    write(os.path.join(SHARED, "synth", "Velkari2AUSynthGUITemp.cpp"), filter_cpp("gui", True))


def write_example(version, folder):
    """The Xcode frame of an example Audio Unit (a resonant low-pass filter
    to be), with a ReadMe that says where its sources come from."""
    root = os.path.join(AU, "OS" + version, folder)
    if os.path.isdir(root):
        shutil.rmtree(root)
    name = "VelkariResonantLPF"
    write(os.path.join(root, "ReadMe.txt"),
          "The Xcode project of an example Audio Unit for Mac OS X %s, %s, registered\n"
          "with the company code VKRI and the plug-in code RLPF. Its sources come from the\n"
          "blank template: make a blank template named %s with Utilities > AU Template\n"
          "Generator, copy its Source folder and UIControlList.h here, write the filter\n"
          "into Source/AUSource/%s.cpp, build, and validate it with\n"
          "  auval -v aufx RLPF VKRI\n" % (version, name, name, name))
    proj = os.path.join(root, name + ".xcodeproj")
    write(os.path.join(proj, "project.pbxproj"), pbxproj(name, version, False, False)
          .replace("Velkari2AUFilter", name))
    write(os.path.join(root, "Info.plist"), info_plist(name, "RLPF", version)
          .replace("jonvexdor.audiounit.AUResonantLPF", "developer.audiounit." + name)
          .replace("JVXD", "VKRI").replace("JonVexdor", "Velkari").replace("Velkari2AUFilter", name))
    write(os.path.join(root, name + "_Prefix.pch"), prefix())
    write(os.path.join(root, name + ".exp"), exports().replace("Velkari2AUFilter", name))


def main():
    write_shared()
    for version in ("10.6", "10.7"):
        for word in KINDS:
            write_tree(version, word)
        synth = os.path.join(AU, "OS" + version, "Velkari2AUSynthGUITemp.cpp")
        if os.path.exists(synth):
            os.remove(synth)
    write_example("10.6", "TemplateBlankVelkariResonantLPF")
    write_example("10.7", "VelkariResonantLPF")


if __name__ == "__main__":
    main()

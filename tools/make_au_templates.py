#!/usr/bin/env python3
"""Writes the Audio Unit template trees that "Make AU" copies, and the
extra-file lists whose lines it puts into the exported Xcode projects, into
src/export/templates/BaseClassFiles:

    AUFiles/OS10.6/VelkariResonantLPF_GUI     the 10.6 Xcode project with its
                                              Cocoa view (view files keep
                                              their template names)
    AUFiles/OS10.6/Velkari2AUSynthGUI.cpp     the 10.6 synthesiser source and
    AUFiles/OS10.6/Velkari2AUSynth.r          component resource
    AUFiles/OS10.7/VelkariResonantLPF_GUI     the 10.7 project (one wrapper
                                              source for effects and
                                              synthesisers, switched by two
                                              defines; a "resources" folder)
    Extra_<n>_H.txt, Extra_<n>_CPP.txt, Extra_<n>_PNG.txt, n = 1..4

The placeholder words of the trees ("VKRIResonantLPF_GUI", "VKRIResonantLPF",
"ResonantLPF.h", "ResonantLPF.cpp", "TemplateGUI", "CocoaFilterView",
"jonvexdor.audiounit.AUResonantLPF", "JonVexdor", "JVXD", "FLIT", "????",
"RezFilter", "aufx", "kAudioUnitType_Effect", "#define fxplugin",
"//#define synthplugin", "m_pVKRIPlugIn = new CResonantLPF"), the two marker
regions and the anchor lines are what the export replaces or fills; every
other word is free.

Where the Xcode project names a file, the lists give one line per place:

    list 1  the build-file line
    list 2  the file reference (headers and sources in the project's folder,
            images in "resources")
    list 3  the group child
    list 4  the build phase entry

Header and source lists hold placeholders vkri0 .. vkri63 on lines 0 .. 63;
each line's first word (the object identifier) is the key with which the
export takes the template project's placeholder entries out again. Image
lists hold vkri1.png .. vkri255.png on lines 0 .. 254.

Run from any folder:  python3 tools/make_au_templates.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = os.path.join(HERE, "..", "src", "export", "templates", "BaseClassFiles")
AU = os.path.join(BASE, "AUFiles")
TREE = "VelkariResonantLPF_GUI"
PROJECT = "VKRIResonantLPF_GUI.xcodeproj"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


# ---------------------------------------------------------------------------
# Xcode object identifiers: 24 hexadecimal digits, kind and role first

KIND = {"h": 0xC1, "cpp": 0xC2, "png": 0xC3, "tpl": 0xD0}
ROLE_BUILD, ROLE_REF = 1, 3


def oid(kind, role, number):
    return "%02X%02X%016X%04X" % (KIND[kind], role, 0, number)


FILE_TYPE = {"h": "sourcecode.c.h", "cpp": "sourcecode.cpp.cpp", "png": "image.png", "m": "sourcecode.c.objc",
             "r": "sourcecode.rez", "plist": "text.plist.xml", "pch": "sourcecode.c.h", "uidesc": "text.xml"}
PHASE = {"h": "Headers", "cpp": "Sources", "png": "Resources", "m": "Sources", "r": "Rez", "uidesc": "Resources"}


def entry_lines(kind, name, number, path):
    """The four lines of one file: build file, reference, group child, phase entry."""
    phase = PHASE[kind]
    build, ref = oid(kind if kind in KIND else "tpl", ROLE_BUILD, number), oid(kind if kind in KIND else "tpl",
                                                                               ROLE_REF, number)
    return ["\t\t%s /* %s in %s */ = {isa = PBXBuildFile; fileRef = %s /* %s */; };" % (build, name, phase, ref, name),
            "\t\t%s /* %s */ = {isa = PBXFileReference; lastKnownFileType = %s; name = %s; path = %s; "
            "sourceTree = \"<group>\"; };" % (ref, name, FILE_TYPE[kind], name, path),
            "\t\t\t\t%s /* %s */," % (ref, name),
            "\t\t\t\t%s /* %s in %s */," % (build, name, phase)]


def write_lists():
    for n in range(1, 5):
        for kind, suffix in (("h", "H"), ("cpp", "CPP")):
            lines = [entry_lines(kind, "vkri%d.%s" % (k, kind), 0x100 + k, "vkri%d.%s" % (k, kind))[n - 1]
                     for k in range(64)]
            write(os.path.join(BASE, "Extra_%d_%s.txt" % (n, suffix)), "\n".join(lines) + "\n")
        lines = [entry_lines("png", "vkri%d.png" % k, 0x100 + k, "resources/vkri%d.png" % k)[n - 1]
                 for k in range(1, 256)]
        write(os.path.join(BASE, "Extra_%d_PNG.txt" % n), "\n".join(lines) + "\n")


# ---------------------------------------------------------------------------
# The Xcode project

def pbxproj(v107):
    # (kind, name, path); the template's own files get numbers from 0.
    view = "TemplateGUI_UIView"
    files = [("cpp", "ResonantLPF.cpp", "ResonantLPF.cpp"), ("h", "ResonantLPF.h", "ResonantLPF.h"),
             ("cpp", "plugin.cpp", "plugin.cpp"), ("cpp", "pluginobjects.cpp", "pluginobjects.cpp"),
             ("h", "plugin.h", "plugin.h"), ("h", "pluginconstants.h", "pluginconstants.h"),
             ("h", "plugin_types.h", "plugin_types.h"),
             ("cpp", "Velkari2AUFilter.cpp", "Source/AUSource/Velkari2AUFilter.cpp"),
             ("r", "Velkari2AUFilter.r", "Source/AUSource/Velkari2AUFilter.r"),
             ("h", "TemplateGUI_ViewFactory.h", "Source/CocoaUI/TemplateGUI_ViewFactory.h"),
             ("m", "TemplateGUI_ViewFactory.m", "Source/CocoaUI/TemplateGUI_ViewFactory.m"),
             ("h", view + ".h", "Source/CocoaUI/" + view + ".h"),
             ("m", view + ".m", "Source/CocoaUI/" + view + ".m")]
    if v107:
        files.append(("uidesc", "Velkari.uidesc", "resources/Velkari.uidesc"))
    placeholders = [("h", "vkri%d.h" % k, 0x100 + k) for k in range(64)] + \
                   [("cpp", "vkri%d.cpp" % k, 0x100 + k) for k in range(64)]

    def tpl(role, n):
        return oid("tpl", role, n)

    rows = []  # four lists of lines
    for i, (kind, name, path) in enumerate(files):
        rows.append(entry_lines(kind, name, i, path))
    for kind, name, number in placeholders:
        rows.append(entry_lines(kind, name, number, name))

    project, main_group, products = tpl(0x10, 0), tpl(0x10, 1), tpl(0x10, 2)
    au_target, view_target = tpl(0x20, 0), tpl(0x20, 1)
    au_product, view_product = tpl(0x21, 0), tpl(0x21, 1)
    plist_ref, view_plist_ref, pch_ref = tpl(0x24, 0), tpl(0x24, 1), tpl(0x24, 2)
    phase_ids = {p: tpl(0x22, i) for i, p in enumerate(["Headers", "Sources", "Rez", "Resources"])}
    config_list = tpl(0x26, 0)

    out = ["// !$*UTF8*$!", "{", "\tarchiveVersion = 1;", "\tclasses = {", "\t};", "\tobjectVersion = 46;",
           "\tobjects = {", "", "/* Begin PBXBuildFile section */"]
    out += [r[0] for r in rows]
    out += ["/* End PBXBuildFile section */", "", "/* Begin PBXFileReference section */"]
    out += [r[1] for r in rows]
    out += ["\t\t%s /* Info.plist */ = {isa = PBXFileReference; lastKnownFileType = text.plist.xml; path = "
            "Info.plist; sourceTree = \"<group>\"; };" % plist_ref,
            "\t\t%s /* CocoaFilterView.plist */ = {isa = PBXFileReference; lastKnownFileType = text.plist.xml; "
            "path = CocoaFilterView.plist; sourceTree = \"<group>\"; };" % view_plist_ref,
            "\t\t%s /* VKRIResonantLPF_GUI_Prefix.pch */ = {isa = PBXFileReference; lastKnownFileType = "
            "sourcecode.c.h; path = VKRIResonantLPF_GUI_Prefix.pch; sourceTree = \"<group>\"; };" % pch_ref,
            "\t\t%s /* VKRIResonantLPF_GUI.component */ = {isa = PBXFileReference; explicitFileType = "
            "wrapper.cfbundle; includeInIndex = 0; path = VKRIResonantLPF_GUI.component; "
            "sourceTree = BUILT_PRODUCTS_DIR; };" % au_product,
            "\t\t%s /* CocoaFilterView.bundle */ = {isa = PBXFileReference; explicitFileType = wrapper.cfbundle; "
            "includeInIndex = 0; path = CocoaFilterView.bundle; sourceTree = BUILT_PRODUCTS_DIR; };" % view_product,
            "/* End PBXFileReference section */", "", "/* Begin PBXGroup section */",
            "\t\t%s /* VKRIResonantLPF_GUI */ = {" % main_group, "\t\t\tisa = PBXGroup;", "\t\t\tchildren = ("]
    out += [r[2] for r in rows]
    out += ["\t\t\t\t%s /* Info.plist */," % plist_ref, "\t\t\t\t%s /* CocoaFilterView.plist */," % view_plist_ref,
            "\t\t\t\t%s /* VKRIResonantLPF_GUI_Prefix.pch */," % pch_ref, "\t\t\t\t%s /* Products */," % products,
            "\t\t\t);", "\t\t\tname = VKRIResonantLPF_GUI;", "\t\t\tsourceTree = \"<group>\";", "\t\t};",
            "\t\t%s /* Products */ = {" % products, "\t\t\tisa = PBXGroup;", "\t\t\tchildren = (",
            "\t\t\t\t%s /* VKRIResonantLPF_GUI.component */," % au_product,
            "\t\t\t\t%s /* CocoaFilterView.bundle */," % view_product, "\t\t\t);", "\t\t\tname = Products;",
            "\t\t\tsourceTree = \"<group>\";", "\t\t};", "/* End PBXGroup section */", ""]
    # One phase section each; the AU target builds the wrapper and the plug-in,
    # the Cocoa view target the view (its files are listed with the AU's here).
    for phase, isa in (("Headers", "PBXHeadersBuildPhase"), ("Sources", "PBXSourcesBuildPhase"),
                       ("Rez", "PBXRezBuildPhase"), ("Resources", "PBXResourcesBuildPhase")):
        out += ["/* Begin %s section */" % isa, "\t\t%s /* %s */ = {" % (phase_ids[phase], phase),
                "\t\t\tisa = %s;" % isa, "\t\t\tbuildActionMask = 2147483647;", "\t\t\tfiles = ("]
        out += [r[3] for r in rows if ("in %s */" % phase) in r[3]]
        out += ["\t\t\t);", "\t\t\trunOnlyForDeploymentPostprocessing = 0;", "\t\t};", "/* End %s section */" % isa, ""]
    out += ["/* Begin PBXNativeTarget section */",
            "\t\t%s /* VKRIResonantLPF_GUI */ = {" % au_target, "\t\t\tisa = PBXNativeTarget;",
            "\t\t\tbuildConfigurationList = %s;" % config_list, "\t\t\tbuildPhases = ("]
    out += ["\t\t\t\t%s /* %s */," % (phase_ids[p], p) for p in ("Headers", "Sources", "Rez", "Resources")]
    out += ["\t\t\t);", "\t\t\tname = VKRIResonantLPF_GUI;", "\t\t\tproductName = VKRIResonantLPF_GUI;",
            "\t\t\tproductReference = %s /* VKRIResonantLPF_GUI.component */;" % au_product,
            "\t\t\tproductType = \"com.apple.product-type.bundle\";", "\t\t};",
            "\t\t%s /* CocoaFilterView */ = {" % view_target, "\t\t\tisa = PBXNativeTarget;",
            "\t\t\tbuildConfigurationList = %s;" % config_list, "\t\t\tbuildPhases = (", "\t\t\t);",
            "\t\t\tname = CocoaFilterView;", "\t\t\tproductName = CocoaFilterView;",
            "\t\t\tproductReference = %s /* CocoaFilterView.bundle */;" % view_product,
            "\t\t\tproductType = \"com.apple.product-type.bundle\";", "\t\t};",
            "/* End PBXNativeTarget section */", "", "/* Begin PBXProject section */",
            "\t\t%s /* Project object */ = {" % project, "\t\t\tisa = PBXProject;",
            "\t\t\tbuildConfigurationList = %s;" % config_list, "\t\t\tcompatibilityVersion = \"Xcode 3.2\";",
            "\t\t\tmainGroup = %s /* VKRIResonantLPF_GUI */;" % main_group,
            "\t\t\tproductRefGroup = %s /* Products */;" % products, "\t\t\tprojectDirPath = \"\";",
            "\t\t\tprojectRoot = \"\";", "\t\t\ttargets = (", "\t\t\t\t%s /* VKRIResonantLPF_GUI */," % au_target,
            "\t\t\t\t%s /* CocoaFilterView */," % view_target, "\t\t\t);", "\t\t};",
            "/* End PBXProject section */", "", "/* Begin XCConfigurationList section */",
            "\t\t%s = {" % config_list, "\t\t\tisa = XCConfigurationList;", "\t\t\tbuildConfigurations = (",
            "\t\t\t);", "\t\t\tdefaultConfigurationName = Release;", "\t\t};",
            "/* End XCConfigurationList section */", "\t};", "\trootObject = %s /* Project object */;" % project, "}"]
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------
# The other files of a tree

def scheme(target, blueprint):
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scheme version = \"1.3\">\n   <BuildAction>\n"
            "      <BuildActionEntries>\n         <BuildActionEntry buildForRunning = \"YES\">\n"
            "            <BuildableReference\n               BuildableIdentifier = \"primary\"\n"
            "               BlueprintName = \"%s\"\n               ReferencedContainer = "
            "\"container:VKRIResonantLPF_GUI.xcodeproj\">\n            </BuildableReference>\n"
            "         </BuildActionEntry>\n      </BuildActionEntries>\n   </BuildAction>\n</Scheme>\n"
            % blueprint) if target else ""


def scheme_management():
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
            "\t<key>SchemeUserState</key>\n\t<dict>\n\t\t<key>VKRIResonantLPF.xcscheme</key>\n\t\t<dict>\n"
            "\t\t\t<key>orderHint</key>\n\t\t\t<integer>0</integer>\n\t\t</dict>\n"
            "\t\t<key>CocoaUI.xcscheme</key>\n\t\t<dict>\n\t\t\t<key>orderHint</key>\n"
            "\t\t\t<integer>1</integer>\n\t\t</dict>\n\t</dict>\n</dict>\n</plist>\n")


def info_plist(v107):
    components = ""
    if v107:
        components = ("\t<key>AudioComponents</key>\n\t<array>\n\t\t<dict>\n"
                      "\t\t\t<key>name</key>\n\t\t\t<string>JonVexdor: RezFilter</string>\n"
                      "\t\t\t<key>manufacturer</key>\n\t\t\t<string>JVXD</string>\n"
                      "\t\t\t<key>subtype</key>\n\t\t\t<string>FLIT</string>\n"
                      "\t\t\t<key>type</key>\n\t\t\t<string>aufx</string>\n"
                      "\t\t\t<key>version</key>\n\t\t\t<integer>65536</integer>\n"
                      "\t\t\t<key>factoryFunction</key>\n\t\t\t<string>Velkari2AUFilterFactory</string>\n"
                      "\t\t</dict>\n\t</array>\n")
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
            "\t<key>CFBundleDevelopmentRegion</key>\n\t<string>English</string>\n"
            "\t<key>CFBundleExecutable</key>\n\t<string>VKRIResonantLPF_GUI</string>\n"
            "\t<key>CFBundleIdentifier</key>\n\t<string>jonvexdor.audiounit.AUResonantLPF</string>\n"
            "\t<key>CFBundleName</key>\n\t<string>VKRIResonantLPF_GUI</string>\n"
            "\t<key>CFBundlePackageType</key>\n\t<string>BNDL</string>\n"
            "\t<key>CFBundleSignature</key>\n\t<string>????</string>\n"
            "\t<key>CFBundleVersion</key>\n\t<string>1.0</string>\n"
            "\t<key>AudioUnitType</key>\n\t<string>aufx</string>\n" + components + "</dict>\n</plist>\n")


def view_plist():
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
            "\t<key>CFBundleExecutable</key>\n\t<string>CocoaFilterView</string>\n"
            "\t<key>CFBundleIdentifier</key>\n\t<string>jonvexdor.audiounit.AUResonantLPF.CocoaFilterView</string>\n"
            "\t<key>CFBundlePackageType</key>\n\t<string>BNDL</string>\n"
            "\t<key>NSPrincipalClass</key>\n\t<string>TemplateGUI_ViewFactory</string>\n</dict>\n</plist>\n")


def factory_h(v107):
    outlet = ("@class TemplateGUI_UIView;\n\n" if v107 else "")
    member = ("\tIBOutlet TemplateGUI_UIView *uiFreshlyLoadedView;\n" if v107 else
              "\tIBOutlet NSView *uiFreshlyLoadedView;\n")
    return ("// The factory the host asks for the Audio Unit's Cocoa view.\n#import <Cocoa/Cocoa.h>\n"
            "#import <AudioUnit/AUCocoaUIView.h>\n\n" + outlet +
            "@interface TemplateGUI_ViewFactory : NSObject <AUCocoaUIBase>\n{\n" + member + "}\n\n"
            "- (NSString *)description;\n\n@end\n")


def factory_m(v107):
    make = ("\tid view = [[TemplateGUI_UIView alloc] initWithFrame:NSMakeRect(0, 0, 400, 300)];\n"
            "\t[view setAU:inAU];\n\treturn [view autorelease];\n" if v107 else
            "\tif (![NSBundle loadNibNamed:@\"CocoaView\" owner:self])\n\t\treturn nil;\n"
            "\tNSView *view = uiFreshlyLoadedView;\n\tuiFreshlyLoadedView = nil;\n\treturn view;\n")
    include = "#import \"TemplateGUI_UIView.h\"\n" if v107 else ""
    return ("#import \"TemplateGUI_ViewFactory.h\"\n" + include + "\n@implementation TemplateGUI_ViewFactory\n\n"
            "- (unsigned)interfaceVersion\n{\n\treturn 0;\n}\n\n"
            "- (NSString *)description\n{\n\treturn @\"JonVexdor: TemplateGUI\";\n}\n\n"
            "- (NSView *)uiViewForAudioUnit:(AudioUnit)inAU withSize:(NSSize)inPreferredSize\n{\n" + make +
            "}\n\n@end\n")


def view_h():
    return ("// The Cocoa view of the Audio Unit: one control per parameter.\n#import <Cocoa/Cocoa.h>\n"
            "#import <AudioUnit/AudioUnit.h>\n#import <AudioToolbox/AudioToolbox.h>\n\n"
            "@interface TemplateGUI_UIView : NSView\n{\n\tAudioUnit mAU;\n\tAUEventListenerRef mAUEventListener;\n}\n\n"
            "- (void)setAU:(AudioUnit)inAU;\n\n@end\n")


def view_m():
    return ("#import \"TemplateGUI_UIView.h\"\n\n"
            "// The parameter indexes the view's controls are linked to, in the plug-in's\n"
            "// order; the export writes them between the two marker lines.\n"
            "//  **--0xABCD--**\nenum\n{\n\tkNumberOfParameters\n};\n//  **--0xDCBA--**\n\n"
            "@implementation TemplateGUI_UIView\n\n"
            "- (void)setAU:(AudioUnit)inAU\n{\n\tmAU = inAU;\n}\n\n"
            "- (void)setParameter:(int)index value:(float)value\n{\n"
            "\tif (index < 0 || index >= kNumberOfParameters)\n\t\treturn;\n"
            "\tAudioUnitSetParameter(mAU, index, kAudioUnitScope_Global, 0, value, 0);\n}\n\n@end\n")


def filter_cpp(kind):
    """kind: "fx" (10.6 effect), "synth" (10.6 synthesiser) or "both" (10.7)."""
    head = "// The Audio Unit around the plug-in: parameters, presets, processing.\n"
    if kind == "both":
        head += ("// One source for both kinds: the define that is left active chooses.\n"
                 "#define fxplugin\n//#define synthplugin\n")
    elif kind == "synth":
        head += "#define synthplugin\n"
    else:
        head += "#define fxplugin\n"
    base = "MusicDeviceBase" if kind == "synth" else "AUEffectBase"
    return (head + "\n#include \"AUEffectBase.h\"\n#include \"MusicDeviceBase.h\"\n#include \"ResonantLPF.h\"\n\n"
            "#define kBundleIdentifier \"jonvexdor.audiounit.AUResonantLPF\"\n"
            "#define kCocoaViewFactory \"TemplateGUI_ViewFactory\"\n#define kCocoaViewBundle \"CocoaFilterView\"\n\n"
            "// The factory presets the export writes between the marker lines.\n"
            "// -- 0xA983 --\nstatic const int kNumberPresets = 1;\n\n"
            "static AUPreset kPresets[kNumberPresets] = {\n{ 0, CFSTR(\"Factory Default\") }\n};\n\n"
            "static const int kPresetDefault = 0;\nstatic const int kPresetDefaultIndex = 0;\n"
            "// -- 0xAF66 --\n\n"
            "class Velkari2AUFilter : public " + base + "\n{\npublic:\n"
            "\tVelkari2AUFilter(AudioUnit component) : " + base + "(component)\n\t{\n"
            "\t\tm_pVKRIPlugIn = new CResonantLPF;\n\t}\n"
            "\tvirtual ~Velkari2AUFilter() { delete m_pVKRIPlugIn; }\n"
            "\tvirtual OSStatus GetPresets(CFArrayRef *outData) const\n\t{\n"
            "\t\tif (!outData)\n\t\t\treturn noErr;\n"
            "\t\tCFMutableArrayRef presets = CFArrayCreateMutable(NULL, kNumberPresets, NULL);\n"
            "\t\tfor (int i = 0; i < kNumberPresets; ++i)\n\t\t\tCFArrayAppendValue(presets, &kPresets[i]);\n"
            "\t\t*outData = (CFArrayRef)presets;\n\t\treturn noErr;\n\t}\n"
            "private:\n\tCPlugIn* m_pVKRIPlugIn;\n};\n\n"
            "AUDIOCOMPONENT_ENTRY(AUBaseFactory, Velkari2AUFilter)\n")


def filter_r(kind):
    unit_type = "kAudioUnitType_MusicDevice" if kind == "synth" else "kAudioUnitType_Effect"
    return ("// The component resource: name, manufacturer and codes of the Audio Unit.\n"
            "#include <AudioUnit/AudioUnit.r>\n\n"
            "#define kAudioUnitResID_Filter 1000\n"
            "#define RES_ID kAudioUnitResID_Filter\n"
            "#define COMP_TYPE " + unit_type + "\n"
            "#define COMP_SUBTYPE 'FLIT'\n#define COMP_MANUF 'JVXD'\n"
            "#define SIGNATURE '????'\n"
            "#define NAME \"JonVexdor: RezFilter\"\n#define DESCRIPTION \"RezFilter\"\n"
            "#define ENTRY_POINT \"Velkari2AUFilterEntry\"\n\n#include \"AUResources.r\"\n")


def write_tree(version):
    v107 = version == "10.7"
    root = os.path.join(AU, "OS" + version, TREE)
    proj = os.path.join(root, PROJECT)
    user = "jonvexdor" if v107 else "jonathanvexdor"
    write(os.path.join(proj, "project.pbxproj"), pbxproj(v107))
    write(os.path.join(proj, "xcuserdata", user + ".xcuserdatad", "xcschemes", "xcschememanagement.plist"),
          scheme_management())
    write(os.path.join(proj, "xcshareddata", "xcschemes", "VKRIResonantLPF.xcscheme"),
          scheme(True, "VKRIResonantLPF_GUI"))
    write(os.path.join(proj, "xcshareddata", "xcschemes", "CocoaUI.xcscheme"),
          scheme(True, "CocoaFilterView").replace("VKRIResonantLPF_GUI.xcodeproj", "VKRIResonantLPF_GUI.xcodeproj"))
    write(os.path.join(proj, "project.xcworkspace", "contents.xcworkspacedata"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n   <FileRef\n"
          "      location = \"self:VKRIResonantLPF_GUI.xcodeproj\">\n   </FileRef>\n</Workspace>\n")
    write(os.path.join(root, "VKRIResonantLPF_GUI_Prefix.pch"),
          "// The prefix header of every source of the Audio Unit.\n#ifdef __OBJC__\n"
          "#import <Cocoa/Cocoa.h>\n#endif\n#include <CoreFoundation/CoreFoundation.h>\n")
    write(os.path.join(root, "Info.plist"), info_plist(v107))
    write(os.path.join(root, "CocoaFilterView.plist"), view_plist())
    cocoa = os.path.join(root, "Source", "CocoaUI")
    write(os.path.join(cocoa, "TemplateGUI_ViewFactory.h"), factory_h(v107))
    write(os.path.join(cocoa, "TemplateGUI_ViewFactory.m"), factory_m(v107))
    write(os.path.join(cocoa, "TemplateGUI_UIView.h"), view_h())
    write(os.path.join(cocoa, "TemplateGUI_UIView.m"), view_m())
    source = os.path.join(root, "Source", "AUSource")
    write(os.path.join(source, "Velkari2AUFilter.cpp"), filter_cpp("both" if v107 else "fx"))
    write(os.path.join(source, "Velkari2AUFilter.r"), filter_r("fx"))
    if v107:
        write(os.path.join(root, "resources", "ReadMe.txt"),
              "The GUI description Velkari.uidesc and its images are copied here by the export.\n")
    else:
        write(os.path.join(AU, "OS10.6", "Velkari2AUSynthGUI.cpp"), filter_cpp("synth"))
        write(os.path.join(AU, "OS10.6", "Velkari2AUSynth.r"), filter_r("synth"))


def main():
    write_lists()
    for version in ("10.6", "10.7"):
        write_tree(version)


if __name__ == "__main__":
    main()

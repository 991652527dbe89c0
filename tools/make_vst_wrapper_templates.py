#!/usr/bin/env python3
"""Writes the VST2/VST3 wrapper template trees that "Make VST" copies, and
the extra-file lists whose lines it puts into the exported Xcode project,
into src/export/templates/BaseClassFiles:

    VST Files/VST3/MultiFilterSynthWrap            Mac project in "mac"
    VST Files/VST3/MultiFilterSynthWrap SDK 3.6.5  Mac project in the root
    VST Files/MultiFilterWrap                      the VST(Win) wrappers the
    VST Files/MultiFilterSynthWrap                 project dialog looks for
    Extra_<n>VST_H.txt, Extra_<n>VST_CPP.txt, Extra_<n>VST_PNG.txt, n = 1..5

The placeholder words of the trees ("MultiFilter", "multifilter",
"ResonantLPF", "CResonantLPF", "ResonantLPF.h", "ResonantLPF.cpp",
"Jon Vexdor", "????", "kInstrumentSynth"), the latency line, the processor
class identifier and the anchor lines are what the export replaces; every
other word is free. The two images of the template's resources are copied
from src/resources/images/png.

Where the Xcode project names a file, the lists give one line per place:

    list 1  two build-file lines (the VST3 and the VST2 target)
    list 2  the file reference (paths "../source/" and "../resources/",
            as the project one folder down has them)
    list 3  the group child
    list 4  the build phase entry of the VST3 target
    list 5  the build phase entry of the VST2 target

Header and source lists hold placeholders vkri0 .. vkri63 on lines 0 .. 63
(list 1: lines 2k and 2k + 1); image lists hold vkri1.png .. vkri255.png.

Run from any folder:  python3 tools/make_vst_wrapper_templates.py
"""

import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = os.path.join(HERE, "..", "src", "export", "templates", "BaseClassFiles")
IMAGES = os.path.join(HERE, "..", "src", "resources", "images", "png")
TEMPLATE_IMAGES = ["background.png", "groupframe.png"]
SDK360 = os.path.join("VST Files", "VST3", "MultiFilterSynthWrap")
SDK365 = os.path.join("VST Files", "VST3", "MultiFilterSynthWrap SDK 3.6.5")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


# ---------------------------------------------------------------------------
# Xcode object identifiers: 24 hexadecimal digits, kind and role first

KIND = {"h": 0xA1, "cpp": 0xA2, "png": 0xA3, "tpl": 0xB0}
ROLE_BUILD3, ROLE_BUILD2, ROLE_REF = 1, 2, 3


def oid(kind, role, number):
    return "%02X%02X%016X%04X" % (KIND[kind], role, 0, number)


# ---------------------------------------------------------------------------
# The extra-file lists

def list_lines(kind, name, number, n):
    """The list n line(s) for one placeholder file."""
    phase = {"h": "Headers", "cpp": "Sources", "png": "Resources"}[kind]
    folder = "resources" if kind == "png" else "source"
    ftype = {"h": "sourcecode.c.h", "cpp": "sourcecode.cpp.cpp", "png": "image.png"}[kind]
    b3, b2, ref = (oid(kind, r, number) for r in (ROLE_BUILD3, ROLE_BUILD2, ROLE_REF))
    if n == 1:
        return ["\t\t%s /* %s in %s */ = {isa = PBXBuildFile; fileRef = %s /* %s */; };" % (b, name, phase, ref, name)
                for b in (b3, b2)]
    if n == 2:
        return ["\t\t%s /* %s */ = {isa = PBXFileReference; lastKnownFileType = %s; name = %s; "
                "path = ../%s/%s; sourceTree = SOURCE_ROOT; };" % (ref, name, ftype, name, folder, name)]
    if n == 3:
        return ["\t\t\t\t%s /* %s */," % (ref, name)]
    return ["\t\t\t\t%s /* %s in %s */," % (b3 if n == 4 else b2, name, phase)]


def write_lists():
    for n in range(1, 6):
        for kind, suffix in (("h", "H"), ("cpp", "CPP")):
            lines = []
            for k in range(64):
                lines += list_lines(kind, "vkri%d.%s" % (k, kind), 0x100 + k, n)
            write(os.path.join(BASE, "Extra_%dVST_%s.txt" % (n, suffix)), "\n".join(lines) + "\n")
        lines = []
        for k in range(1, 256):
            lines += list_lines("png", "vkri%d.png" % k, 0x100 + k, n)
        write(os.path.join(BASE, "Extra_%dVST_PNG.txt" % n), "\n".join(lines) + "\n")


# ---------------------------------------------------------------------------
# The Xcode project

SOURCES = ["VSTProcessor.cpp", "VSTController.cpp", "factory.cpp", "VkriPluginFactory.cpp", "plugin.cpp",
           "pluginobjects.cpp", "ResonantLPF.cpp"]
HEADERS = ["VSTProcessor.h", "VSTController.h", "version.h", "VkriPluginFactory.h", "plugin.h", "plugin_types.h",
           "pluginconstants.h", "ResonantLPF.h"]
RESOURCES = ["Velkari.uidesc"] + TEMPLATE_IMAGES


def pbxproj(up, sources=None, headers=None, resources=None):
    """up: "../" when the project sits one folder below the tree's root; the
    file lists default to the wrapper's."""
    with_headers = up != ""
    files = []  # (kind, name, number, folder, phase or None)
    for i, name in enumerate(sources or SOURCES):
        files.append(("cpp", name, i, "source", "Sources"))
    for i, name in enumerate(headers or HEADERS):
        files.append(("h", name, i, "source", "Headers" if with_headers else None))
    for i, name in enumerate(resources or RESOURCES):
        files.append(("png", name, i, "resources", "Resources"))
    ftype = {"h": "sourcecode.c.h", "cpp": "sourcecode.cpp.cpp", "png": "image.png"}

    def tpl(role, n):
        return oid("tpl", role, n)

    project, main_group, products_group, source_group, resources_group, config_group, frameworks_group = (
        tpl(0x10, n) for n in range(7))
    targets = {"3": tpl(0x20, 0), "2": tpl(0x20, 1)}
    products = {"3": tpl(0x21, 0), "2": tpl(0x21, 1)}
    phases = {(t, p): tpl(0x22, i * 4 + j) for i, t in enumerate("32")
              for j, p in enumerate(["Sources", "Headers", "Resources", "Frameworks"])}
    cocoa_ref, cocoa_build = tpl(0x23, 0), {"3": tpl(0x23, 1), "2": tpl(0x23, 2)}
    plist_ref = tpl(0x24, 0)
    config_refs = {"debug": tpl(0x25, 0), "release": tpl(0x25, 1), "named": tpl(0x25, 2)}
    config_lists = {"project": tpl(0x26, 0), "3": tpl(0x26, 1), "2": tpl(0x26, 2)}
    configs = {(o, c): tpl(0x27, i * 2 + j) for i, o in enumerate(["project", "3", "2"])
               for j, c in enumerate(["Debug", "Release"])}

    def ids(kind, number):
        return tuple(oid(kind, r, number) for r in (ROLE_BUILD3, ROLE_BUILD2, ROLE_REF))

    out = ["// !$*UTF8*$!", "{", "\tarchiveVersion = 1;", "\tclasses = {", "\t};", "\tobjectVersion = 46;",
           "\tobjects = {", "", "/* Begin PBXBuildFile section */"]
    for kind, name, number, folder, phase in files:
        if phase:
            b3, b2, ref = ids(kind, number)
            for b in (b3, b2):
                out.append("\t\t%s /* %s in %s */ = {isa = PBXBuildFile; fileRef = %s /* %s */; };"
                           % (b, name, phase, ref, name))
    for t in "32":
        out.append("\t\t%s /* Cocoa.framework in Frameworks */ = {isa = PBXBuildFile; fileRef = %s "
                   "/* Cocoa.framework */; };" % (cocoa_build[t], cocoa_ref))
    out += ["/* End PBXBuildFile section */", "", "/* Begin PBXFileReference section */"]
    for kind, name, number, folder, phase in files:
        ref = ids(kind, number)[2]
        file_type = "text.xml" if name.endswith(".uidesc") else ftype[kind]
        out.append("\t\t%s /* %s */ = {isa = PBXFileReference; lastKnownFileType = %s; name = %s; "
                   "path = %s%s/%s; sourceTree = SOURCE_ROOT; };" % (ref, name, file_type, name, up, folder, name))
    out += ["\t\t%s /* Cocoa.framework */ = {isa = PBXFileReference; lastKnownFileType = wrapper.framework; "
            "name = Cocoa.framework; path = System/Library/Frameworks/Cocoa.framework; sourceTree = SDKROOT; };"
            % cocoa_ref,
            "\t\t%s /* Info.plist */ = {isa = PBXFileReference; lastKnownFileType = text.plist.xml; "
            "path = Info.plist; sourceTree = \"<group>\"; };" % plist_ref,
            "\t\t%s /* debug.xcconfig */ = {isa = PBXFileReference; lastKnownFileType = text.xcconfig; "
            "name = debug.xcconfig; path = config/debug.xcconfig; sourceTree = \"<group>\"; };" % config_refs["debug"],
            "\t\t%s /* release.xcconfig */ = {isa = PBXFileReference; lastKnownFileType = text.xcconfig; "
            "name = release.xcconfig; path = config/release.xcconfig; sourceTree = \"<group>\"; };"
            % config_refs["release"],
            "\t\t%s /* MultiFilter.xcconfig */ = {isa = PBXFileReference; lastKnownFileType = text.xcconfig; "
            "name = MultiFilter.xcconfig; path = config/MultiFilter.xcconfig; sourceTree = \"<group>\"; };"
            % config_refs["named"],
            "\t\t%s /* MultiFilter.vst3 */ = {isa = PBXFileReference; explicitFileType = wrapper.cfbundle; "
            "includeInIndex = 0; path = MultiFilter.vst3; sourceTree = BUILT_PRODUCTS_DIR; };" % products["3"],
            "\t\t%s /* MultiFilter.vst */ = {isa = PBXFileReference; explicitFileType = wrapper.cfbundle; "
            "includeInIndex = 0; path = MultiFilter.vst; sourceTree = BUILT_PRODUCTS_DIR; };" % products["2"],
            "/* End PBXFileReference section */", "", "/* Begin PBXFrameworksBuildPhase section */"]
    for t in "32":
        out += ["\t\t%s /* Frameworks */ = {" % phases[(t, "Frameworks")],
                "\t\t\tisa = PBXFrameworksBuildPhase;", "\t\t\tbuildActionMask = 2147483647;", "\t\t\tfiles = (",
                "\t\t\t\t%s /* Cocoa.framework in Frameworks */," % cocoa_build[t], "\t\t\t);",
                "\t\t\trunOnlyForDeploymentPostprocessing = 0;", "\t\t};"]
    out += ["/* End PBXFrameworksBuildPhase section */", "", "/* Begin PBXGroup section */"]

    def group(gid, name, children, path=None):
        lines = ["\t\t%s /* %s */ = {" % (gid, name), "\t\t\tisa = PBXGroup;", "\t\t\tchildren = ("]
        lines += ["\t\t\t\t%s /* %s */," % c for c in children]
        lines += ["\t\t\t);", "\t\t\tname = %s;" % name, "\t\t\tsourceTree = \"<group>\";", "\t\t};"]
        return lines

    out += group(main_group, "MultiFilter", [(source_group, "Source"), (resources_group, "Resources"),
                                             (config_group, "Config"), (frameworks_group, "Frameworks"),
                                             (products_group, "Products")])
    out += group(source_group, "Source", [(ids(k, n)[2], name) for k, name, n, f, p in files if k != "png"])
    out += group(resources_group, "Resources", [(ids(k, n)[2], name) for k, name, n, f, p in files if k == "png"]
                 + [(plist_ref, "Info.plist")])
    out += group(config_group, "Config", [(config_refs["debug"], "debug.xcconfig"),
                                          (config_refs["release"], "release.xcconfig"),
                                          (config_refs["named"], "MultiFilter.xcconfig")])
    out += group(frameworks_group, "Frameworks", [(cocoa_ref, "Cocoa.framework")])
    out += group(products_group, "Products", [(products["3"], "MultiFilter.vst3"), (products["2"], "MultiFilter.vst")])
    out += ["/* End PBXGroup section */", ""]

    for phase, isa in (("Headers", "PBXHeadersBuildPhase"), ("Resources", "PBXResourcesBuildPhase"),
                       ("Sources", "PBXSourcesBuildPhase")):
        if phase == "Headers" and not with_headers:
            continue
        out.append("/* Begin %s section */" % isa)
        for t in "32":
            out += ["\t\t%s /* %s */ = {" % (phases[(t, phase)], phase), "\t\t\tisa = %s;" % isa,
                    "\t\t\tbuildActionMask = 2147483647;", "\t\t\tfiles = ("]
            for kind, name, number, folder, p in files:
                if p == phase:
                    b3, b2, ref = ids(kind, number)
                    out.append("\t\t\t\t%s /* %s in %s */," % (b3 if t == "3" else b2, name, phase))
            out += ["\t\t\t);", "\t\t\trunOnlyForDeploymentPostprocessing = 0;", "\t\t};"]
        out += ["/* End %s section */" % isa, ""]

    out.append("/* Begin PBXNativeTarget section */")
    for t, title, product, ext in (("3", "MultiFilter", "MultiFilter.vst3", "vst3"),
                                   ("2", "MultiFilter VST2", "MultiFilter.vst", "vst")):
        phase_list = ["Sources"] + (["Headers"] if with_headers else []) + ["Resources", "Frameworks"]
        out += ["\t\t%s /* %s */ = {" % (targets[t], title), "\t\t\tisa = PBXNativeTarget;",
                "\t\t\tbuildConfigurationList = %s /* Build configuration list for PBXNativeTarget \"%s\" */;"
                % (config_lists[t], title), "\t\t\tbuildPhases = ("]
        out += ["\t\t\t\t%s /* %s */," % (phases[(t, p)], p) for p in phase_list]
        out += ["\t\t\t);", "\t\t\tbuildRules = (", "\t\t\t);", "\t\t\tdependencies = (", "\t\t\t);",
                "\t\t\tname = \"%s\";" % title, "\t\t\tproductName = MultiFilter;",
                "\t\t\tproductReference = %s /* %s */;" % (products[t], product),
                "\t\t\tproductType = \"com.apple.product-type.bundle\";", "\t\t};"]
    out += ["/* End PBXNativeTarget section */", "", "/* Begin PBXProject section */",
            "\t\t%s /* Project object */ = {" % project, "\t\t\tisa = PBXProject;",
            "\t\t\tbuildConfigurationList = %s /* Build configuration list for PBXProject \"MultiFilter\" */;"
            % config_lists["project"], "\t\t\tcompatibilityVersion = \"Xcode 3.2\";",
            "\t\t\tdevelopmentRegion = English;", "\t\t\thasScannedForEncodings = 0;",
            "\t\t\tknownRegions = (", "\t\t\t\tEnglish,", "\t\t\t);",
            "\t\t\tmainGroup = %s /* MultiFilter */;" % main_group,
            "\t\t\tproductRefGroup = %s /* Products */;" % products_group, "\t\t\tprojectDirPath = \"\";",
            "\t\t\tprojectRoot = \"\";", "\t\t\ttargets = (",
            "\t\t\t\t%s /* MultiFilter */," % targets["3"], "\t\t\t\t%s /* MultiFilter VST2 */," % targets["2"],
            "\t\t\t);", "\t\t};", "/* End PBXProject section */", "", "/* Begin XCBuildConfiguration section */"]
    for owner, base in (("project", None), ("3", "vst3"), ("2", "vst")):
        for c in ("Debug", "Release"):
            ref = config_refs["debug" if c == "Debug" else "release"] if owner == "project" else config_refs["named"]
            ref_name = "%s.xcconfig" % c.lower() if owner == "project" else "MultiFilter.xcconfig"
            out += ["\t\t%s /* %s */ = {" % (configs[(owner, c)], c), "\t\t\tisa = XCBuildConfiguration;",
                    "\t\t\tbaseConfigurationReference = %s /* %s */;" % (ref, ref_name), "\t\t\tbuildSettings = {"]
            if base:
                out += ["\t\t\t\tINFOPLIST_FILE = Info.plist;", "\t\t\t\tPRODUCT_NAME = MultiFilter;",
                        "\t\t\t\tWRAPPER_EXTENSION = %s;" % base]
            else:
                out += ["\t\t\t\tHEADER_SEARCH_PATHS = \"%ssource %s../VST3_SDK\";" % (up, up)]
            out += ["\t\t\t};", "\t\t\tname = %s;" % c, "\t\t};"]
    out += ["/* End XCBuildConfiguration section */", "", "/* Begin XCConfigurationList section */"]
    for owner, label in (("project", "PBXProject \"MultiFilter\""), ("3", "PBXNativeTarget \"MultiFilter\""),
                         ("2", "PBXNativeTarget \"MultiFilter VST2\"")):
        out += ["\t\t%s /* Build configuration list for %s */ = {" % (config_lists[owner], label),
                "\t\t\tisa = XCConfigurationList;", "\t\t\tbuildConfigurations = (",
                "\t\t\t\t%s /* Debug */," % configs[(owner, "Debug")],
                "\t\t\t\t%s /* Release */," % configs[(owner, "Release")], "\t\t\t);",
                "\t\t\tdefaultConfigurationIsVisible = 0;", "\t\t\tdefaultConfigurationName = Release;", "\t\t};"]
    out += ["/* End XCConfigurationList section */", "\t};", "\trootObject = %s /* Project object */;" % project, "}"]
    return "\n".join(out) + "\n", targets["3"]


# ---------------------------------------------------------------------------
# The Mac files beside the Xcode project

def mac_files(up, sources=None, headers=None, resources=None):
    project, target = pbxproj(up, sources, headers, resources)
    scheme_dir = os.path.join("MultiFilter.xcodeproj", "xcuserdata", "jonvexdor.xcuserdatad", "xcschemes")
    files = {
        os.path.join("MultiFilter.xcodeproj", "project.pbxproj"): project,
        os.path.join(scheme_dir, "MultiFilter.xcscheme"): """<?xml version="1.0" encoding="UTF-8"?>
<Scheme
   LastUpgradeVersion = "0500"
   version = "1.3">
   <BuildAction
      parallelizeBuildables = "YES"
      buildImplicitDependencies = "YES">
      <BuildActionEntries>
         <BuildActionEntry
            buildForTesting = "YES"
            buildForRunning = "YES"
            buildForProfiling = "YES"
            buildForArchiving = "YES"
            buildForAnalyzing = "YES">
            <BuildableReference
               BuildableIdentifier = "primary"
               BlueprintIdentifier = "%(target)s"
               BuildableName = "MultiFilter.vst3"
               BlueprintName = "MultiFilter"
               ReferencedContainer = "container:MultiFilter.xcodeproj">
            </BuildableReference>
         </BuildActionEntry>
      </BuildActionEntries>
   </BuildAction>
   <LaunchAction
      buildConfiguration = "Debug"
      launchStyle = "0"
      useCustomWorkingDirectory = "NO"
      debugDocumentVersioning = "YES"
      allowLocationSimulation = "YES">
   </LaunchAction>
   <ArchiveAction
      buildConfiguration = "Release"
      revealArchiveInOrganizer = "YES">
   </ArchiveAction>
</Scheme>
""" % {"target": target},
        os.path.join(scheme_dir, "xcschememanagement.plist"): """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>SchemeUserState</key>
	<dict>
		<key>MultiFilter.xcscheme</key>
		<dict>
			<key>orderHint</key>
			<integer>0</integer>
		</dict>
	</dict>
	<key>SuppressBuildableAutocreation</key>
	<dict>
		<key>%(target)s</key>
		<dict>
			<key>primary</key>
			<true/>
		</dict>
	</dict>
</dict>
</plist>
""" % {"target": target},
        os.path.join("MultiFilter.xcodeproj", "project.xcworkspace", "contents.xcworkspacedata"):
            """<?xml version="1.0" encoding="UTF-8"?>
<Workspace
   version = "1.0">
   <FileRef
      location = "self:MultiFilter.xcodeproj">
   </FileRef>
</Workspace>
""",
        os.path.join("config", "debug.xcconfig"): """// Settings of the Debug build of the wrapped plug-in.
GCC_OPTIMIZATION_LEVEL = 0
GCC_PREPROCESSOR_DEFINITIONS = DEVELOPMENT=1 _DEBUG=1 VKRI_MAC=1
ONLY_ACTIVE_ARCH = YES
CONFIGURATION_BUILD_DIR = $(PROJECT_DIR)/build/multifilter/Debug
""",
        os.path.join("config", "release.xcconfig"): """// Settings of the Release build of the wrapped plug-in.
GCC_OPTIMIZATION_LEVEL = s
GCC_PREPROCESSOR_DEFINITIONS = RELEASE=1 NDEBUG=1 VKRI_MAC=1
DEAD_CODE_STRIPPING = YES
CONFIGURATION_BUILD_DIR = $(PROJECT_DIR)/build/multifilter/Release
""",
        os.path.join("config", "MultiFilter.xcconfig"): """// Settings that both builds of the plug-in bundle share.
PRODUCT_NAME = MultiFilter
WRAPPER_EXTENSION = vst3
INFOPLIST_FILE = Info.plist
MACOSX_DEPLOYMENT_TARGET = 10.7
CLANG_CXX_LANGUAGE_STANDARD = c++0x
CLANG_CXX_LIBRARY = libc++
GENERATE_PKGINFO_FILE = YES
""",
        "Info.plist": """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>CFBundleDevelopmentRegion</key>
	<string>English</string>
	<key>CFBundleExecutable</key>
	<string>$(EXECUTABLE_NAME)</string>
	<key>CFBundleIdentifier</key>
	<string>com.velkari.vst3.multifilter</string>
	<key>CFBundleName</key>
	<string>$(PRODUCT_NAME)</string>
	<key>CFBundleInfoDictionaryVersion</key>
	<string>6.0</string>
	<key>CFBundlePackageType</key>
	<string>BNDL</string>
	<key>CFBundleSignature</key>
	<string>????</string>
	<key>CFBundleVersion</key>
	<string>1.0.0</string>
	<key>CFBundleShortVersionString</key>
	<string>1.0.0</string>
	<key>NSHumanReadableCopyright</key>
	<string>Jon Vexdor</string>
	<key>CSResourcesFileMapped</key>
	<true/>
</dict>
</plist>
""",
    }
    return files


# ---------------------------------------------------------------------------
# The Windows files in the tree's root

GUID_VC = "8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942"
GUID_PROJECT = "3F1D6C2A-5E0B-4A7D-9C61-7A2B4E8D1C05"
VS_SOURCE_FILES = ["VSTProcessor.cpp", "VSTController.cpp", "factory.cpp", "VkriPluginFactory.cpp", "ResonantLPF.cpp",
              "plugin.cpp", "pluginobjects.cpp"]
VS_HEADER_FILES = ["VSTProcessor.h", "VSTController.h", "version.h", "VkriPluginFactory.h", "ResonantLPF.h", "plugin.h",
              "plugin_types.h", "pluginconstants.h"]


def windows_files(vs_sources=None, vs_headers=None):
    VS_SOURCES = vs_sources or VS_SOURCE_FILES
    VS_HEADERS = vs_headers or VS_HEADER_FILES
    vcproj = ["<?xml version=\"1.0\" encoding=\"Windows-1252\"?>",
              "<VisualStudioProject",
              "\tProjectType=\"Visual C++\"",
              "\tVersion=\"9.00\"",
              "\tName=\"MultiFilter\"",
              "\tProjectGUID=\"{%s}\"" % GUID_PROJECT,
              "\tRootNamespace=\"MultiFilter\"",
              "\tKeyword=\"Win32Proj\"",
              "\t>",
              "\t<Platforms>",
              "\t\t<Platform Name=\"Win32\"/>",
              "\t</Platforms>",
              "\t<Configurations>"]
    for c, opt in (("Debug", "0"), ("Release", "2")):
        vcproj += ["\t\t<Configuration",
                   "\t\t\tName=\"%s|Win32\"" % c,
                   "\t\t\tOutputDirectory=\"$(SolutionDir)$(ConfigurationName)\"",
                   "\t\t\tConfigurationType=\"2\"",
                   "\t\t\tCharacterSet=\"2\"",
                   "\t\t\t>",
                   "\t\t\t<Tool Name=\"VCCLCompilerTool\" Optimization=\"%s\" "
                   "AdditionalIncludeDirectories=\"source;..\\VST3_SDK\" "
                   "PreprocessorDefinitions=\"WIN32;_WINDOWS;_USRDLL\"/>" % opt,
                   "\t\t\t<Tool Name=\"VCResourceCompilerTool\"/>",
                   "\t\t\t<Tool Name=\"VCLinkerTool\" OutputFile=\"$(OutDir)\\MultiFilter.vst3\" "
                   "ModuleDefinitionFile=\"MultiFilter.def\"/>",
                   "\t\t</Configuration>"]
    vcproj += ["\t</Configurations>", "\t<Files>",
               "\t\t<Filter Name=\"Source Files\" Filter=\"cpp\">"]
    vcproj += ["\t\t\t<File RelativePath=\"source\\%s\"></File>" % f for f in VS_SOURCES]
    vcproj += ["\t\t</Filter>", "\t\t<Filter Name=\"Header Files\" Filter=\"h\">"]
    vcproj += ["\t\t\t<File RelativePath=\"source\\%s\"></File>" % f for f in VS_HEADERS]
    vcproj += ["\t\t</Filter>", "\t\t<Filter Name=\"Resource Files\" Filter=\"rc;def;png;uidesc\">",
               "\t\t\t<File RelativePath=\"MultiFilter.rc\"></File>",
               "\t\t\t<File RelativePath=\"MultiFilter.def\"></File>",
               "\t\t</Filter>", "\t</Files>", "</VisualStudioProject>"]

    vcxproj = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
               "<Project DefaultTargets=\"Build\" ToolsVersion=\"4.0\" "
               "xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">",
               "  <ItemGroup Label=\"ProjectConfigurations\">"]
    for c in ("Debug", "Release"):
        vcxproj += ["    <ProjectConfiguration Include=\"%s|Win32\">" % c,
                    "      <Configuration>%s</Configuration>" % c, "      <Platform>Win32</Platform>",
                    "    </ProjectConfiguration>"]
    vcxproj += ["  </ItemGroup>", "  <PropertyGroup Label=\"Globals\">",
                "    <ProjectGuid>{%s}</ProjectGuid>" % GUID_PROJECT,
                "    <RootNamespace>MultiFilter</RootNamespace>",
                "    <ProjectName>MultiFilter</ProjectName>",
                "  </PropertyGroup>",
                "  <PropertyGroup Label=\"Configuration\">",
                "    <ConfigurationType>DynamicLibrary</ConfigurationType>",
                "    <CharacterSet>MultiByte</CharacterSet>",
                "  </PropertyGroup>",
                "  <PropertyGroup>",
                "    <TargetName>MultiFilter</TargetName>",
                "    <TargetExt>.vst3</TargetExt>",
                "  </PropertyGroup>",
                "  <ItemDefinitionGroup>",
                "    <ClCompile>",
                "      <AdditionalIncludeDirectories>source;..\\VST3_SDK</AdditionalIncludeDirectories>",
                "      <PreprocessorDefinitions>WIN32;_WINDOWS;_USRDLL</PreprocessorDefinitions>",
                "    </ClCompile>",
                "    <Link>",
                "      <ModuleDefinitionFile>MultiFilter.def</ModuleDefinitionFile>",
                "    </Link>",
                "  </ItemDefinitionGroup>",
                "  <ItemGroup>"]
    vcxproj += ["    <ClInclude Include=\"source\\%s\" />" % f for f in VS_HEADERS]
    vcxproj += ["  </ItemGroup>", "  <ItemGroup>"]
    vcxproj += ["    <ClCompile Include=\"source\\%s\" />" % f for f in VS_SOURCES]
    vcxproj += ["  </ItemGroup>", "  <ItemGroup>", "    <ResourceCompile Include=\"MultiFilter.rc\" />",
                "  </ItemGroup>", "  <ItemGroup>", "    <None Include=\"MultiFilter.def\" />",
                "    <None Include=\"resources\\Velkari.uidesc\" />", "  </ItemGroup>", "</Project>"]

    def filtered(tag, files):
        out = []
        for f in files:
            group = "Source Files\\VKRICore" if f.startswith("plugin") else \
                ("Source Files\\Wrapper" if tag == "ClCompile" else "Header Files")
            out += ["    <%s Include=\"source\\%s\">" % (tag, f), "      <Filter>%s</Filter>" % group,
                    "    </%s>" % tag]
        return out

    filters = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
               "<Project ToolsVersion=\"4.0\" xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">",
               "  <ItemGroup>"]
    for i, name in enumerate(["Source Files", "Source Files\\VKRICore", "Source Files\\Wrapper", "Header Files",
                              "Resource Files"]):
        filters += ["    <Filter Include=\"%s\">" % name,
                    "      <UniqueIdentifier>{6A0B3E5C-21D4-4F8E-9B7A-0C5D2E4F6A%02X}</UniqueIdentifier>" % i,
                    "    </Filter>"]
    filters += ["  </ItemGroup>", "  <ItemGroup>"]
    filters += filtered("ClInclude", VS_HEADERS)
    filters += ["  </ItemGroup>", "  <ItemGroup>"]
    filters += filtered("ClCompile", VS_SOURCES)
    filters += ["  </ItemGroup>", "</Project>"]

    def solution(version, year, project_file):
        return "\n".join([
            "",
            "Microsoft Visual Studio Solution File, Format Version %s" % version,
            "# Visual Studio %s" % year,
            "Project(\"{%s}\") = \"MultiFilter\", \"%s\", \"{%s}\"" % (GUID_VC, project_file, GUID_PROJECT),
            "EndProject",
            "Global",
            "\tGlobalSection(SolutionConfigurationPlatforms) = preSolution",
            "\t\tDebug|Win32 = Debug|Win32",
            "\t\tRelease|Win32 = Release|Win32",
            "\tEndGlobalSection",
            "\tGlobalSection(ProjectConfigurationPlatforms) = postSolution",
            "\t\t{%s}.Debug|Win32.ActiveCfg = Debug|Win32" % GUID_PROJECT,
            "\t\t{%s}.Debug|Win32.Build.0 = Debug|Win32" % GUID_PROJECT,
            "\t\t{%s}.Release|Win32.ActiveCfg = Release|Win32" % GUID_PROJECT,
            "\t\t{%s}.Release|Win32.Build.0 = Release|Win32" % GUID_PROJECT,
            "\tEndGlobalSection",
            "EndGlobal",
        ]) + "\n"

    rc = "\n".join([
        "// Resources of the wrapped plug-in: its GUI description and the images",
        "// that the description shows. The image lines stay together in one block.",
        "",
        "VKRI.UIDESC             DATA                    \"resources\\\\Velkari.uidesc\"",
        "BACKGROUND.PNG          PNG                     \"resources\\\\background.png\"",
        "GROUPFRAME.PNG          PNG                     \"resources\\\\groupframe.png\"",
        "",
        "// Version information of the plug-in library",
        "1 VERSIONINFO",
        " FILEVERSION 1,0,0,0",
        " PRODUCTVERSION 1,0,0,0",
        " FILEOS 0x4L",
        " FILETYPE 0x2L",
        "BEGIN",
        "END",
    ]) + "\n"

    definition = "\n".join([
        "; The entry points of the plug-in library: the VST3 factory and the",
        "; module's start and end, and the VST2 entry under both of its names.",
        "LIBRARY",
        "EXPORTS",
        "    GetPluginFactory",
        "    InitDll",
        "    ExitDll",
        "    VSTPluginMain",
        "    main=VSTPluginMain",
    ]) + "\n"

    return {
        "MultiFilter.def": definition,
        "MultiFilter.rc": rc,
        "MultiFilter.vcproj": "\n".join(vcproj) + "\n",
        "MultiFilter.vcxproj": "\n".join(vcxproj) + "\n",
        "MultiFilter.vcxproj.filters": "\n".join(filters) + "\n",
        "MultiFilter.sln": solution("10.00", "2008", "MultiFilter.vcproj"),
        "MultiFilter_vc10.sln": solution("11.00", "2010", "MultiFilter.vcxproj"),
    }


# ---------------------------------------------------------------------------
# The wrapper sources

# The wrapper sources are written by hand in the SDK 3.6.0 tree's "source"
# folder; the build installs the same files as the SDK 3.6.5 tree's "source"
# (src/export/CMakeLists.txt), so the repository holds them once.
SOURCE_FOLDER = os.path.join(BASE, SDK360, "source")


def source_files():
    files = {}
    for name in sorted(os.listdir(SOURCE_FOLDER)):
        with open(os.path.join(SOURCE_FOLDER, name)) as f:
            files[name] = f.read()
    return files


def write_tree(root, mac_folder, sources):
    for name in os.listdir(root) if os.path.isdir(root) else []:
        if name != "source":
            path = os.path.join(root, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    for name, text in windows_files().items():
        write(os.path.join(root, name), text)
    up = "../" if mac_folder else ""
    for name, text in mac_files(up).items():
        write(os.path.join(root, mac_folder, name), text)
    for name, text in sources.items():
        write(os.path.join(root, "source", name), text)
    os.makedirs(os.path.join(root, "resources"), exist_ok=True)
    for image in TEMPLATE_IMAGES:
        shutil.copyfile(os.path.join(IMAGES, image), os.path.join(root, "resources", image))


def write_win_wrappers():
    for name, kind in (("MultiFilterWrap", "effect"), ("MultiFilterSynthWrap", "instrument (synthesiser)")):
        write(os.path.join(BASE, "VST Files", name, "ReadMe.txt"),
              "The VST(Win) wrapper of an %s plug-in project.\n\n"
              "A project that asks for the wrapper in Edit Project is checked against\n"
              "this folder; the wrapper itself is made by \"Make VST\" from the trees\n"
              "under VST3.\n" % kind)


def main():
    sources = source_files()
    write_tree(os.path.join(BASE, SDK360), "mac", sources)
    write_tree(os.path.join(BASE, SDK365), "", {})
    write_win_wrappers()
    write_lists()


if __name__ == "__main__":
    main()

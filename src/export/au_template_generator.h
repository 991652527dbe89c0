// The Audio Unit template generator: a fresh Xcode project for Mac OS X,
// named as the user asks, made from a stock template tree installed in the
// program's "BaseClassFiles\AUFiles\OS10.6" and "OS10.7": a blank
// pass-through effect ("TemplateBlank"), a volume/mute effect ("Template")
// or a volume/mute effect or instrument with a Cocoa view ("TemplateGUI").
// The template named N for OS version V is the folder F\V\N of the
// templates folder F: a copy of the stock tree whose files get N's names,
// whose placeholder words get N, the company and the two codes, and whose
// marked sections keep the variant with or without the CUIControlList UI
// helper.
//
// Window-free: messages go through the prompt seam, files through the
// export's file steps (read whole, written whole through a temporary file).
#pragma once

#include "platform/cstring.h"

#include <vector>

// What the template dialog hands to the driver. At most one kind is set; an
// instrument arrives as the GUI kind with bSynth.
struct AUTemplateRequest {
    bool bMakeOS106 = false;
    bool bMakeOS107 = false;
    bool bBlankFX = false;
    bool bVolumeMuteFX = false;
    bool bGUITemplate = false;
    bool bAddUIHelper = false;
    CString blankName;
    CString volumeMuteName;
    CString guiName;
    CString companyName;
    CString companyCode;
    CString plugInCode;
    CString templatesFolder;
    bool bSynth = false;
};

enum class AUTemplateKind { Blank, VolumeMute, GUI };

// The stock tree's name, which is also the word its files carry in place of
// the template's name ("TemplateBlank", "Template", "TemplateGUI"), and the
// placeholder of its plug-in code ("TPBL", "TPLT", "TPTG").
const char* auTemplateWord(AUTemplateKind kind);
const char* auTemplateCodePlaceholder(AUTemplateKind kind);

// Every file of the kind's stock tree for the OS version that the generator
// moves, deletes or edits, relative to the tree's root.
std::vector<CString> auTemplateStockFiles(AUTemplateKind kind, const CString& osVersion);

// The stock files one request needs that are missing under baseClassFolder
// (full paths): the chosen kind's tree for each chosen OS version, and the
// synthesiser source of the version for an instrument.
std::vector<CString> missingAUTemplateStockFiles(const AUTemplateRequest& request, const CString& baseClassFolder);

// The generators: templatesFolder\osVersion\name, already holding a copy of
// the kind's stock tree, made into the template. osVersion "10.6" or any
// other text for 10.7 and higher. False when a step failed (a file that could
// not be moved, read or written, or a source with unbalanced section
// markers, which is then left unwritten); failures, when given, receives one
// line per failed step. The rest of the steps still run.
bool createAUBlankTemplate(const CString& templatesFolder, const CString& osVersion, const CString& name,
                           const CString& companyName, const CString& companyCode, const CString& plugInCode,
                           bool addUIHelper, const CString& baseClassFolder,
                           std::vector<CString>* failures = nullptr);
bool createAUVolumeMuteTemplate(const CString& templatesFolder, const CString& osVersion, const CString& name,
                                const CString& companyName, const CString& companyCode, const CString& plugInCode,
                                bool addUIHelper, const CString& baseClassFolder,
                                std::vector<CString>* failures = nullptr);
bool createAUGUITemplate(const CString& templatesFolder, const CString& osVersion, const CString& name,
                         const CString& companyName, const CString& companyCode, const CString& plugInCode,
                         bool addUIHelper, bool synth, const CString& baseClassFolder,
                         std::vector<CString>* failures = nullptr);

// What is wrong with a template's class/project name, in the order the
// rules are tried: empty, holding "Template", holding "Velkari2AUFilter",
// no C++ identifier. Empty when the name is good.
CString auTemplateNameMessage(const CString& name);

// The driver: nothing without a kind or with a name that is no C++
// identifier; the stock files checked first (a message lists what is
// missing, nothing is made); the folders of every chosen OS version made
// (none when a name folder exists in any of them); then the kind's generator
// for 10.6 and for 10.7 as chosen. True only when every run succeeded; else
// a message names the first failed step.
bool createAUTemplates(const AUTemplateRequest& request, const CString& baseClassFolder);

// True when the Audio Unit files are installed beside the program:
// appFolder\BaseClassFiles with "AUFiles", "AUFiles\OS10.6", "AUFiles\OS10.7",
// "AUFiles\OS10.6\TemplateBlankVelkariResonantLPF" and
// "AUFiles\OS10.7\VelkariResonantLPF".
bool areAUTemplatesPresent(const CString& appFolder);

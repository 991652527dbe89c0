// The VST template generator: two fresh, hand-editable plug-in projects made
// from the stock template trees in the program's "BaseClassFiles\VST Files",
// a VST2 project for Visual Studio (folder2\N) and a universal VST3 project
// for Visual Studio and Xcode (folder3\N). The trees are copied, their files
// get the name N, and their texts are rewritten: placeholder words, two
// fresh class identifiers, and marker sections that stay, are cut out or
// become a comment according to the kind of template and plug-in.
//
// No open project is needed. Window-free: messages go through the prompt
// seam, files through the export's file steps (read whole, written whole
// through a temporary file with CR LF line ends). A stock tree that lacks a
// file is reported before anything is made; a file whose marker pair is
// missing or out of order is reported and not written, and that template
// then counts as failed.
#pragma once

#include "platform/cstring.h"

#include <vector>

class CDSPProject;

// What the generator's dialog hands over.
struct VSTTemplateChoices {
    bool bBlank = true;          // blank, or volume/mute with two presets
    bool bVolumeMute = false;
    bool bControlList = false;   // the VST2 control-list helper
    bool bSynth = false;         // an instrument, or an effect
    CString name;                // the class and project name
    CString plugInCode;          // 4 characters
    CString vst2Folder;          // the VST2 template goes to vst2Folder\name
    CString vst3Folder;          // the VST3 template goes to vst3Folder\name
};

// The marker comment of a section bound: "// --- VKRI 0x" and four
// upper-case hexadecimal digits.
CString vstTemplateMarker(unsigned uMarker);

// The VST2 stock tree for the choice, under the program's template folder:
// "VST Files\MultiFilter" followed by "Blank", "CUIControlList", "" or
// "CUIControlListVolMute".
CString vst2StockTemplateFolder(const CString& baseClassFolder, bool bBlank, bool bControlList);
// "VST Files\VST3\MultiFilterSynthTemplate" under the program's template folder.
CString vst3StockTemplateFolder(const CString& baseClassFolder);

// The files the generator reads from each tree, relative to its root.
std::vector<CString> vst2StockTemplateFiles();
std::vector<CString> vst3StockTemplateFiles();

// The company the VST3 template names: the open project's, or "Your
// Company Name" without one.
CString vstTemplateCompanyName(const CDSPProject* pProject);

// The section from the first start marker to the end of the first end
// marker's text cut out of the text (the end marker's line break stays).
// False, the text unchanged, when a marker is missing or the end marker
// comes before the start marker.
bool cutTemplateSection(CString& text, unsigned uStart, unsigned uEnd);

// One template each (the kind follows from the blank flag: a template is
// blank or volume/mute): false after a message when the target folder
// exists, the stock tree is incomplete, the target cannot be made, or a
// file step failed. Nothing is made in the first two cases.
bool createVST2Template(bool bBlank, bool bControlList, bool bSynth, const CString& name, const CString& plugInCode,
                        const CString& folder);
bool createVST3Template(bool bBlank, bool bSynth, const CString& name, const CString& plugInCode,
                        const CString& folder, const CString& companyName);

// The tree's files written into targetFolder (made when missing): moved to
// the name and rewritten. False after a message that lists every step that
// failed (the other steps are still made).
bool writeVST2TemplateFiles(const CString& templateFolder, const CString& targetFolder, const CString& name,
                            const CString& plugInCode, bool bSynth);
bool writeVST3TemplateFiles(const CString& templateFolder, const CString& targetFolder, const CString& name,
                            const CString& plugInCode, bool bSynth, bool bBlank, const CString& companyName);

// The final message: the VST2 part, two line breaks, the VST3 part.
CString vstTemplateResultMessage(const VSTTemplateChoices& choices, bool bVST2Made, bool bVST3Made);

// Both templates (the VST2 one first; a failure there does not stop the
// VST3 one), then the one final message. True when both were made.
bool makeVSTTemplates(const VSTTemplateChoices& choices, const CString& companyName);

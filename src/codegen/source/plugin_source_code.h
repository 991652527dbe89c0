// The texts that source synchronisation puts between the marker comments of
// a plug-in's header and source, built from the project's sorted control
// list and its plug-in settings. Every line starts with a tab and ends with a
// line feed unless said otherwise. Names that stand as code are expected to
// have passed checkSourceNames; texts are written as escaped literals.
#pragma once

#include "codegen/source/source_code_support.h"
#include "platform/cstring.h"

class CDSPProject;

// Header region: the declaration of every bound variable (by data type; user
// variables marked with a comment), each UINT variable's enumeration once
// per distinct list, and every meter variable. Records hidden from code
// declare nothing.
CString buildDeclarationBlock(const CDSPProject& project);

// Source region 1, first half: per control, the initial values of its variables
// and a CUICtrl record appended to the plug-in's control list (ui0, ui1, ...
// in list order), with the values the project's preset files 0-15 hold.
CString buildControlBlocks(const CDSPProject& project);
// The same with the preset files already read.
CString buildControlBlocks(const CDSPProject& project, const velkari::codegen::SourcePresets& presets);

// Source region 1, second half: the track pad, the assignable buttons, the custom
// GUI settings and arrays, the text labels, the vector-joystick program, the
// MIDI joystick axes and presets 0-15 with their programs and user values.
CString buildPlugInSettingsCode(const CDSPProject& project);
CString buildPlugInSettingsCode(const CDSPProject& project, const velkari::codegen::SourcePresets& presets);

// Source region 1 whole: the control blocks followed by the settings, each
// preset file read once.
CString buildControlCreationBlock(const CDSPProject& project);

// Source region 2: the comment table of variable names with the control
// indexes the plug-in is told, then the assignable buttons and the joystick
// drop lists.
CString buildVariableIndexTable(const CDSPProject& project);

// Whether every name that the blocks write as code is a C++ identifier: the
// variable of each record that is not a meter and not hidden from code, the
// meter variable wherever one is declared or pointed at, and the items of
// each declared enumeration. On the first bad name false, with a message for
// the user that names the control and the name.
bool checkSourceNames(const CDSPProject& project, CString& message);

// The names of the MIDI controllers, read from "BaseClassFiles\MIDI1.txt"
// beside the program: line n names controller n. No window code.
#pragma once

#include "platform/collections_list.h"
#include "platform/cstring.h"

// The name file under a program folder.
CString midiControllerNamesFile(const CString& sProgramFolder);

// The lines of the name file under the program folder (the running
// program's when none is given), in file order, line ends removed; a
// missing file gives an empty list.
void readMIDIControllerNames(CStringList& names, const CString& sProgramFolder = CString());

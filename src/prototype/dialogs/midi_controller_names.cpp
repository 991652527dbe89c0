#include "prototype/dialogs/midi_controller_names.h"

#include "platform/data_folder.h"
#include "platform/path.h"

#include <fstream>
#include <string>

CString midiControllerNamesFile(const CString& sProgramFolder)
{
    return toNativePath(joinPath(sProgramFolder, "BaseClassFiles\\MIDI1.txt"));
}

void readMIDIControllerNames(CStringList& names, const CString& sProgramFolder)
{
    names.RemoveAll();
    const CString folder = sProgramFolder.IsEmpty() ? getAppFolder() : sProgramFolder;
    std::ifstream file(midiControllerNamesFile(folder).GetString(), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        names.AddTail(CString(line.c_str(), static_cast<int>(line.size())));
    }
}

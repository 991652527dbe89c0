// The label records of a plug-in record: entries 0 to 62 of its text labels
// hold the template's free text labels, entry 63 the GUI's font name. Each
// is a string of its own (new[]), freed when it is replaced.
#pragma once

class CPlugIn;

namespace velkari::templategui {

// Replaces record k with a copy of the text; none frees it.
void storeLabelRecord(CPlugIn* pPlugIn, int k, const char* pszRecord);

}  // namespace velkari::templategui

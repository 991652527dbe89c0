// Modules a document could not free while the audio thread might still be
// inside them ("kept loaded"): held here, by document, until the document
// ends, when no stream runs any more and they are freed with their libraries.
#pragma once

#include <vector>

class CDSPFilter;
class CQuovinDoc;

// Holds a module of no list (and its library) for the document.
void keepModuleUntilClose(const CQuovinDoc* pDoc, CDSPFilter* pModule);

// Hands over the modules held for the document and forgets them.
std::vector<CDSPFilter*> takeKeptModules(const CQuovinDoc* pDoc);

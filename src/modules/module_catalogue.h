// The catalogue of the built-in modules: every module class with its type id,
// its module name (the text of its "&Modules" menu entry) and its place in the
// start-up order, and the factory the document's start-up uses to build the
// modules of the menu.
#pragma once

class CDSPFilter;
class CPlugIn;

struct SModuleCatalogueEntry {
    const char* pszClassName;   // "CMultiFilter"
    const char* pszBaseName;    // "CDSPFilter", "CMultiFilter" or "CPlugIn"
    int nTypeId;                // m_nFilterType of the module; -1 for the plug-ins
    const char* pszModuleName;  // m_sFilterName, or the plug-in's name
    int nStartupOrder;          // 1..9 in the menu; 0 when start-up does not create it
    bool bPlugIn;               // a CPlugIn that the document wraps in a CUserDSPFilter
};

// The whole catalogue, menu entries first in menu order.
const SModuleCatalogueEntry* getModuleCatalogue(int* pnCount);

// The entry of a class name, or nullptr.
const SModuleCatalogueEntry* findModuleCatalogueEntry(const char* pszClassName);

// Start-up builds the seven CDSPFilter modules of the menu, appending each to
// the built-in list as soon as it is constructed, then wraps the two
// built-in plug-ins and appends the wrappers.
constexpr int kMenuFilterModuleCount = 7;
constexpr int kMenuPlugInCount = 2;

// A new module of the menu: nIndex 0..6 in menu order ("MultiFilter",
// "StereoDelay", "HP/LPFilter", "AllpassFilter", "SmoothingFilter",
// "Linkwitz-Riley Filter", "Ten Band EQ + shelving"); nullptr otherwise.
// Construction builds no controls and does not call initFilter.
CDSPFilter* createMenuFilterModule(int nIndex);

// The two built-in plug-ins, entries 8 and 9 of the menu, each a new object
// that the caller wraps in a CUserDSPFilter. Defined beside their classes.
CPlugIn* createImpulseConvolverPlugIn();  // "ImpulseConvolver1024"
CPlugIn* createFIRDesignerPlugIn();       // "FIR Rezizido"

#include "modules/module_catalogue.h"

#include "modules/all_pass_filter.h"
#include "modules/hp_lp_filter.h"
#include "modules/linkwitz_riley_filter.h"
#include "modules/multi_filter.h"
#include "modules/smoothing_filter.h"
#include "modules/stereo_delay.h"
#include "modules/ten_band_graphic_eq.h"

#include <cstring>
#include <iterator>

namespace {

const SModuleCatalogueEntry kCatalogue[] = {
    { "CMultiFilter", "CDSPFilter", 1001, "MultiFilter", 1, false },
    { "CStereoDelay", "CDSPFilter", 1002, "StereoDelay", 2, false },
    { "CHP_LPFilter", "CMultiFilter", 1003, "HP/LPFilter", 3, false },
    { "CAllPassFilter", "CMultiFilter", 1004, "AllpassFilter", 4, false },
    { "CSmoothingFilter", "CDSPFilter", 1005, "SmoothingFilter", 5, false },
    { "CLinkwitzRileyFilter", "CMultiFilter", 1006, "Linkwitz-Riley Filter", 6, false },
    { "CTenBandGraphicEQ", "CDSPFilter", 5001, "Ten Band EQ + shelving", 7, false },
    { "CImpulseConvolver", "CPlugIn", -1, "ImpulseConvolver1024", 8, true },
    { "CFIRDesigner", "CPlugIn", -1, "FIR Rezizido", 9, true },
    { "COscillator", "CDSPFilter", 1009, "Oscillator", 0, false },
    { "CDelayLine", "CDSPFilter", 1007, "DelayLine", 0, false },
    { "CLWR_BPF", "CDSPFilter", 1008, "Linkwitz-Riley BPF", 0, false },
    { "CVolumeCtrl", "CDSPFilter", 0, "m_sFilterName not set.", 0, false },
    { "CHF_Exciter", "CDSPFilter", 5002, "HF Exciter", 0, false },
    { "CHF_Exciter_2", "CDSPFilter", 5003, "HF Exciter 2", 0, false },
    { "CHF_Exciter_XM1", "CDSPFilter", 5003, "HF Exciter XM1", 0, false },
};

}  // namespace

const SModuleCatalogueEntry* getModuleCatalogue(int* pnCount)
{
    if (pnCount)
        *pnCount = static_cast<int>(std::size(kCatalogue));
    return kCatalogue;
}

const SModuleCatalogueEntry* findModuleCatalogueEntry(const char* pszClassName)
{
    if (!pszClassName)
        return nullptr;
    for (const SModuleCatalogueEntry& e : kCatalogue)
        if (std::strcmp(e.pszClassName, pszClassName) == 0)
            return &e;
    return nullptr;
}

CDSPFilter* createMenuFilterModule(int nIndex)
{
    switch (nIndex) {
    case 0:
        return new CMultiFilter;
    case 1:
        return new CStereoDelay;
    case 2:
        return new CHP_LPFilter;
    case 3:
        return new CAllPassFilter;
    case 4:
        return new CSmoothingFilter;
    case 5:
        return new CLinkwitzRileyFilter;
    case 6:
        return new CTenBandGraphicEQ;
    default:
        return nullptr;
    }
}

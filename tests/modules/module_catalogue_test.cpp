#include "modules/module_catalogue.h"

#include "audio/host/dsp_filter.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ModuleCatalogueTest, MenuModulesAreBuiltInMenuOrderWithoutControls)
{
    const char* names[] = { "MultiFilter", "StereoDelay", "HP/LPFilter", "AllpassFilter", "SmoothingFilter",
                            "Linkwitz-Riley Filter", "Ten Band EQ + shelving" };
    const int ids[] = { 1001, 1002, 1003, 1004, 1005, 1006, 5001 };
    for (int i = 0; i < kMenuFilterModuleCount; ++i) {
        std::unique_ptr<CDSPFilter> m(createMenuFilterModule(i));
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->m_sFilterName, names[i]);
        EXPECT_EQ(m->m_nFilterType, ids[i]);
        EXPECT_EQ(m->countControlsOfType(100), 0) << names[i];
    }
    EXPECT_EQ(createMenuFilterModule(-1), nullptr);
    EXPECT_EQ(createMenuFilterModule(kMenuFilterModuleCount), nullptr);
}

TEST(ModuleCatalogueTest, CatalogueListsTheMenuThenTheOtherClasses)
{
    int count = 0;
    const SModuleCatalogueEntry* cat = getModuleCatalogue(&count);
    ASSERT_EQ(count, 16);
    const char* menu[] = { "MultiFilter", "StereoDelay", "HP/LPFilter", "AllpassFilter", "SmoothingFilter",
                           "Linkwitz-Riley Filter", "Ten Band EQ + shelving", "ImpulseConvolver1024",
                           "FIR Rezizido" };
    for (int i = 0; i < 9; ++i) {
        EXPECT_STREQ(cat[i].pszModuleName, menu[i]);
        EXPECT_EQ(cat[i].nStartupOrder, i + 1);
        EXPECT_EQ(cat[i].bPlugIn, i >= 7);
    }
    for (int i = 9; i < count; ++i)
        EXPECT_EQ(cat[i].nStartupOrder, 0) << cat[i].pszClassName;

    struct Case { const char* cls; int id; const char* name; };
    for (const Case& k : { Case { "CVolumeCtrl", 0, "m_sFilterName not set." }, Case { "CHF_Exciter", 5002, "HF Exciter" },
                           Case { "CHF_Exciter_XM1", 5003, "HF Exciter XM1" }, Case { "CLWR_BPF", 1008, "Linkwitz-Riley BPF" },
                           Case { "COscillator", 1009, "Oscillator" } }) {
        const SModuleCatalogueEntry* e = findModuleCatalogueEntry(k.cls);
        ASSERT_NE(e, nullptr) << k.cls;
        EXPECT_EQ(e->nTypeId, k.id);
        EXPECT_STREQ(e->pszModuleName, k.name);
    }
    EXPECT_EQ(findModuleCatalogueEntry("CNoSuchModule"), nullptr);
    EXPECT_EQ(findModuleCatalogueEntry(nullptr), nullptr);
}

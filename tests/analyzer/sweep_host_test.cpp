// The document as the sweep's host: the device under test read on the input
// meters, the plug-in on the output meters, the band-pass in front of the
// input meters only, the panel's choices kept in the document; without a
// document nothing is read or written.
#include "analyzer/window/sweep_host.h"
#include "app/quovin_doc.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentSweepHost, InputMetersForTheDeviceOutputMetersForThePlugInBandPassOnTheInputsOnly)
{
    CQuovinDoc doc;
    CDocumentSweepHost host;
    host.m_pDoc = &doc;
    CAudioEngine& engine = doc.m_Engine;
    engine.m_fInputLevelL = 0.25f;
    engine.m_fInputLevelR = 0.5f;
    engine.m_fOutputLevelL = 0.75f;
    engine.m_fOutputLevelR = 1.0f;
    EXPECT_EQ(host.dutLevel(0), 0.25f);
    EXPECT_EQ(host.dutLevel(1), 0.5f);
    EXPECT_EQ(host.plugInLevel(0), 0.75f);
    EXPECT_EQ(host.plugInLevel(1), 1.0f);

    host.setInputBandPass(1000.0f, 100.0f);
    host.enableInputBandPass(true);
    EXPECT_TRUE(engine.m_InputMeterL.m_bUsePreFilter);
    EXPECT_TRUE(engine.m_InputMeterR.m_bUsePreFilter);
    EXPECT_FALSE(engine.m_OutputMeterL.m_bUsePreFilter);
    host.enableInputBandPass(false);
    EXPECT_FALSE(engine.m_InputMeterL.m_bUsePreFilter);

    host.setDUTStereo(false);
    host.setMonitorSource(1);
    EXPECT_FALSE(doc.m_bDUTStereo);
    EXPECT_EQ(doc.m_nMonitorSource, 1);

    CDocumentSweepHost none;
    EXPECT_EQ(none.dutLevel(0), 0.0f);
    EXPECT_EQ(none.plugInLevel(1), 0.0f);
    none.setInputBandPass(500.0f, 100.0f);
    none.enableInputBandPass(true);
    none.setMonitorSource(0);
    EXPECT_EQ(doc.m_nMonitorSource, 1);
}

}  // namespace

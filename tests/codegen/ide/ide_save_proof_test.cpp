// The proof that the IDE handled a Save All: its configuration file written
// anew, its title no longer marking its editor, the sources settled; a Save
// All that shows nothing for a while with nothing in sight is sent again, a
// few times at most; each failure says why.
#include "codegen/ide/ide_save_proof.h"
#include "file_bytes.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class SaveProofTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(testRoot()) / "SaveProof" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
        writeBytes(m_folder / "Echo.cpp", "// Echo.cpp\n");
        m_proofFile = m_folder / "default.conf";
        writeBytes(m_proofFile, "<CodeBlocksConfig />\n");
        m_proof.m_dwConfirmMs = 1000;
        m_proof.m_dwResendMs = 300;
    }
    static constexpr const char* kClean = "Echo.cpp [Echo] - Code::Blocks 20.03";
    static constexpr const char* kMarked = "*Echo.cpp [Echo] - Code::Blocks 20.03";
    fs::path m_folder;
    fs::path m_proofFile;
    CIDESaveProof m_proof;
};

TEST_F(SaveProofTest, TheConfigurationWrittenAnewAndTheSourcesSettledProveTheSave)
{
    const DWORD start = 100000;
    m_proof.begin(m_proofFile.c_str(), true, 0, m_folder.c_str(), start);
    EXPECT_EQ(m_proof.poll(kClean, true, start + 50), CIDESaveProof::State::Waiting) << "nothing written yet";
    writeBytes(m_proofFile, "<CodeBlocksConfig saved=\"1\" />\n");
    EXPECT_EQ(m_proof.poll(kMarked, true, start + 100), CIDESaveProof::State::Waiting) << "its title marks the editor";
    writeBytes(m_folder / "Echo.cpp", "// Echo.cpp, saved\n");
    EXPECT_EQ(m_proof.poll(kClean, true, start + 150), CIDESaveProof::State::Waiting) << "the sources still change";
    EXPECT_EQ(m_proof.poll(kClean, true, start + 150 + CIDESaveProof::kSettleMs), CIDESaveProof::State::Proven);
}

TEST_F(SaveProofTest, ADroppedSaveAllIsSentAgainAFewTimesThenTheFailureSaysWhy)
{
    const DWORD start = 200000;
    m_proof.begin(m_proofFile.c_str(), true, 0, m_folder.c_str(), start);
    EXPECT_EQ(m_proof.poll(kClean, false, start + 400), CIDESaveProof::State::Waiting) << "a question in sight";
    DWORD now = start + 400;
    for (int send = 2; send <= CIDESaveProof::kMostSends; ++send) {
        ASSERT_EQ(m_proof.poll(kClean, true, now), CIDESaveProof::State::SendAgain) << send;
        m_proof.sendingAgain(now);
        EXPECT_EQ(m_proof.sends(), send);
        now += 400;
    }
    EXPECT_EQ(m_proof.poll(kClean, true, now), CIDESaveProof::State::Waiting) << "no more than the most sends";
    now += 1000;
    const CIDESaveProof::State failed = m_proof.poll(kClean, true, now);
    EXPECT_EQ(failed, CIDESaveProof::State::NotHandled);
    EXPECT_NE(m_proof.reason(failed, kClean).Find(m_proofFile.c_str()), -1) << m_proof.reason(failed, kClean).str();

    // Handled, but the title keeps its mark: that is what the failure says.
    CIDESaveProof marked;
    marked.m_dwConfirmMs = 1000;
    marked.begin(m_proofFile.c_str(), true, 0, m_folder.c_str(), start);
    writeBytes(m_proofFile, "<CodeBlocksConfig saved=\"2\" />\n");
    EXPECT_EQ(marked.poll(kMarked, true, start + 100), CIDESaveProof::State::Waiting);
    const CIDESaveProof::State stillMarked = marked.poll(kMarked, true, start + 1100);
    EXPECT_EQ(stillMarked, CIDESaveProof::State::StillModified);
    EXPECT_NE(marked.reason(stillMarked, kMarked).Find("as modified"), -1);
}

// A kind that writes no proof file is given its title and a floor of time.
TEST_F(SaveProofTest, AKindWithoutAProofFileIsGivenTheFloorOfTime)
{
    const DWORD start = 300000;
    m_proof.begin(CString(), false, 500, m_folder.c_str(), start);
    EXPECT_EQ(m_proof.poll("Echo - Microsoft Visual Studio", true, start + 400), CIDESaveProof::State::Waiting);
    EXPECT_EQ(m_proof.poll("Echo - Microsoft Visual Studio", true, start + 500), CIDESaveProof::State::Proven);
}

}  // namespace
}  // namespace velkari::test

// Offline processing of the audio file through the current module into a
// new WAV file. UI thread; the gate is closed while the module runs.
#include "audio/engine/audio_engine.h"

#include "audio/engine/non_finite_samples.h"
#include "audio/engine/temporary_file_name.h"
#include "audio/host/dsp_filter.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

CString withoutExtension(const CString& path)
{
    const int dot = path.ReverseFind('.');
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return dot > slash ? path.Left(dot) : path;
}

}  // namespace

void CAudioEngine::processIntoWaveFile()
{
    CDSPFilter* pModule = getCurrentModule();
    if (!pModule) {
        AfxMessageBox("You must load a filter first.");
        return;
    }
    // Without an audio file the transport stays idle, never stopped: the
    // missing file is what keeps the command from running, so it is told first.
    if (m_strAudioFile.IsEmpty()) {
        AfxMessageBox(kNoAudioFileText);
        return;
    }
    if (getTransportMode() != kStopped) {
        AfxMessageBox("You must stop playback or sound input sampling for this offline processing.");
        return;
    }
    if (!PathFileExists(m_strAudioFile)) {
        AfxMessageBox(CString("Could not find the file: ") + m_strAudioFile);
        return;
    }
    // The module's name is one part of a file name: "HP/LPFilter" must not
    // name a folder.
    CString path = withoutExtension(m_strAudioFile) + "." + fileBaseNameOf(pModule->m_sFilterName) + ".wav";
    if (!m_pHost->choosePath(path))
        return;
    if (path.Find(".wav") < 0) {
        AfxMessageBox("You may only export .wav files. Check file name.");
        return;
    }
    if (PathFileExists(path)) {
        const CString question = CString("The file ") + path +
                                 " already exists. This operation will overwrite it.\n\nAre you sure you want to "
                                 "process into this file?";
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    if (processWaveFile(m_strAudioFile, path))
        AfxMessageBox("Successfully processed wave file.");
}

bool CAudioEngine::processWaveFile(const CString& sInput, const CString& sOutput)
{
    CDSPFilter* pModule = getCurrentModule();
    if (!pModule) {
        AfxMessageBox("You must load a filter first.");
        return false;
    }
    SF_INFO info{};
    SNDFILE* pIn = sf_open(sInput.GetString(), SFM_READ, &info);
    if (!pIn) {
        AfxMessageBox("Error opening wave file for reading.");
        return false;
    }
    if (info.channels < 1 || info.channels > 2) {
        CString text;
        text.Format("Velkari currently supports MONO and STEREO files only. This is a %d channel file. Can not "
                    "continue.",
                    info.channels);
        sf_close(pIn);
        AfxMessageBox(text);
        return false;
    }
    // Written beside the target and renamed over it when every write has succeeded.
    const CString temporary = temporaryFileName(sOutput);
    SF_INFO outInfo = info;
    outInfo.frames = 0;
    SNDFILE* pOut = sf_open(temporary.GetString(), SFM_WRITE, &outInfo);
    if (!pOut) {
        sf_close(pIn);
        AfxMessageBox("Error opening wave file for writing.");
        return false;
    }
    // Samples beyond +-1.0 are clipped, not wrapped, in integer formats.
    sf_command(pOut, SFC_SET_CLIPPING, nullptr, SF_TRUE);

    std::vector<float> input(kMaxBlockSamples), output(kMaxBlockSamples);
    bool failed = false;
    bool faulted = false;  // the module's plug-in threw: it is reported instead
    std::size_t nSilenced = 0;  // NaN and infinite samples written as silence
    {
        CGateClosure closure(gate(), m_dwGateBound);
        failed = !closure.quiet();
        if (!failed) {
            allocateCommonBuffers();
            giveModuleFormat(pModule, info.channels, info.samplerate, 16, true);
            pModule->prepareForPlay();
            const sf_count_t total = info.frames * info.channels;
            for (sf_count_t requested = 0; requested < total && !failed; requested += kMaxBlockSamples) {
                const sf_count_t got = sf_read_float(pIn, input.data(), kMaxBlockSamples);
                if (got < 0 || (got < kMaxBlockSamples && requested + got < total && sf_error(pIn) != SF_ERR_NO_ERROR)) {
                    failed = true;
                    break;
                }
                if (got == 0)
                    break;
                processOfflineBlock(input.data(), output.data(), static_cast<int>(got), info);
                if (pModule->isPlugInFaulted()) {
                    failed = faulted = true;
                    break;
                }
                nSilenced += silenceNonFiniteSamples(output.data(), static_cast<std::size_t>(got));
                if (sf_write_float(pOut, output.data(), got) != got)
                    failed = true;
            }
        }
    }
    sf_close(pIn);
    if (sf_close(pOut) != 0)
        failed = true;
    if (nSilenced > 0)
        status(CString("Process into WAV file: ") + CString(std::to_string(nSilenced)) +
               " samples were not numbers (NaN) or infinite and were written as silence.");
    if (!failed && std::rename(temporary.GetString(), sOutput.GetString()) != 0)
        failed = true;
    if (faulted) {
        std::remove(temporary.GetString());
        reportPlugInFault(pModule);
        return false;
    }
    if (failed) {
        std::remove(temporary.GetString());
        AfxMessageBox(CString("Error writing wave file ") + sOutput + ": the processed file was not written.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

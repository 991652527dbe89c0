// Recorder: records a sound device's input into a WAV file, and prepares the
// sound system's mixer for recording from a chosen source: full record and
// wave-out volume, the source selected as the recording line, the monitoring
// mutes set, and the speakers' master mute switchable.
//
// The mixer is the platform's mixer kit (platform/kits/mixer). Where the
// system has no mixer (Linux), every mixer operation fails and
// prepareRecording says once that the mixer is not available; recording
// itself needs no mixer. Recording runs on PortAudio: the stream's callback
// hands the input to a CSoundFileRecorder, whose thread writes the file.
#pragma once

#include "audio/engine/sound_file_recorder.h"
#include "platform/cstring.h"
#include "platform/kits/mixer/mixer.h"

#include <portaudio.h>

#include <cstdint>

class Recorder {
public:
    // hCallbackWnd: the window the mixer reports its changes to (the main
    // window); NULL for none.
    explicit Recorder(HWND hCallbackWnd = nullptr);
    virtual ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // ---- the mixer ----
    // True when already open, and when the system has no mixer (nothing is
    // opened then); false when opening it or reading its capabilities fails.
    bool openMixer();
    // True when it was not open.
    bool closeMixer();
    bool isMixerOpen() const { return m_hMixer != nullptr; }
    // Whether the system has a mixer at all.
    static bool isMixerAvailable();

    // The speakers line's mute control: found (its name and id remembered),
    // read, set.
    bool findMasterMute();
    bool getMasterMute(int& nMuted);
    bool setMasterMute(bool bMute);
    // Opens the mixer when needed, finds the master mute and sets it.
    bool muteMaster(bool bMute);
    bool unmuteMaster();

    // The wave-in line's source selector (its MIXER control, else its MUX):
    // the index of the source whose line has the component type (its name
    // into sName); otherwise, unless bExactOnly, the index of the source
    // named sName; -1 when none (or no mixer, line, control or sources).
    int findRecordSource(DWORD dwComponentType, CString& sName, bool bExactOnly);
    int findRecordSourceByName(const CString& sName);
    // Sets source nIndex of the selector; a MUX selects one source only.
    bool selectRecordSource(UINT nIndex, bool bValue);

    // Lists the output devices to the debugger output, then sets the mixer
    // for recording from a source of that component type. Each step that
    // fails shows its message when bShowErrors; on a system without a mixer
    // one message says so instead. Always true.
    bool prepareRecording(DWORD dwSourceType, bool bShowErrors);

    // ---- recording ----
    // Records the input of a PortAudio device (-1: the default input) into
    // a WAV file at path: that many channels (at most the device's) at that
    // rate (0: the device's own). False, with the reason in lastError() and
    // shown when bShowErrors, when the file or the stream cannot be made.
    bool startRecording(const CString& path, int nDevice, int nChannels, double dSampleRate, bool bShowErrors);
    // Stops the stream and puts the file in place; false (reason as above)
    // when the file could not be written whole.
    bool stopRecording(bool bShowErrors);
    bool isRecording() const { return m_pStream != nullptr; }
    std::uint64_t framesRecorded() const { return m_Writer.framesWritten(); }
    std::uint64_t framesDropped() const { return m_Writer.framesDropped(); }
    const CString& lastError() const { return m_sLastError; }

    // What the mixer steps of prepareRecording and the missing mixer say.
    static constexpr const char* kRecordVolumeFailed = "Failed to set record volume. Error QUOV 0000.";
    static constexpr const char* kInputMuteFailed = "Failed to set input mute. Error QUOV 0001.";
    static constexpr const char* kWaveVolumeFailed = "Failed to set record volume. Error QUOV 0002.";
    static constexpr const char* kWaveUnmuteFailed = "Failed to Un mute the WAVE input mute. Error QUOV 0003.";
    static constexpr const char* kSelectSourceFailed = "Failed to select record channel. Error QUOV 0004.";
    static constexpr const char* kMixerNotAvailable =
        "The recording mixer is not available on this system, so Velkari can not select the recording source or "
        "set the recording volume and the monitoring mutes. Choose the recording source and its level in the "
        "system's sound settings; recording itself does not need the mixer.";

private:
    // The wave-in source selector and its list of sources; false when any
    // part is missing.
    bool readSourceList(MIXERCONTROLDETAILS_LISTTEXT* pItems, DWORD nMaxItems, DWORD* pCount);
    HMIXEROBJ mixerObject() const { return reinterpret_cast<HMIXEROBJ>(m_hMixer); }
    bool fail(const CString& text, bool bShowErrors);
    void closeStream();
    static int streamCallback(const void* input, void* output, unsigned long frames,
                              const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags statusFlags,
                              void* userData);

    HWND m_hCallbackWnd = nullptr;
    UINT m_uMixerCount = 0;
    HMIXER m_hMixer = nullptr;
    MIXERCAPS m_MixerCaps;
    CString m_sLineName;
    CString m_sControlName;
    DWORD m_dwControlType = 0;
    DWORD m_dwControlID = 0;
    DWORD m_dwItemCount = 0;
    CString m_sMasterMuteName;
    DWORD m_dwMasterMuteID = 0;

    PaStream* m_pStream = nullptr;
    bool m_bPortAudioInitialised = false;
    CSoundFileRecorder m_Writer;
    CString m_sLastError;
};

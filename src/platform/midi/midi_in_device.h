// CMIDIInDevice: one MIDI input device, opened by its device id, that hands
// what arrives to a CMIDIReceiver on the driver's thread while it receives.
// Devices are the MIDI sources of the chosen MIDI system (ALSA sequencer
// ports, or JACK MIDI ports where a JACK server runs), numbered 0 … n-1 in
// the order the system lists them.
//
// Operations that fail return false and leave a text in GetErrorText(); a
// device that failed to open stays closed. Close() returns only when no
// receiver call is running any more, so a receiver may go away after it.
#pragma once

#include "platform/cstring.h"
#include "platform/midi/midi_receiver.h"
#include "platform/types.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

class RtMidiIn;

// The MIDI system the devices come from.
enum class MIDISystem {
    Default,  // the sound library's default; when that cannot be opened, the first that can
    ALSA,     // the ALSA sequencer
    JACK,     // JACK MIDI (needs a running JACK server)
};

// What a device says about itself.
struct CMIDIInDevCaps {
    UINT uDeviceId = 0;
    CString sProductName;
};

class CMIDIInDevice {
public:
    CMIDIInDevice();
    explicit CMIDIInDevice(CMIDIReceiver& receiver);
    ~CMIDIInDevice();
    CMIDIInDevice(const CMIDIInDevice&) = delete;
    CMIDIInDevice& operator=(const CMIDIInDevice&) = delete;

    // The MIDI system of all devices opened from now on. Until set, it is the
    // one the environment variable VELKARI_MIDI_SYSTEM names ("alsa" or
    // "jack"), else Default.
    static void setSystem(MIDISystem system);
    static MIDISystem system();
    // The system a name stands for ("alsa", "jack", any case); Default for
    // null and every other name.
    static MIDISystem systemNamed(const char* name);

    // Number of input devices; 0 when there is no MIDI system (the reason
    // then is in lastScanError()).
    static UINT GetNumDevs();
    // The capabilities of device nDeviceId; false when there is no such device.
    static bool GetDevCaps(UINT nDeviceId, CMIDIInDevCaps& caps);
    // Probe: opens the device and closes it again.
    static bool CanOpen(UINT nDeviceId);
    // Why the last GetNumDevs or GetDevCaps found no MIDI system ("" when it did).
    static CString lastScanError();

    // Opens device nDeviceId (closing the one open before); false with an
    // error text when it cannot be opened.
    bool Open(UINT nDeviceId);
    // Stops receiving and closes the device; nothing when none is open.
    void Close();
    // Receiving starts the time stamps at 0; false when no device is open.
    bool StartRecording();
    void StopRecording();

    bool IsOpen() const { return m_pIn != nullptr; }
    bool IsRecording() const { return m_bRecording.load(std::memory_order_acquire); }
    // The id of the open device, -1 when none is open.
    int GetDevID() const { return m_nDevId; }
    // The receiver may be changed at any time; null drops what arrives.
    void SetReceiver(CMIDIReceiver* pReceiver) { m_pReceiver.store(pReceiver, std::memory_order_release); }
    CMIDIReceiver* GetReceiver() const { return m_pReceiver.load(std::memory_order_acquire); }
    // The MIDI system of the open device.
    MIDISystem openSystem() const { return m_openSystem; }

    const CString& GetErrorText() const { return m_sError; }

private:
    struct Callbacks;
    bool fail(const CString& text);

    std::unique_ptr<RtMidiIn> m_pIn;
    int m_nDevId = -1;
    MIDISystem m_openSystem = MIDISystem::Default;
    std::atomic<CMIDIReceiver*> m_pReceiver{nullptr};
    std::atomic<bool> m_bRecording{false};
    std::atomic<std::chrono::steady_clock::rep> m_startTicks{0};
    CString m_sError;
    // Errors the sound library reports while a device opens (its own thread
    // may report too, hence the lock).
    std::mutex m_errorLock;
    std::string m_sDriverError;
};

#include "platform/midi/midi_in_device.h"

#include "platform/jack/jack_probe.h"
#include "platform/midi/short_msg.h"
#include "platform/sound_client.h"

#include <rtmidi/RtMidi.h>

#include <cstdlib>
#include <strings.h>
#include <vector>

namespace {

constexpr const char* kPortName = "Velkari MIDI In";

std::atomic<int> g_nSystem{-1};  // -1: not chosen yet
std::mutex g_scanLock;
std::string g_sScanError;

RtMidi::Api apiOf(MIDISystem system)
{
    switch (system) {
    case MIDISystem::ALSA:
        return RtMidi::LINUX_ALSA;
    case MIDISystem::JACK:
        return RtMidi::UNIX_JACK;
    default:
        return RtMidi::UNSPECIFIED;
    }
}

MIDISystem systemOf(RtMidi::Api api)
{
    return api == RtMidi::UNIX_JACK ? MIDISystem::JACK : api == RtMidi::LINUX_ALSA ? MIDISystem::ALSA : MIDISystem::Default;
}

// Quietly collects what the sound library reports while an input is in use.
void collectError(RtMidiError::Type, const std::string& text, void* pUser)
{
    if (pUser)
        *static_cast<std::string*>(pUser) = text;
}

// An input of the system; for Default the library's own choice, and when
// that cannot be opened the first of the other systems that can. Null with
// the reasons in error when none can be opened.
std::unique_ptr<RtMidiIn> createInput(MIDISystem system, std::string& error)
{
    std::vector<RtMidi::Api> apis{apiOf(system)};
    if (system == MIDISystem::Default) {
        std::vector<RtMidi::Api> compiled;
        RtMidi::getCompiledApi(compiled);
        apis.insert(apis.end(), compiled.begin(), compiled.end());
    }
    error.clear();
    for (RtMidi::Api api : apis) {
        try {
            auto in = std::make_unique<RtMidiIn>(api, midiClientName());
            return in;
        } catch (const RtMidiError& e) {
            if (!error.empty())
                error += "; ";
            error += e.getMessage();
        } catch (const std::exception& e) {
            if (!error.empty())
                error += "; ";
            error += e.what();
        }
    }
    if (error.empty())
        error = "no MIDI system was built in";
    return nullptr;
}

// An input for listing the devices; the reason is kept when there is none.
std::unique_ptr<RtMidiIn> createScanInput()
{
    std::string error;
    auto in = createInput(CMIDIInDevice::system(), error);
    std::lock_guard lock(g_scanLock);
    g_sScanError = in ? std::string() : error;
    return in;
}

// Keeps an input for the rest of the process, never deleting it.
void keepForGood(std::unique_ptr<RtMidiIn> in)
{
    static std::mutex lock;
    static auto* kept = new std::vector<std::unique_ptr<RtMidiIn>>;
    std::lock_guard guard(lock);
    kept->push_back(std::move(in));
}

}  // namespace

// The sound library's callbacks, on its thread.
struct CMIDIInDevice::Callbacks {
    static void onMessage(double, std::vector<unsigned char>* pMessage, void* pUser)
    {
        auto* self = static_cast<CMIDIInDevice*>(pUser);
        if (!self || !pMessage || pMessage->empty() || !self->m_bRecording.load(std::memory_order_acquire))
            return;
        CMIDIReceiver* receiver = self->m_pReceiver.load(std::memory_order_acquire);
        if (!receiver)
            return;
        const auto elapsed = std::chrono::steady_clock::now().time_since_epoch().count() -
                             self->m_startTicks.load(std::memory_order_acquire);
        const DWORD dwTime = static_cast<DWORD>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::duration(elapsed))
                .count());
        const BYTE* pData = pMessage->data();
        const size_t nLength = pMessage->size();
        if (pData[0] == 0xF0) {
            if (nLength >= 2 && pData[nLength - 1] == 0xF7)
                receiver->onMIDILongMessage(pData, static_cast<DWORD>(nLength), dwTime);
            else
                receiver->onMIDILongError(pData, static_cast<DWORD>(nLength), dwTime);
            return;
        }
        if (CShortMsg::isShortMessage(pData, nLength))
            receiver->onMIDIShortMessage(CShortMsg::packBytes(pData, nLength), dwTime);
        else
            receiver->onMIDIError(CShortMsg::packBytes(pData, nLength), dwTime);
    }

    static void onError(RtMidiError::Type, const std::string& text, void* pUser)
    {
        auto* self = static_cast<CMIDIInDevice*>(pUser);
        std::lock_guard lock(self->m_errorLock);
        self->m_sDriverError = text;
    }
};

CMIDIInDevice::CMIDIInDevice() = default;

CMIDIInDevice::CMIDIInDevice(CMIDIReceiver& receiver) { SetReceiver(&receiver); }

CMIDIInDevice::~CMIDIInDevice() { Close(); }

void CMIDIInDevice::setSystem(MIDISystem system) { g_nSystem.store(static_cast<int>(system)); }

MIDISystem CMIDIInDevice::system()
{
    const int n = g_nSystem.load();
    return n < 0 ? systemNamed(std::getenv("VELKARI_MIDI_SYSTEM")) : static_cast<MIDISystem>(n);
}

MIDISystem CMIDIInDevice::systemNamed(const char* name)
{
    if (name && strcasecmp(name, "jack") == 0)
        return MIDISystem::JACK;
    if (name && strcasecmp(name, "alsa") == 0)
        return MIDISystem::ALSA;
    return MIDISystem::Default;
}

UINT CMIDIInDevice::GetNumDevs()
{
    auto in = createScanInput();
    if (!in)
        return 0;
    std::string ignored;
    in->setErrorCallback(&collectError, &ignored);
    return in->getPortCount();
}

bool CMIDIInDevice::GetDevCaps(UINT nDeviceId, CMIDIInDevCaps& caps)
{
    auto in = createScanInput();
    if (!in)
        return false;
    std::string error;
    in->setErrorCallback(&collectError, &error);
    if (nDeviceId >= in->getPortCount())
        return false;
    const std::string name = in->getPortName(nDeviceId);
    if (name.empty())
        return false;
    caps.uDeviceId = nDeviceId;
    caps.sProductName = CString(name.c_str());
    return true;
}

bool CMIDIInDevice::CanOpen(UINT nDeviceId)
{
    CMIDIInDevice probe;
    const bool bOpened = probe.Open(nDeviceId);
    probe.Close();
    return bOpened;
}

CString CMIDIInDevice::lastScanError()
{
    std::lock_guard lock(g_scanLock);
    return CString(g_sScanError.c_str());
}

bool CMIDIInDevice::fail(const CString& text)
{
    m_pIn.reset();
    m_nDevId = -1;
    m_sError = text;
    return false;
}

bool CMIDIInDevice::Open(UINT nDeviceId)
{
    Close();
    m_sError.Empty();
    std::string error;
    std::unique_ptr<RtMidiIn> in = createInput(system(), error);
    CString what;
    what.Format("MIDI input device %u could not be opened: ", nDeviceId);
    if (!in)
        return fail(what + CString(error.c_str()));
    {
        std::lock_guard lock(m_errorLock);
        m_sDriverError.clear();
    }
    try {
        in->setErrorCallback(&Callbacks::onError, this);
        const UINT nCount = in->getPortCount();
        if (nDeviceId >= nCount) {
            CString text;
            text.Format("there is no such device (%u MIDI input device%s found).", nCount, nCount == 1 ? "" : "s");
            return fail(what + text);
        }
        // Everything arrives, as from a hardware port: system exclusive,
        // timing clock and active sensing included.
        in->ignoreTypes(false, false, false);
        in->setCallback(&Callbacks::onMessage, this);
        in->openPort(nDeviceId, kPortName);
    } catch (const RtMidiError& e) {
        return fail(what + CString(e.getMessage().c_str()));
    }
    if (!in->isPortOpen()) {
        std::lock_guard lock(m_errorLock);
        return fail(what + CString(m_sDriverError.empty() ? "the MIDI system refused it." : m_sDriverError.c_str()));
    }
    m_openSystem = systemOf(in->getCurrentApi());
    m_pIn = std::move(in);
    m_nDevId = static_cast<int>(nDeviceId);
    return true;
}

void CMIDIInDevice::Close()
{
    StopRecording();
    if (m_pIn && m_openSystem == MIDISystem::JACK && !jackPortOfClientServed(midiClientName(), kPortName)) {
        // The JACK server no longer serves the input (it was killed, or it
        // crashed): closing its client through the JACK library would
        // crash the program. The input is left, its callback taken away;
        // with no server its client never runs again.
        m_pIn->cancelCallback();
        keepForGood(std::move(m_pIn));
    }
    // Deleting the input ends the library's thread (or its JACK client), so
    // no callback runs once this returns.
    m_pIn.reset();
    m_nDevId = -1;
}

bool CMIDIInDevice::StartRecording()
{
    if (!m_pIn) {
        m_sError = "MIDI input cannot start: no device is open.";
        return false;
    }
    m_startTicks.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_release);
    m_bRecording.store(true, std::memory_order_release);
    return true;
}

void CMIDIInDevice::StopRecording() { m_bRecording.store(false, std::memory_order_release); }

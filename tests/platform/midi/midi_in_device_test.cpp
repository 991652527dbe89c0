// MIDI input devices on a private JACK server: an RtMidi output port of the
// test is the device; what it sends must reach the receiver packed, with
// time stamps, and nothing may reach it once the device is closed.
#include "platform/midi/midi_in_device.h"
#include "platform/midi/short_msg.h"
#include "platform/sound_client.h"

#include "jack_server.h"

#include <rtmidi/RtMidi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {
namespace {

// What the receiver got, in order; kind 'S' short, 'L' long, 'E' error.
struct Received {
    char kind;
    DWORD dwMessage;
    std::vector<BYTE> bytes;
    DWORD dwTime;
    std::thread::id thread;
};

class RecordingReceiver : public CMIDIReceiver {
public:
    void onMIDIShortMessage(DWORD dwMessage, DWORD dwTimeStamp) override { add({'S', dwMessage, {}, dwTimeStamp, {}}); }
    void onMIDILongMessage(const BYTE* pData, DWORD dwLength, DWORD dwTimeStamp) override
    {
        add({'L', 0, std::vector<BYTE>(pData, pData + dwLength), dwTimeStamp, {}});
    }
    void onMIDIError(DWORD dwMessage, DWORD dwTimeStamp) override { add({'E', dwMessage, {}, dwTimeStamp, {}}); }
    void onMIDILongError(const BYTE* pData, DWORD dwLength, DWORD dwTimeStamp) override
    {
        add({'l', 0, std::vector<BYTE>(pData, pData + dwLength), dwTimeStamp, {}});
    }
    std::vector<Received> taken()
    {
        std::lock_guard lock(m_lock);
        return m_received;
    }
    size_t count()
    {
        std::lock_guard lock(m_lock);
        return m_received.size();
    }
    void clear()
    {
        std::lock_guard lock(m_lock);
        m_received.clear();
    }

private:
    void add(Received r)
    {
        r.thread = std::this_thread::get_id();
        std::lock_guard lock(m_lock);
        m_received.push_back(std::move(r));
    }
    std::mutex m_lock;
    std::vector<Received> m_received;
};

bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The id of the input device whose name holds the text, -1 when none does.
int findDevice(const std::string& text)
{
    const UINT n = CMIDIInDevice::GetNumDevs();
    for (UINT id = 0; id < n; ++id) {
        CMIDIInDevCaps caps;
        if (CMIDIInDevice::GetDevCaps(id, caps) && std::string(caps.sProductName.GetString()).find(text) != std::string::npos)
            return static_cast<int>(id);
    }
    return -1;
}

class MIDIInDeviceTest : public JackAudioTest {
protected:
    void SetUp() override
    {
        JackAudioTest::SetUp();
        if (HasFatalFailure())
            return;
        CMIDIInDevice::setSystem(MIDISystem::JACK);
        m_out = &m_jack.keepUntilStopped(std::make_unique<RtMidiOut>(
            RtMidi::UNIX_JACK, uniqueClientName("VelkariMIDITest")));
        m_out->openVirtualPort("keys");
    }
    void send(std::vector<unsigned char> bytes) { m_out->sendMessage(&bytes); }

    // Opens the test's port and starts receiving; returns once the connection
    // carries messages (active-sensing probes, then cleared).
    void openKeys(CMIDIInDevice& device, RecordingReceiver& receiver)
    {
        const int id = findDevice("keys");
        ASSERT_GE(id, 0) << "the test's output port is not listed";
        ASSERT_TRUE(device.Open(static_cast<UINT>(id))) << device.GetErrorText().GetString();
        device.SetReceiver(&receiver);
        ASSERT_TRUE(device.StartRecording());
        ASSERT_TRUE(waitFor([&] {
            send({0xFE});
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return receiver.count() > 0;
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        receiver.clear();
    }

    RtMidiOut* m_out = nullptr;
};

TEST_F(MIDIInDeviceTest, MessagesArrivePackedWithTimeStampsOnTheDriversThread)
{
    RecordingReceiver receiver;
    CMIDIInDevice device;
    ASSERT_NO_FATAL_FAILURE(openKeys(device, receiver));
    EXPECT_TRUE(device.IsOpen());
    EXPECT_TRUE(device.IsRecording());
    EXPECT_EQ(device.openSystem(), MIDISystem::JACK);
    // The input port is the program's, under its MIDI client name.
    bool bListed = false;
    for (unsigned i = 0; i < m_out->getPortCount(); ++i)
        bListed = bListed || m_out->getPortName(i) == midiClientName() + ":Velkari MIDI In";
    EXPECT_TRUE(bListed) << midiClientName();

    send({0x90, 60, 100});
    send({0xB3, 123, 0});
    send({0xE0, 0, 64});
    send({0xC0, 5});
    send({0xF8});
    send({0xF0, 0x7D, 0x01, 0x02, 0xF7});
    send({0x90, 60});  // one data byte short
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    send({0x80, 60, 0});
    ASSERT_TRUE(waitFor([&] { return receiver.count() >= 8; })) << receiver.count();

    const std::vector<Received> got = receiver.taken();
    ASSERT_EQ(got.size(), 8u);
    const struct {
        char kind;
        DWORD dwMessage;
    } expected[] = {{'S', 0x643C90}, {'S', 0x007BB3}, {'S', 0x4000E0}, {'S', 0x05C0},
                    {'S', 0xF8},     {'L', 0},        {'E', 0x3C90},   {'S', 0x3C80}};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << i;
        EXPECT_EQ(got[i].dwMessage, expected[i].dwMessage) << i;
        EXPECT_NE(got[i].thread, std::this_thread::get_id()) << i;
        if (i > 0) {
            EXPECT_GE(got[i].dwTime, got[i - 1].dwTime) << i;
        }
    }
    EXPECT_EQ(got[5].bytes, (std::vector<BYTE>{0xF0, 0x7D, 0x01, 0x02, 0xF7}));
    // The last one was sent at least 300 ms after receiving started.
    EXPECT_GE(got[7].dwTime, 300u);
}

TEST_F(MIDIInDeviceTest, DevicesAreCountedAndNamedAndABadIdLeavesTheDeviceClosed)
{
    RtMidiOut& second = m_jack.keepUntilStopped(std::make_unique<RtMidiOut>(
            RtMidi::UNIX_JACK, uniqueClientName("VelkariMIDITest2")));
    second.openVirtualPort("pads");
    const UINT n = CMIDIInDevice::GetNumDevs();
    EXPECT_GE(n, 2u);
    const int keys = findDevice("keys");
    const int pads = findDevice("pads");
    EXPECT_GE(keys, 0);
    EXPECT_GE(pads, 0);
    EXPECT_NE(keys, pads);
    EXPECT_TRUE(CMIDIInDevice::CanOpen(static_cast<UINT>(pads)));
    CMIDIInDevCaps caps;
    EXPECT_FALSE(CMIDIInDevice::GetDevCaps(n + 3, caps));

    RecordingReceiver receiver;
    CMIDIInDevice device(receiver);
    EXPECT_FALSE(device.Open(n + 3));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.GetDevID(), -1);
    EXPECT_NE(device.GetErrorText().Find("no such device"), -1) << device.GetErrorText().GetString();
    EXPECT_FALSE(device.StartRecording());
    EXPECT_FALSE(device.IsRecording());
    EXPECT_FALSE(device.GetErrorText().IsEmpty());

    // A good id after a bad one opens.
    ASSERT_TRUE(device.Open(static_cast<UINT>(keys))) << device.GetErrorText().GetString();
    EXPECT_EQ(device.GetDevID(), keys);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.GetDevID(), -1);
}

TEST_F(MIDIInDeviceTest, NothingArrivesBeforeStartAfterStopOrAfterClose)
{
    RecordingReceiver receiver;
    CMIDIInDevice device;
    ASSERT_NO_FATAL_FAILURE(openKeys(device, receiver));

    device.StopRecording();
    EXPECT_TRUE(device.IsOpen());
    send({0x90, 61, 1});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(receiver.count(), 0u);

    // A stream of notes from another thread while the device closes.
    ASSERT_TRUE(device.StartRecording());
    std::atomic<bool> bStop{false};
    std::thread sender([&] {
        while (!bStop) {
            send({0x90, 62, 2});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(waitFor([&] { return receiver.count() > 5; }));
    device.Close();
    const size_t nAtClose = receiver.count();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    bStop = true;
    sender.join();
    EXPECT_EQ(receiver.count(), nAtClose);
    EXPECT_FALSE(device.IsRecording());
}

// The JACK server is killed (or crashes) while a device is open: closing
// the device costs no crash, two devices open at once included (JACK gives
// the second client another name), and opening again fails with a reason.
// A device closed while the server runs is closed for real: its port goes.
TEST_F(MIDIInDeviceTest, ADeviceWhoseServerWasKilledClosesWithoutACrash)
{
    RecordingReceiver receiver;
    CMIDIInDevice first;
    ASSERT_NO_FATAL_FAILURE(openKeys(first, receiver));
    const int keys = first.GetDevID();
    CMIDIInDevice second;
    ASSERT_TRUE(second.Open(static_cast<UINT>(keys))) << second.GetErrorText().GetString();
    CMIDIInDevice closedEarly;
    ASSERT_TRUE(closedEarly.Open(static_cast<UINT>(keys))) << closedEarly.GetErrorText().GetString();
    const auto inputPorts = [&] {
        int n = 0;
        for (unsigned i = 0; i < m_out->getPortCount(); ++i)
            n += m_out->getPortName(i).find(":Velkari MIDI In") != std::string::npos;
        return n;
    };
    EXPECT_EQ(inputPorts(), 3);
    closedEarly.Close();
    EXPECT_TRUE(waitFor([&] { return inputPorts() == 2; })) << inputPorts();

    m_jack.crash();
    // The user looks at the devices again (the scan finds none), then
    // closes.
    EXPECT_EQ(CMIDIInDevice::GetNumDevs(), 0u);
    second.Close();
    first.Close();
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(first.Open(static_cast<UINT>(keys)));
    EXPECT_FALSE(first.GetErrorText().IsEmpty());
}

// No JACK server and the JACK system chosen: no devices, and opening fails
// with a reason.
TEST(MIDIInDeviceNoSystemTest, WithoutAMIDISystemThereAreNoDevicesAndOpeningFails)
{
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_DEFAULT_SERVER", "velkari-test-no-midi-server", 1);
    CMIDIInDevice::setSystem(MIDISystem::JACK);
    EXPECT_EQ(CMIDIInDevice::GetNumDevs(), 0u);
    CMIDIInDevice device;
    EXPECT_FALSE(device.Open(0));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.GetErrorText().IsEmpty());
    EXPECT_FALSE(CMIDIInDevice::CanOpen(0));
}

TEST(MIDIInDeviceNoSystemTest, TheEnvironmentNamesTheSystem)
{
    struct Case {
        const char* value;
        MIDISystem system;
    };
    for (const Case& c : {Case{"jack", MIDISystem::JACK}, Case{"ALSA", MIDISystem::ALSA}, Case{"", MIDISystem::Default},
                          Case{"coreaudio", MIDISystem::Default}, Case{nullptr, MIDISystem::Default}})
        EXPECT_EQ(CMIDIInDevice::systemNamed(c.value), c.system) << (c.value ? c.value : "(unset)");
}

}  // namespace
}  // namespace velkari::test

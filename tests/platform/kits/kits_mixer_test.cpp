// The mixer kit on a system without a mixer: no mixer to count, every call
// answers "not available" and leaves its outputs empty, and a line control
// finds nothing and does nothing.
#include "platform/kits/mixer/mixer.h"
#include "platform/kits/mixer/mixer_line_control.h"

#include <gtest/gtest.h>

namespace {

TEST(MixerKit, EveryMixerCallAnswersNotAvailable)
{
    EXPECT_EQ(mixerGetNumDevs(), 0u);

    HMIXER mixer = reinterpret_cast<HMIXER>(0x1234);
    EXPECT_EQ(mixerOpen(&mixer, 0, 0, 0, CALLBACK_WINDOW), MMSYSERR_NODRIVER);
    EXPECT_EQ(mixer, nullptr) << "no handle to close";
    MIXERCAPS caps;
    caps.cDestinations = 9;
    EXPECT_EQ(mixerGetDevCaps(0, &caps, sizeof(caps)), MMSYSERR_NODRIVER);
    EXPECT_EQ(caps.cDestinations, 0u);
    EXPECT_EQ(caps.szPname[0], '\0');

    MIXERLINE line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
    EXPECT_EQ(mixerGetLineInfo(nullptr, &line, MIXER_GETLINEINFOF_COMPONENTTYPE), MMSYSERR_NODRIVER);
    MIXERCONTROL control;
    MIXERLINECONTROLS controls;
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MUX;
    controls.cControls = 1;
    controls.pamxctrl = &control;
    EXPECT_EQ(mixerGetLineControls(nullptr, &controls, MIXER_GETLINECONTROLSF_ONEBYTYPE), MMSYSERR_NODRIVER);
    MIXERCONTROLDETAILS_BOOLEAN value;
    MIXERCONTROLDETAILS details;
    details.cChannels = 1;
    details.cbDetails = sizeof(value);
    details.paDetails = &value;
    EXPECT_EQ(mixerGetControlDetails(nullptr, &details, MIXER_GETCONTROLDETAILSF_VALUE), MMSYSERR_NODRIVER);
    EXPECT_EQ(mixerSetControlDetails(nullptr, &details, MIXER_SETCONTROLDETAILSF_VALUE), MMSYSERR_NODRIVER);
    EXPECT_EQ(mixerClose(nullptr), MMSYSERR_NODRIVER);

    EXPECT_EQ(mixerResultText(MMSYSERR_NODRIVER), "not available");
    EXPECT_EQ(mixerResultText(MMSYSERR_NOERROR), "no error");
    EXPECT_EQ(mixerResultText(MIXERR_INVALLINE), "no such mixer line");
    EXPECT_EQ(mixerResultText(12345), "mixer error");
}

TEST(MixerKit, ALineControlFindsNothingAndSaysWhy)
{
    struct Case {
        DWORD destination, source, control;
    };
    const Case cases[] = {
        {MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_VOLUME},
        {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_MUTE},
        {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, 0, MIXERCONTROL_CONTROLTYPE_MUTE},
    };
    for (const Case& c : cases) {
        CMixerLineControl control(c.destination, c.source, c.control);
        EXPECT_FALSE(control.isFound());
        EXPECT_EQ(control.result(), MMSYSERR_NODRIVER);
        EXPECT_EQ(mixerResultText(control.result()), "not available");
        EXPECT_FALSE(control.setValue(0xFFFF));
        EXPECT_FALSE(control.mute());
        EXPECT_FALSE(control.unmute());
        EXPECT_TRUE(control.lineName().IsEmpty());
        EXPECT_TRUE(control.controlName().IsEmpty());
    }
}

}  // namespace

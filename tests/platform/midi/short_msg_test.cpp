// Short MIDI messages: packing, splitting and which byte runs form one.
#include "platform/midi/short_msg.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ShortMsgTest, PacksStatusAndDataBytesAndSplitsThemBack)
{
    const CShortMsg note(0x93, 60, 100, 1234);
    EXPECT_EQ(note.GetMsg(), 0x643C93u);
    EXPECT_EQ(note.GetCommand(), 0x90);
    EXPECT_EQ(note.GetChannel(), 3);
    EXPECT_EQ(note.GetTimeStamp(), 1234u);

    const CShortMsg unpacked(0x7F00E5u);
    EXPECT_EQ(unpacked.GetStatus(), 0xE5);
    EXPECT_EQ(unpacked.GetCommand(), 0xE0);
    EXPECT_EQ(unpacked.GetChannel(), 5);
    EXPECT_EQ(unpacked.GetData1(), 0);
    EXPECT_EQ(unpacked.GetData2(), 0x7F);
    // Bits above the third byte are no part of the message.
    EXPECT_EQ(CShortMsg(0xFF7F00E5u).GetMsg(), 0x7F00E5u);
}

TEST(ShortMsgTest, TellsCompleteShortMessagesFromOtherByteRuns)
{
    struct Case {
        std::vector<BYTE> bytes;
        bool bShort;
    };
    const Case cases[] = {
        {{0x90, 60, 100}, true},   {{0x80, 60, 0}, true},    {{0xB3, 123, 0}, true},
        {{0xC0, 5}, true},         {{0xD2, 40}, true},       {{0xE0, 0, 64}, true},
        {{0xF8}, true},            {{0xFE}, true},           {{0xF2, 1, 2}, true},
        {{0xF1, 9}, true},         {{0x90, 60}, false},      {{0xC0, 5, 1}, false},
        {{0x3C, 0x40}, false},     {{0x90, 0x80, 1}, false}, {{0xF4}, false},
        {{0xF7}, false},           {{0xF0, 1, 0xF7}, false}, {{}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CShortMsg::isShortMessage(c.bytes.data(), c.bytes.size()), c.bShort)
            << std::hex << (c.bytes.empty() ? 0 : int(c.bytes[0])) << " length " << c.bytes.size();
    }
    const BYTE program[] = {0xC4, 7};
    EXPECT_EQ(CShortMsg::packBytes(program, 2), 0x07C4u);
}

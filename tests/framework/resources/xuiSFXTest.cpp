// Sound effects: samples from archive entries only, one playback at a time.
#include "audioResourceFixture.h"
#include "xuiSFX.h"

namespace vek {
namespace {

using audio::ChannelState;

class xuiSFXTest : public test::AudioResourceTest {};

TEST_F(xuiSFXTest, OnlyNonEmptyArchiveEntriesGiveASample) {
    struct Case { const wchar_t* path; bool loads; };
    for (Case c : {Case{L"click.wav", true}, Case{L"empty.wav", false}, Case{L"junk.wav", false},
                   Case{L"missing.wav", false}, Case{L"std:disk.wav", false}, Case{L"", false}}) {
        xuiSFX sfx;
        sfx.load(c.path);
        EXPECT_EQ(sfx.getSample() != 0, c.loads) << std::wstring(c.path).size();
        // Playing and stopping are allowed without a sample: play then leaves the channel at 0,
        // and stop has nothing to act on.
        sfx.play();
        EXPECT_EQ(sfx.getChannel() != 0, c.loads);
        sfx.stop();
    }
}

TEST_F(xuiSFXTest, PlayingTwiceRestartsTheOnePlayback) {
    xuiSFX sfx;
    sfx.load(L"click.wav");
    sfx.play();
    audio::Handle first = sfx.getChannel();
    EXPECT_EQ(state(first), ChannelState::Playing);
    sfx.play();
    EXPECT_NE(sfx.getChannel(), first);
    // Restarting gives a new handle and the engine forgets the old one, so a handle kept from
    // before the second play is of no use. After a plain stop the handle is still known, as
    // Stopped.
    EXPECT_EQ(state(first), ChannelState::Unknown);
    EXPECT_EQ(state(sfx.getChannel()), ChannelState::Playing);
    sfx.stop();
    EXPECT_EQ(state(sfx.getChannel()), ChannelState::Stopped);
}

TEST_F(xuiSFXTest, FreeingLeavesNoSampleAndLoadingAgainReplacesIt) {
    xuiSFX sfx;
    sfx.setLoop(1);
    sfx.load(L"click.wav");
    audio::Handle first = sfx.getSample();
    // Even the same path is loaded afresh: the old sample is freed and the handle changes.
    sfx.load(L"click.wav");
    EXPECT_NE(sfx.getSample(), first);
    EXPECT_EQ(audio::engine().sampleChannel(first), 0u) << "the first sample was freed";
    sfx.free();
    EXPECT_EQ(sfx.getSample(), 0u);
    // Free clears the sample handle, so this play has nothing to start and no channel appears.
    sfx.play();
    EXPECT_EQ(sfx.getChannel(), 0u);
}

}  // namespace
}  // namespace vek

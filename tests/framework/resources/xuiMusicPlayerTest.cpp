// The music player: the cross-fade timeline, dropped requests, and the ways it used to
// wedge (a pause then a request, a pause then a resume, tracks that cannot play).
#include <memory>

#include "audioResourceFixture.h"
#include "xuiAudioStream.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"

namespace vek {
namespace {

using audio::ChannelState;

// The fixture owns the tracks and their streams, while the player and the tracks keep plain
// pointers to them. Each test starts with A at index 0 and B at index 1, and moves time by hand
// with advance, so that fades end at exact points.
class xuiMusicPlayerTest : public test::AudioResourceTest {
protected:
    void SetUp() override {
        AudioResourceTest::SetUp();
        player = std::make_unique<xuiMusicPlayer>();
        player->setFadeOutTime(kFadeOut);
        player->setFadeInTime(kFadeIn);
        addTrack(L"A", L"a.wav");
        addTrack(L"B", L"b.wav");
    }
    void TearDown() override {
        // The player goes first because it points at the tracks, and the tracks go before the
        // streams they point at. The base class comes last, as players and streams use the audio
        // engine it sets up.
        player.reset();
        tracks.clear();
        streams.clear();
        AudioResourceTest::TearDown();
    }

    // path empty: a track without a stream.
    xuiMusicTrack* addTrack(const std::wstring& name, const std::wstring& path) {
        auto track = std::make_unique<xuiMusicTrack>();
        track->setName(name);
        if (!path.empty()) {
            streams.push_back(std::make_unique<xuiAudioStream>());
            streams.back()->open(path);
            track->setAudioStream(streams.back().get());
        }
        // The player gets the raw pointer before the owner is moved into the vector. Moving a
        // unique_ptr, or growing the vector later, leaves the track at the same address, so the
        // pointer stays good.
        player->addTrack(track.get());
        tracks.push_back(std::move(track));
        return tracks.back().get();
    }
    xuiMusicTrack* track(int i) { return tracks[static_cast<size_t>(i)].get(); }
    // Works only for a track with a stream; one added with an empty path has none to ask.
    audio::Handle handle(int i) { return track(i)->getAudioStream()->getHandle(); }

    // Plays A to the end of its fade-in.
    void startA() {
        player->play(L"A");
        // One fade-in is enough here since nothing was playing: there is no fade-out to wait for.
        advance(kFadeIn);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(player->getCurrentTrack(), track(0));
    }

    // Every transition settled, the player takes a request and plays it through.
    void expectPlayerTakesRequests(int wanted) {
        // One fade-out plus one fade-in outlasts a transition already under way, so the request
        // below cannot be dropped for coming too early.
        advance(kFadeOut + kFadeIn);
        player->play(track(wanted));
        advance(kFadeOut);
        advance(kFadeIn);
        EXPECT_EQ(player->getCurrentTrack(), track(wanted));
        EXPECT_EQ(player->getNextTrack(), nullptr);
        EXPECT_EQ(player->getFadingTrack(), nullptr);
    }

    std::unique_ptr<xuiMusicPlayer> player;
    std::vector<std::unique_ptr<xuiMusicTrack>> tracks;
    std::vector<std::unique_ptr<xuiAudioStream>> streams;
};

TEST_F(xuiMusicPlayerTest, WithNothingPlayingARequestStartsAtOnceAndBecomesCurrentAfterTheFadeIn) {
    ASSERT_NE(handle(0), 0u);
    player->play(L"A");
    EXPECT_EQ(state(handle(0)), ChannelState::Playing);
    EXPECT_EQ(volume(handle(0)), 0.0f);
    // A track stays "next" for its whole fade-in and becomes current only at its end, which is why
    // there is no current track at the halfway point.
    EXPECT_EQ(player->getNextTrack(), track(0));
    advance(kFadeIn / 2);
    // The fade is linear: half of kFadeIn gives volume 0.5.
    EXPECT_NEAR(volume(handle(0)), 0.5f, 0.01f);
    EXPECT_EQ(player->getCurrentTrack(), nullptr);
    advance(kFadeIn / 2);
    EXPECT_EQ(player->getCurrentTrack(), track(0));
    EXPECT_EQ(player->getNextTrack(), nullptr);
}

TEST_F(xuiMusicPlayerTest, CrossFadeStartsTheNextTrackAfterTheFadeOut) {
    startA();
    player->play(L"B");
    // The request moves A from current to fading at once, before any time has passed.
    EXPECT_EQ(player->getFadingTrack(), track(0));
    EXPECT_EQ(player->getNextTrack(), track(1));
    EXPECT_EQ(state(handle(1)), ChannelState::Stopped) << "B waits for A's fade-out";
    advance(kFadeOut * 0.9f);
    EXPECT_EQ(state(handle(1)), ChannelState::Stopped);
    // Nine tenths of the fade-out are over, so a tenth of the volume is left: 1 - 0.9 = 0.1.
    EXPECT_NEAR(volume(handle(0)), 0.1f, 0.01f);
    advance(kFadeOut * 0.1f);
    EXPECT_EQ(state(handle(0)), ChannelState::Stopped) << "the fade-out stops A";
    EXPECT_EQ(state(handle(1)), ChannelState::Playing);
    EXPECT_EQ(player->getFadingTrack(), nullptr);
    // A has gone and B is still fading in as the next track, so nobody is current.
    EXPECT_EQ(player->getCurrentTrack(), nullptr);
    advance(kFadeIn * 0.9f);
    EXPECT_EQ(player->getNextTrack(), track(1));
    advance(kFadeIn * 0.1f);
    EXPECT_EQ(player->getCurrentTrack(), track(1));
    EXPECT_EQ(player->getNextTrack(), nullptr);
    EXPECT_NEAR(volume(handle(1)), 1.0f, 1e-6);
}

TEST_F(xuiMusicPlayerTest, RequestsWhileATrackWaitsAreDropped) {
    startA();
    // C plays the same file as A but is a track of its own with its own stream, so a pointer
    // comparison tells them apart.
    addTrack(L"C", L"a.wav");
    player->play(L"B");
    player->play(L"C");
    EXPECT_EQ(player->getNextTrack(), track(1));
    advance(kFadeOut);
    // B has left the waiting stage but is still the next track, and that alone is enough to drop a
    // request.
    player->play(L"C");  // during B's fade-in
    advance(kFadeIn);
    EXPECT_EQ(player->getCurrentTrack(), track(1));
}

TEST_F(xuiMusicPlayerTest, UnknownNameChangesNothingAndThePlayingTrackStartsAgain) {
    startA();
    player->play(L"a");  // names are case-sensitive
    player->play(L"Z");
    EXPECT_EQ(player->getFadingTrack(), nullptr);
    EXPECT_EQ(player->getNextTrack(), nullptr);
    // Asking for the current track is a cross-fade to itself: A is both the fading and the next
    // track until its fade-out ends, then starts again from volume 0.
    player->play(L"A");
    EXPECT_EQ(player->getFadingTrack(), track(0));
    EXPECT_EQ(player->getNextTrack(), track(0));
    advance(kFadeOut);
    EXPECT_EQ(state(handle(0)), ChannelState::Playing);
    EXPECT_EQ(volume(handle(0)), 0.0f);
    advance(kFadeIn);
    EXPECT_EQ(player->getCurrentTrack(), track(0));
}

TEST_F(xuiMusicPlayerTest, PauseThenResumeLaterContinuesFadingIn) {
    startA();
    player->fadeOutAndPause();
    advance(kFadeOut);
    // Unlike the fade-out of a cross-fade, this one ends in Paused and not Stopped, so the same
    // handle can go on playing after resume.
    EXPECT_EQ(state(handle(0)), ChannelState::Paused);
    EXPECT_TRUE(track(0)->getAudioStream()->isPaused());
    player->resume();
    EXPECT_EQ(state(handle(0)), ChannelState::Playing);
    EXPECT_FALSE(track(0)->getAudioStream()->isPaused());
    advance(kFadeIn);
    EXPECT_NEAR(volume(handle(0)), 1.0f, 1e-6);
}

TEST_F(xuiMusicPlayerTest, RequestDuringAPauseFadeStillCrossFades) {
    startA();
    player->fadeOutAndPause();
    advance(kFadeOut / 2);
    player->play(L"B");
    // A full fade-out is allowed from the moment of the request, although half of the pause fade
    // had already passed.
    advance(kFadeOut);
    EXPECT_EQ(state(handle(1)), ChannelState::Playing);
    advance(kFadeIn);
    EXPECT_EQ(player->getCurrentTrack(), track(1));
    expectPlayerTakesRequests(0);
}

TEST_F(xuiMusicPlayerTest, RequestAfterAPauseStillCrossFades) {
    startA();
    player->fadeOutAndPause();
    advance(kFadeOut);
    player->play(L"B");
    advance(kFadeOut);
    advance(kFadeIn);
    EXPECT_EQ(player->getCurrentTrack(), track(1));
    // A was paused before the request; the cross-fade must still bring it to Stopped rather than
    // leave it paused for good.
    EXPECT_EQ(state(handle(0)), ChannelState::Stopped);
}

TEST_F(xuiMusicPlayerTest, ResumeWithinThePauseFadeKeepsTheMusicPlaying) {
    startA();
    player->fadeOutAndPause();
    advance(kFadeOut / 2);
    player->resume();
    // Runs well past the moment when the pause was due, half a fade-out away, so a pause left
    // pending by resume would show up as a paused stream.
    advance(kFadeOut + kFadeIn);
    EXPECT_EQ(state(handle(0)), ChannelState::Playing);
    EXPECT_FALSE(track(0)->getAudioStream()->isPaused());
    EXPECT_NEAR(volume(handle(0)), 1.0f, 1e-6);
}

TEST_F(xuiMusicPlayerTest, PauseAndResumeDuringACrossFadeLeaveItAlone) {
    startA();
    player->play(L"B");
    player->fadeOutAndPause();
    // Neither call may touch the transition: A is already fading for B, and B still has to arrive
    // after the usual two fades.
    player->resume();
    advance(kFadeOut);
    advance(kFadeIn);
    EXPECT_EQ(player->getCurrentTrack(), track(1));
}

TEST_F(xuiMusicPlayerTest, TracksThatCannotPlayCompleteTheirTransitionsAtOnce) {
    struct Case { const char* name; const wchar_t* path; };
    for (Case c : {Case{"no stream", L""}, Case{"empty file", L"empty.wav"}, Case{"not a sound", L"junk.wav"},
                   Case{"missing entry", L"missing.wav"}}) {
        SCOPED_TRACE(c.name);
        // Each case has a player of its own, sharing tracks A and B with the fixture, whose player
        // is never asked to play here.
        xuiMusicPlayer p;
        p.setFadeOutTime(kFadeOut);
        p.setFadeInTime(kFadeIn);
        p.addTrack(track(0));
        p.addTrack(track(1));
        xuiMusicTrack silent;
        silent.setName(L"silent");
        xuiAudioStream stream;
        if (*c.path) {
            stream.open(c.path);
            // A stream that failed to open has handle 0, and the player must treat it like a track
            // with no stream at all.
            EXPECT_EQ(stream.getHandle(), 0u);
            silent.setAudioStream(&stream);
        }
        p.addTrack(&silent);

        p.play(L"silent");
        // No time has been advanced: with nothing to fade in, the silent track is current as soon
        // as play returns.
        EXPECT_EQ(p.getCurrentTrack(), &silent);
        EXPECT_EQ(p.getNextTrack(), nullptr);
        p.play(L"A");  // the silent track's fade-out is over at once, so A starts
        EXPECT_EQ(p.getFadingTrack(), nullptr);
        EXPECT_EQ(state(handle(0)), ChannelState::Playing);
        advance(kFadeIn);
        EXPECT_EQ(p.getCurrentTrack(), track(0));
        p.play(L"silent");
        // Only A's fade-out takes time; the silent track needs no fade-in after it.
        advance(kFadeOut);
        EXPECT_EQ(p.getCurrentTrack(), &silent);
        // Pausing and resuming a track with no sound must leave nothing pending, or the request
        // for B would be dropped or delayed. B gets just one fade-in to become current.
        p.fadeOutAndPause();
        p.resume();
        p.play(L"B");
        advance(kFadeIn);
        EXPECT_EQ(p.getCurrentTrack(), track(1));
        p.fadeOut();
        advance(kFadeOut);
        EXPECT_EQ(p.getCurrentTrack(), nullptr);
    }
}

TEST_F(xuiMusicPlayerTest, FadeOutAloneEndsInSilence) {
    startA();
    player->fadeOut();
    // The repeated call must not start the fade afresh, since a single kFadeOut has to be enough
    // to stop A.
    player->fadeOut();
    advance(kFadeOut);
    EXPECT_EQ(player->getCurrentTrack(), nullptr);
    EXPECT_EQ(state(handle(0)), ChannelState::Stopped);
    player->play(L"B");
    EXPECT_EQ(state(handle(1)), ChannelState::Playing) << "nothing fades out: B starts at once";
}

TEST_F(xuiMusicPlayerTest, DestroyingThePlayerOrAStreamDuringAFadeIsSafe) {
    startA();
    player->play(L"B");
    streams[0].reset();  // A, while fading out
    advance(kFadeOut);
    // A's track is still in the player's list, but its stream has been destroyed.
    player->play(L"A");
    player.reset();  // B fading out with a callback for the player
    // Time runs past the end of both fades, so a callback still aimed at the destroyed player
    // would fire here.
    advance(kFadeOut + kFadeIn);
}

TEST_F(xuiMusicPlayerTest, TrackListAccessors) {
    EXPECT_EQ(player->getTrackCount(), 2);
    player->addTrack(nullptr);
    EXPECT_EQ(player->getTrackCount(), 2);
    EXPECT_EQ(player->getTrack(1), track(1));
    // With two tracks the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int outside : {-1, 2, 100}) EXPECT_EQ(player->getTrack(outside), nullptr);
}

}  // namespace
}  // namespace vek

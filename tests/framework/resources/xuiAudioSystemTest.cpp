// Starting and stopping the program's sound, with a device and when none opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio.h"
#include "xuiAudioLock.h"
#include "xuiAudioSystem.h"

namespace vek {
namespace {

TEST(xuiAudioSystemTest, StartsOnADeviceOrFallsBackToNoSound) {
    struct Case { const char* driver; bool device; };
    for (Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        // SDL reads this variable when it opens the audio, so it is set before start(). The last
        // argument makes the second pass overwrite the value of the first.
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        // The result only tells whether a device opened; the engine and the lock are there in both
        // cases.
        EXPECT_EQ(xuiAudioSystem::start(40, 70), c.device);
        EXPECT_TRUE(audio::engine().isStarted());
        EXPECT_TRUE(xuiAudioLock::exists());
        EXPECT_EQ(audio::engine().streamVolume(), 40);
        EXPECT_EQ(audio::engine().sampleVolume(), 70);
        xuiAudioSystem::stop();
        EXPECT_FALSE(audio::engine().isStarted());
        EXPECT_FALSE(xuiAudioLock::exists());
    }
    // Later tests in the same process would otherwise inherit the driver name that cannot be
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace vek

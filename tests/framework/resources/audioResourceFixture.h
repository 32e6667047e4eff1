// A fixture for the audio resources: the audio layer without a device on a hand-driven
// clock, the audio lock, and an archive of small sounds mounted as the default mount.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SoundEncoder.h"
#include "SoundSynth.h"
#include "audio.h"
#include "gfvfs.h"
#include "gfvfsArchiveWriter.h"
#include "xuiAudioLock.h"

namespace vek::test {

class AudioResourceTest : public ::testing::Test {
protected:
    static constexpr float kFadeOut = 0.5f;
    static constexpr float kFadeIn = 0.25f;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vek_audio_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        auto tone = sounds::SoundEncoder::wav(sounds::SoundSynth::tone(440, 0.3f, 1, 22050, 0.5f));
        gfvfsArchiveWriter archive;
        for (const wchar_t* name : {L"a.wav", L"b.wav", L"click.wav"}) archive.add(name, tone);
        archive.add(L"empty.wav", {});
        archive.add(L"junk.wav", {1, 2, 3, 4, 5, 6});
        ASSERT_TRUE(archive.write((folder / "sounds.z").string()));
        std::ofstream(folder / "disk.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
        std::filesystem::current_path(folder);
        gfvfsMountArchive(L"archive", L"sounds.z");
        gfvfsMountDirectory(L"std");
        gfvfsSetDefaultMount(L"archive");
        xuiAudioLock::create();
        ASSERT_TRUE(audio::engine().start(audio::Device::None, 44100, audio::Clock::Hand));
    }

    void TearDown() override {
        audio::stop();
        xuiAudioLock::destroy();
        gfvfsUnmount(L"std");
        gfvfsUnmount(L"archive");
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Time passes on the layer's clock (in whole milliseconds); every slide end it causes has
    // been delivered when this returns.
    static void advance(float seconds) {
        audio::engine().advanceClock(std::round(seconds * 1000.0f));
        audio::engine().waitForNotifications();
    }

    static audio::ChannelState state(audio::Handle h) { return audio::engine().state(h); }
    static float volume(audio::Handle h) { return audio::engine().volume(h); }

    std::filesystem::path folder;
};

}  // namespace vek::test

// The audio layer at work: a mixer behind one lock, driven by an SDL device or, without one,
// by the clock; slide-end notifications delivered on the engine's own thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "AudioDevice.h"
#include "AudioMixer.h"

namespace vek::audio {

enum class Device { Default, None };
// Without a device, time is the steady clock's, or only what advanceClock hands on (tests).
enum class Clock { Steady, Hand };

class AudioEngine {
public:
    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Starts on the default output device or on none; with Device::Default, false (and not
    // started) when no device opens. A started engine is stopped first.
    bool start(Device device, int frequency, Clock clock = Clock::Steady);
    // Frees everything; waits for a notification being delivered. Never call it from a
    // notification, nor while holding a lock that a notification takes.
    void stop();
    bool isStarted();
    bool hasDevice();
    int outputRate();

    void setSampleVolume(int volume);
    void setStreamVolume(int volume);
    int sampleVolume();
    int streamVolume();

    Handle loadSample(const void* data, size_t size, bool loop);
    bool freeSample(Handle sample);
    Handle sampleChannel(Handle sample);
    bool stopSample(Handle sample);
    Handle createStream(const void* data, size_t size, bool loop);
    bool freeStream(Handle stream);

    bool play(Handle channel, bool restart);
    bool pause(Handle channel);
    bool setVolume(Handle channel, int volume);
    bool slideVolume(Handle channel, int volume, uint32_t ms);
    // proc runs on the engine's thread, never inside the device callback and never while the
    // engine holds its lock, so it may call back into the engine.
    bool notifyOnSlideEnd(Handle channel, SlideEndProc proc, uintptr_t user);

    ChannelState state(Handle channel);
    float volume(Handle channel);

    // With Clock::Hand: time moves on by ms (slides end, notifications go out).
    void advanceClock(double ms);
    // Waits until every slide end reported so far has been delivered. Not from a notification.
    void waitForNotifications();

private:
    // ownClock: no device drives the mixer, so the thread moves it on by the steady clock.
    void run(bool ownClock);
    void render(float* out, int frames);
    void deliver(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::unique_ptr<AudioMixer> mixer;
    AudioDevice device;
    std::thread thread;
    Clock clock = Clock::Steady;
    bool quitting = false;
    bool delivering = false;
};

}  // namespace vek::audio

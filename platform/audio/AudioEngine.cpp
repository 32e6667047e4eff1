/*
 * Keeps one mixer behind a mutex shared by the callers, the device callback and the engine's own
 * thread. Time moves on through the callback, advanceClock or that thread, and slide ends that
 * come up are handed out by deliver on the thread, with the lock released around each call. start
 * installs the mixer before the thread and the device run; stop ends both before the mixer goes.
 */
#include "AudioEngine.h"

#include <algorithm>
#include <chrono>

namespace vek::audio {

namespace {
// How often the thread moves the clock on when there is no device.
constexpr std::chrono::milliseconds kSilentTick{10};
}  // namespace

AudioEngine::~AudioEngine() { stop(); }

bool AudioEngine::start(Device wanted, int frequency, Clock clockMode) {
    stop();
    auto created = std::make_unique<AudioMixer>(frequency);
    if (wanted == Device::Default) {
        if (!device.open(frequency, [this](float* out, int frames) { render(out, frames); }))
            return false;
        // The device may have taken another rate, say 48000 for a wanted 44100, and the mixer has
        // to produce frames at that one.
        created->setOutputRate(device.rate());
    }
    // The thread is told at its start whether it keeps time itself: it never looks at the
    // device, which start and stop alone open and close.
    const bool ownClock = !device.isOpen() && clockMode == Clock::Steady;
    {
        std::lock_guard lock(mutex);
        mixer = std::move(created);
        quitting = false;
        // An open device overrides Clock::Hand: its callback already moves the mixer on, and
        // advanceClock then does nothing.
        clock = device.isOpen() ? Clock::Steady : clockMode;
    }
    thread = std::thread([this, ownClock] { run(ownClock); });
    device.resume();
    return true;
}

void AudioEngine::stop() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the thread cannot miss it between testing its wait condition and
        // going to sleep.
        quitting = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    // Closing waits for a device callback under way; the callback takes the lock, so the lock
    // is not held here.
    device.close();
    std::lock_guard lock(mutex);
    // Reset only once the thread has been joined, since run uses the mixer without a null check.
    mixer.reset();
    idle.notify_all();
}

bool AudioEngine::isStarted() {
    std::lock_guard lock(mutex);
    return mixer != nullptr;
}

bool AudioEngine::hasDevice() { return device.isOpen(); }

void AudioEngine::render(float* out, int frames) {
    std::lock_guard lock(mutex);
    if (!mixer) {
        std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    mixer->mix(out, static_cast<size_t>(frames));
    // The callback only wakes the thread; a proc run here would hold up the sound and find the
    // lock taken.
    if (mixer->hasSlideEnds()) wake.notify_one();
}

void AudioEngine::run(bool ownClock) {
    std::unique_lock lock(mutex);
    auto last = std::chrono::steady_clock::now();
    while (!quitting) {
        wake.wait_for(lock, kSilentTick, [this] { return quitting || mixer->hasSlideEnds(); });
        if (quitting) break;
        if (ownClock) {
            auto now = std::chrono::steady_clock::now();
            // Moves on by the time really passed, not by the tick: a wake-up after 13 ms advances
            // 13 ms, so delays don't add up.
            mixer->advance(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
        deliver(lock);
    }
}

void AudioEngine::deliver(std::unique_lock<std::mutex>& lock) {
    if (!mixer->hasSlideEnds()) return;
    // Stays true while the lock is released around a proc, so waitForNotifications does not return
    // halfway through a batch.
    delivering = true;
    for (const SlideEnd& end : mixer->takeSlideEnds()) {
        // A channel freed since its slide ended gets nothing.
        if (!mixer->isChannel(end.channel)) continue;
        lock.unlock();
        end.proc(end.channel, end.user);
        lock.lock();
        if (!mixer) break;
    }
    delivering = false;
    idle.notify_all();
}

void AudioEngine::advanceClock(double ms) {
    {
        std::lock_guard lock(mutex);
        if (!mixer || clock != Clock::Hand) return;
        mixer->advance(ms);
    }
    wake.notify_one();
}

void AudioEngine::waitForNotifications() {
    std::unique_lock lock(mutex);
    // The wait also ends when there is no mixer, so it returns at once on an engine that was not
    // started.
    idle.wait(lock, [this] { return !mixer || quitting || (!delivering && !mixer->hasSlideEnds()); });
}

// Makes up a whole method body: the lock is held until the mixer's call has returned, and without
// a mixer the fallback is the result, such as -1 for volume. The void setters pass an empty
// fallback, which leaves a plain return.
#define VEK_AUDIO_LOCKED(fallback, call) \
    std::lock_guard lock(mutex);         \
    if (!mixer) return fallback;         \
    return mixer->call

int AudioEngine::outputRate() { VEK_AUDIO_LOCKED(0, outputRate()); }
int AudioEngine::sampleVolume() { VEK_AUDIO_LOCKED(0, sampleVolume()); }
int AudioEngine::streamVolume() { VEK_AUDIO_LOCKED(0, streamVolume()); }
void AudioEngine::setSampleVolume(int v) { VEK_AUDIO_LOCKED(, setSampleVolume(v)); }
void AudioEngine::setStreamVolume(int v) { VEK_AUDIO_LOCKED(, setStreamVolume(v)); }
Handle AudioEngine::loadSample(const void* d, size_t n, bool loop) { VEK_AUDIO_LOCKED(0, loadSample(d, n, loop)); }
bool AudioEngine::freeSample(Handle h) { VEK_AUDIO_LOCKED(false, freeSample(h)); }
Handle AudioEngine::sampleChannel(Handle h) { VEK_AUDIO_LOCKED(0, sampleChannel(h)); }
bool AudioEngine::stopSample(Handle h) { VEK_AUDIO_LOCKED(false, stopSample(h)); }
Handle AudioEngine::createStream(const void* d, size_t n, bool loop) { VEK_AUDIO_LOCKED(0, createStream(d, n, loop)); }
bool AudioEngine::freeStream(Handle h) { VEK_AUDIO_LOCKED(false, freeStream(h)); }
bool AudioEngine::play(Handle h, bool restart) { VEK_AUDIO_LOCKED(false, play(h, restart)); }
bool AudioEngine::pause(Handle h) { VEK_AUDIO_LOCKED(false, pause(h)); }
bool AudioEngine::setVolume(Handle h, int v) { VEK_AUDIO_LOCKED(false, setVolume(h, v)); }
bool AudioEngine::slideVolume(Handle h, int v, uint32_t ms) { VEK_AUDIO_LOCKED(false, slideVolume(h, v, ms)); }
bool AudioEngine::notifyOnSlideEnd(Handle h, SlideEndProc p, uintptr_t u) { VEK_AUDIO_LOCKED(false, notifyOnSlideEnd(h, p, u)); }
ChannelState AudioEngine::state(Handle h) { VEK_AUDIO_LOCKED(ChannelState::Unknown, state(h)); }
float AudioEngine::volume(Handle h) { VEK_AUDIO_LOCKED(-1.0f, volume(h)); }

#undef VEK_AUDIO_LOCKED

}  // namespace vek::audio

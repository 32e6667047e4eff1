/*
 * Plays music from the bytes of an open file and reports the end of volume slides. Opening
 * registers the stream under its layer handle; each slide then stores a callback with its context
 * and takes a new number. When the layer reports an end, slideEnded looks the handle up, compares
 * the number and runs the callback once. The handle table and the callback slots are changed under
 * the audio lock.
 */
#include "xuiAudioStream.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "xuiAudioLock.h"
#include "xuiMusicPlayer.h"
#include "xuiNodeKind.h"

namespace vek {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr uint32_t kLongestSlideMs = 24 * 60 * 60 * 1000;

// Open streams by their layer handle; read and changed only under the audio lock. Never
// destroyed: streams of documents owned by static objects close during static destruction.
std::unordered_map<audio::Handle, xuiAudioStream*>& openStreams() {
    static auto* streams = new std::unordered_map<audio::Handle, xuiAudioStream*>();
    return *streams;
}

int toVolume(float v) {
    float percent = std::trunc(v * audio::kMaxVolume);
    if (!(percent >= 0)) return 0;  // NaN too
    return static_cast<int>(std::min(percent, static_cast<float>(audio::kMaxVolume)));
}

// Zero, negative and NaN lengths give 0. The cap of 86,400,000 ms keeps large values within
// uint32_t; 1.5 seconds gives 1500.
uint32_t toMilliseconds(float seconds) {
    float ms = seconds * kMillisecondsPerSecond;
    if (!(ms > 0)) return 0;
    return static_cast<uint32_t>(std::min(ms, static_cast<float>(kLongestSlideMs)));
}

}  // namespace

xuiAudioStream::xuiAudioStream() : xuiResource(xuiKindAudioStream) {}

xuiAudioStream::~xuiAudioStream() { close(); }

void xuiAudioStream::open(const std::wstring& path) {
    close();
    if (!file.open(path) || !file.memoryData()) return;
    xuiAudioLock::Guard lock;
    handle = audio::engine().createStream(file.memoryData(), file.memorySize(), true);
    if (handle) openStreams()[handle] = this;
}

void xuiAudioStream::close() {
    {
        xuiAudioLock::Guard lock;
        if (handle) {
            openStreams().erase(handle);
            audio::engine().freeStream(handle);
        }
        handle = 0;
        callback = nullptr;
        context = nullptr;
        paused = false;
    }
    // The layer was given a pointer into the file's memory, so the file may close only after the
    // stream is freed.
    file.close();
}

void xuiAudioStream::setVolume(float v) { audio::engine().setVolume(handle, toVolume(v)); }

void xuiAudioStream::slide(Callback cb, void* ctx, int volume, float seconds) {
    xuiAudioLock::Guard lock;
    ++slideNumber;
    if (!handle) {
        callback = nullptr;
        context = nullptr;
        if (cb) cb(ctx);
        return;
    }
    callback = cb;
    context = ctx;
    // The number travels with the notification: if slide 5 replaces slide 4, a late end of slide 4
    // carries 4 and slideEnded ignores it.
    if (cb) audio::engine().notifyOnSlideEnd(handle, &xuiAudioStream::slideEnded, slideNumber);
    audio::engine().slideVolume(handle, volume, toMilliseconds(seconds));
}

void xuiAudioStream::slideVolume(Callback cb, float v, float seconds, void* ctx) {
    slide(cb, ctx, toVolume(v), seconds);
}

void xuiAudioStream::fadeOut(xuiMusicPlayer* player, float seconds) {
    paused = false;
    slide(&xuiMusicPlayer::fadeOutEnded, player, audio::kFadeOutAndStop, seconds);
}

void xuiAudioStream::fadeOutAndStop(float seconds) {
    paused = false;
    slide(nullptr, nullptr, audio::kFadeOutAndStop, seconds);
}

void xuiAudioStream::playFaded(float from, float to, float seconds, xuiMusicPlayer* player) {
    // The starting volume and the slide are set before playback, so the stream does not begin at
    // its earlier volume.
    setVolume(from);
    slide(&xuiMusicPlayer::fadeInEnded, player, toVolume(to), seconds);
    startPlaying();
}

void xuiAudioStream::play(float from, float to, float seconds) {
    setVolume(from);
    slide(nullptr, nullptr, toVolume(to), seconds);
    startPlaying();
}

void xuiAudioStream::startPlaying() {
    bool wasPaused = paused;
    paused = false;
    // The flag is true unless the stream was paused, which is how a resumed stream is told apart
    // from a fresh start.
    audio::engine().play(handle, !wasPaused);
}

void xuiAudioStream::pause() {
    paused = true;
    audio::engine().pause(handle);
}

void xuiAudioStream::resume() { startPlaying(); }

void xuiAudioStream::forgetContext(void* ctx) {
    xuiAudioLock::Guard lock;
    for (auto& [h, stream] : openStreams()) {
        if (stream->context == ctx) {
            stream->callback = nullptr;
            stream->context = nullptr;
        }
    }
}

void xuiAudioStream::slideEnded(audio::Handle h, uintptr_t slide) {
    xuiAudioLock::Guard lock;
    auto found = openStreams().find(h);
    if (found == openStreams().end()) return;
    xuiAudioStream* stream = found->second;
    if (stream->slideNumber != slide || !stream->callback) return;
    Callback cb = stream->callback;
    void* ctx = stream->context;
    // The slot is emptied before the call, so a callback that starts another slide on this stream
    // keeps its new registration.
    stream->callback = nullptr;
    stream->context = nullptr;
    cb(ctx);
}

}  // namespace vek

// A looping music stream played from an archive entry kept open in memory, with volume
// slides and one completion callback at a time.
#pragma once

#include <cstdint>
#include <string>

#include "audio.h"
#include "xuiAudioFile.h"
#include "xuiResource.h"

namespace vek {

class xuiMusicPlayer;

class xuiAudioStream : public xuiResource {
public:
    // Called once when the slide it was given with has ended, under the audio lock.
    using Callback = void (*)(void* context);

    xuiAudioStream();
    ~xuiAudioStream() override;
    xuiAudioStream(const xuiAudioStream&) = delete;
    xuiAudioStream& operator=(const xuiAudioStream&) = delete;

    // Only an archive entry (held in memory) with a size above 0 gives a stream.
    void open(const std::wstring& path);
    void close();

    // v is 0..1.
    void setVolume(float v);
    // Every slide replaces the callback registered before it (none included). Without a
    // stream the slide cannot happen, so the callback runs at once.
    void slideVolume(Callback callback, float v, float seconds, void* context);
    void fadeOut(xuiMusicPlayer* player, float seconds);
    void fadeOutAndStop(float seconds);
    void playFaded(float from, float to, float seconds, xuiMusicPlayer* player);
    void play(float from, float to, float seconds);
    void pause();
    void resume();

    audio::Handle getHandle() const { return handle; }
    bool isPaused() const { return paused; }
    bool hasCallback() const { return callback != nullptr; }

    // Clears every stream's callback registered with this context (a player going away).
    static void forgetContext(void* context);
    // The layer's slide-end notification: finds the stream by its handle under the lock.
    static void slideEnded(audio::Handle stream, uintptr_t slide);

private:
    void slide(Callback cb, void* ctx, int volume, float seconds);
    void startPlaying();

    xuiAudioFile file;
    audio::Handle handle = 0;
    bool paused = false;
    Callback callback = nullptr;
    void* context = nullptr;
    // Numbers the slides, so that the end of a slide already replaced is known as such.
    uintptr_t slideNumber = 0;
};

}  // namespace vek

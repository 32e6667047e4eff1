// The mixer at the core of the audio layer: samples, their playbacks, looping streams,
// volumes with linear slides and slide-end notifications. It has no device, no thread and no
// lock: the engine drives it, and tests mix frames and advance time by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "AudioDecoder.h"
#include "AudioHandles.h"

namespace vek::audio {

// Called once when a channel's volume slide ends; user is what was given when it was asked for.
using SlideEndProc = void (*)(Handle channel, uintptr_t user);

struct SlideEnd {
    Handle channel = 0;
    SlideEndProc proc = nullptr;
    uintptr_t user = 0;
};

enum class ChannelState { Unknown, Stopped, Playing, Paused };

// Volumes are 0..100 as the callers know them.
inline constexpr int kMaxVolume = 100;
// Sliding to this volume fades the channel out and stops it at the end.
inline constexpr int kFadeOutAndStop = -2;

class AudioMixer {
public:
    explicit AudioMixer(int outputRate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int outputRate() const { return rate; }
    void setOutputRate(int outputRate);

    void setSampleVolume(int volume);
    void setStreamVolume(int volume);
    int sampleVolume() const { return sampleVolumePercent; }
    int streamVolume() const { return streamVolumePercent; }

    // Samples are decoded whole here; the data may go once this returns. 0 when undecodable.
    Handle loadSample(const void* data, size_t size, bool loop);
    bool freeSample(Handle sample);
    // Each sample has at most one playback: a new channel replaces (stops) the previous one.
    Handle sampleChannel(Handle sample);
    bool stopSample(Handle sample);

    // Streams decode as they play, so the data must outlive the stream. 0 when undecodable.
    Handle createStream(const void* data, size_t size, bool loop);
    // Also drops the stream's slide-end notifications not yet taken.
    bool freeStream(Handle stream);

    // Channels are sample playbacks and streams.
    bool play(Handle channel, bool restart);
    bool pause(Handle channel);
    // Sets the volume at once, ending a slide without notifying.
    bool setVolume(Handle channel, int volume);
    // Slides linearly to volume (0..100, or kFadeOutAndStop) over ms; replaces a running
    // slide, which then never ends. Slides go on while the channel is paused or stopped.
    bool slideVolume(Handle channel, int volume, uint32_t ms);
    // Asks for one notification at the end of the channel's next slide; replaces an earlier
    // request on the same channel that has not fired.
    bool notifyOnSlideEnd(Handle channel, SlideEndProc proc, uintptr_t user);

    bool isChannel(Handle channel);
    ChannelState state(Handle channel);
    // 0..1, or -1 for an unknown channel.
    float volume(Handle channel);

    // Mixes frames of interleaved stereo float into out (overwriting it); time moves on by
    // the frames' duration.
    void mix(float* out, size_t frames);
    // Time moves on without output (slides only; nothing plays).
    void advance(double ms);

    bool hasSlideEnds() const { return !slideEnds.empty(); }
    std::vector<SlideEnd> takeSlideEnds();

private:
    struct Pcm;
    struct Voice;
    struct Sample;
    struct Stream;

    Voice* findVoice(Handle channel);
    void advanceSlide(Voice& v, Handle h, double ms);
    void endSlide(Voice& v, Handle h);
    void mixVoice(Voice& v, Handle h, float* out, size_t frames, float gain);
    void dropSlideEnds(Handle channel);

    int rate;
    int sampleVolumePercent = kMaxVolume;
    int streamVolumePercent = kMaxVolume;
    HandleTable<Sample> samples;
    HandleTable<Voice> playbacks;
    HandleTable<Stream> streams;
    std::vector<SlideEnd> slideEnds;
};

}  // namespace vek::audio

/*
 * Mixes sample playbacks and streams into interleaved stereo float. A channel handle leads to a
 * Voice, which holds the play state, the volume slide and the resampling position. For each chunk
 * of up to 64 frames, mix visits every voice: its slide moves on first, then, if it is playing,
 * source frames are pulled through its buffer, resampled to the output rate and added to the
 * output. Sample playbacks read shared decoded PCM, streams read their decoder. Slides that end
 * with a notification requested are queued in slideEnds, where they wait for takeSlideEnds.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cstring>

namespace vek::audio {

namespace {

// Frames mixed between two volume steps: slides move in steps of about 1.5 ms at 44100 Hz.
constexpr size_t kChunkFrames = 64;
// Source frames decoded at a time into a playing channel's buffer.
constexpr size_t kDecodeFrames = 1024;
// Longest sample kept decoded in memory; samples are short effects.
constexpr size_t kMaxSampleSeconds = 120;
// Mixed chunks add up their durations in floating point; this much short of the end is the end.
constexpr double kSlideEndToleranceMs = 1e-6;

float toUnit(int volume) { return std::clamp(volume, 0, kMaxVolume) / static_cast<float>(kMaxVolume); }

}  // namespace

// Interleaved decoded frames, shared by a Sample and its playback. channels must not be 0, as
// frameCount divides by it.
struct AudioMixer::Pcm {
    std::vector<float> frames;
    int channels = 1;
    int rate = 0;
    size_t frameCount() const { return frames.size() / static_cast<size_t>(channels); }
};

// A voice has one source: sampleChannel sets pcm and leaves decoder null, createStream does the
// reverse. The methods choose by testing decoder.
struct AudioMixer::Voice {
    // The source: a decoded sample, or a stream's decoder.
    std::shared_ptr<const Pcm> pcm;
    size_t pcmPosition = 0;
    // Not owned: it points at the decoder held by the Stream that contains this voice.
    AudioDecoder* decoder = nullptr;
    int channels = 1;
    int sourceRate = 0;
    bool loop = false;

    ChannelState state = ChannelState::Stopped;
    float volume = 1.0f;

    struct Slide {
        bool active = false;
        float from = 0, to = 0;
        double elapsed = 0, duration = 0;
        bool stopAtEnd = false;
    } slide;

    bool notify = false;
    SlideEndProc proc = nullptr;
    uintptr_t user = 0;

    // Linear resampling from the source rate to the output rate: the output lies between
    // prev and cur, at fraction frac.
    double step = 1.0;
    // Starting at 2.0 makes mixVoice fetch two frames before its first output: frac goes 2, 1, 0,
    // prev holds the first source frame and cur the second, so output begins exactly on the first.
    double frac = 2.0;
    float prev[2]{};
    float cur[2]{};
    std::vector<float> buffer;
    size_t bufferPosition = 0;
    size_t bufferFrames = 0;

    // Back to the start for a new play. The buffer and both interpolation frames are dropped too,
    // otherwise up to 1024 frames from the old position would be heard first.
    void rewind() {
        pcmPosition = 0;
        if (decoder) decoder->rewind();
        frac = 2.0;
        prev[0] = prev[1] = cur[0] = cur[1] = 0;
        bufferPosition = bufferFrames = 0;
    }

    // Returns fewer frames than asked near the end of the source, and 0 at the end.
    size_t readSource(float* dst, size_t frames) {
        if (decoder) return decoder->read(dst, frames);
        size_t n = std::min(frames, pcm->frameCount() - pcmPosition);
        std::memcpy(dst, pcm->frames.data() + pcmPosition * channels, n * channels * sizeof(float));
        pcmPosition += n;
        return n;
    }

    // Moves only the source, unlike rewind: prev, cur and frac stay, so a loop interpolates from
    // the last frame straight into the first.
    bool rewindSource() {
        pcmPosition = 0;
        return decoder ? decoder->rewind() : true;
    }

    // Fills dst from the source, going round to the start when looping.
    size_t pull(float* dst, size_t frames) {
        size_t done = 0;
        // Set after a rewind and cleared once frames arrive. A looping source that gives nothing
        // even from its start thus ends the loop instead of spinning forever.
        bool rewoundEmpty = false;
        while (done < frames) {
            size_t got = readSource(dst + done * channels, frames - done);
            if (got == 0) {
                if (!loop || rewoundEmpty || !rewindSource()) break;
                rewoundEmpty = true;
                continue;
            }
            rewoundEmpty = false;
            done += got;
        }
        return done;
    }

    // Delivers one stereo frame, refilling the buffer when it is used up; mono goes to both sides.
    // A short refill is no end yet: only a refill of 0 frames returns false.
    bool nextFrame(float* out) {
        if (bufferPosition == bufferFrames) {
            buffer.resize(kDecodeFrames * channels);
            bufferFrames = pull(buffer.data(), kDecodeFrames);
            bufferPosition = 0;
            if (bufferFrames == 0) return false;
        }
        const float* f = buffer.data() + bufferPosition * channels;
        out[0] = f[0];
        out[1] = channels > 1 ? f[1] : f[0];
        ++bufferPosition;
        return true;
    }
};

// channel is the handle of the sample's one playback, or 0 before the first sampleChannel call;
// lookups with 0 simply find nothing.
struct AudioMixer::Sample {
    std::shared_ptr<Pcm> pcm;
    bool loop = false;
    Handle channel = 0;
};

struct AudioMixer::Stream {
    std::unique_ptr<AudioDecoder> decoder;
    Voice voice;
};

// The rate is a divisor in step and in the slide timing, so it is kept at 1 or more.
AudioMixer::AudioMixer(int outputRate)
    : rate(std::max(1, outputRate)),
      samples(HandleKind::Sample),
      playbacks(HandleKind::SampleChannel),
      streams(HandleKind::Stream) {}
AudioMixer::~AudioMixer() = default;

void AudioMixer::setOutputRate(int outputRate) {
    rate = std::max(1, outputRate);
    // step is how many source frames one output frame covers: 22050 Hz played at 44100 Hz gives
    // 0.5. frac is left alone, so voices carry on from where they are.
    auto retune = [this](Voice& v) { v.step = static_cast<double>(v.sourceRate) / rate; };
    playbacks.forEach([&](Handle, Voice& v) { retune(v); });
    streams.forEach([&](Handle, Stream& s) { retune(s.voice); });
}

void AudioMixer::setSampleVolume(int volume) { sampleVolumePercent = std::clamp(volume, 0, kMaxVolume); }
void AudioMixer::setStreamVolume(int volume) { streamVolumePercent = std::clamp(volume, 0, kMaxVolume); }

Handle AudioMixer::loadSample(const void* data, size_t size, bool loop) {
    auto decoder = AudioDecoder::open(data, size);
    if (!decoder) return 0;
    auto pcm = std::make_shared<Pcm>();
    pcm->channels = decoder->channels();
    pcm->rate = decoder->rate();
    // At 44100 Hz this is 5,292,000 frames. A longer sound is cut there, not refused.
    size_t limit = kMaxSampleSeconds * static_cast<size_t>(pcm->rate);
    size_t frames = 0;
    while (frames < limit) {
        size_t want = std::min(kDecodeFrames, limit - frames);
        pcm->frames.resize((frames + want) * pcm->channels);
        size_t got = decoder->read(pcm->frames.data() + frames * pcm->channels, want);
        frames += got;
        // A read shorter than asked for is taken as the end of the data.
        if (got < want) break;
    }
    pcm->frames.resize(frames * pcm->channels);
    if (frames == 0) return 0;
    return samples.add(std::make_unique<Sample>(Sample{std::move(pcm), loop, 0}));
}

bool AudioMixer::freeSample(Handle sample) {
    Sample* s = samples.find(sample);
    if (!s) return false;
    // The playback goes first, as its handle is stored in the sample that the next line destroys.
    if (playbacks.remove(s->channel)) dropSlideEnds(s->channel);
    return samples.remove(sample);
}

Handle AudioMixer::sampleChannel(Handle sample) {
    Sample* s = samples.find(sample);
    if (!s) return 0;
    Sample& sm = *s;
    if (playbacks.remove(sm.channel)) dropSlideEnds(sm.channel);
    auto v = std::make_unique<Voice>();
    // The new voice shares the PCM without copying it. It starts out Stopped, at full volume, and
    // is silent until play.
    v->pcm = sm.pcm;
    v->channels = sm.pcm->channels;
    v->sourceRate = sm.pcm->rate;
    v->loop = sm.loop;
    v->step = static_cast<double>(v->sourceRate) / rate;
    sm.channel = playbacks.add(std::move(v));
    return sm.channel;
}

bool AudioMixer::stopSample(Handle sample) {
    Sample* s = samples.find(sample);
    if (!s) return false;
    // A sample without a playback still answers true. A running slide is not touched here.
    if (Voice* v = playbacks.find(s->channel)) {
        v->state = ChannelState::Stopped;
        v->rewind();
    }
    return true;
}

Handle AudioMixer::createStream(const void* data, size_t size, bool loop) {
    auto decoder = AudioDecoder::open(data, size);
    if (!decoder) return 0;
    auto s = std::make_unique<Stream>();
    // The raw pointer is taken before the decoder is moved into the stream; the move changes the
    // owner, not the address.
    s->voice.decoder = decoder.get();
    s->voice.channels = decoder->channels();
    s->voice.sourceRate = decoder->rate();
    s->voice.loop = loop;
    s->voice.step = static_cast<double>(s->voice.sourceRate) / rate;
    s->decoder = std::move(decoder);
    return streams.add(std::move(s));
}

bool AudioMixer::freeStream(Handle stream) {
    if (!streams.remove(stream)) return false;
    dropSlideEnds(stream);
    return true;
}

// The kind inside the handle lets at most one of the two tables match. A sample's own handle
// matches neither.
AudioMixer::Voice* AudioMixer::findVoice(Handle channel) {
    if (Voice* v = playbacks.find(channel)) return v;
    if (Stream* s = streams.find(channel)) return &s->voice;
    return nullptr;
}

bool AudioMixer::play(Handle channel, bool restart) {
    Voice* v = findVoice(channel);
    if (!v) return false;
    // Without restart, playing goes on from the kept position. That is the beginning after
    // stopSample or the natural end of a source, but the point reached if a fade stopped the
    // channel.
    if (restart) v->rewind();
    v->state = ChannelState::Playing;
    return true;
}

bool AudioMixer::pause(Handle channel) {
    Voice* v = findVoice(channel);
    if (!v || v->state != ChannelState::Playing) return false;
    v->state = ChannelState::Paused;
    return true;
}

bool AudioMixer::setVolume(Handle channel, int volume) {
    Voice* v = findVoice(channel);
    if (!v) return false;
    // A notification request stays pending and goes to the next slide that ends.
    v->slide.active = false;
    v->volume = toUnit(volume);
    return true;
}

bool AudioMixer::slideVolume(Handle channel, int volume, uint32_t ms) {
    Voice* v = findVoice(channel);
    if (!v) return false;
    v->slide.active = true;
    // Starting from the current volume avoids a jump when this slide replaces one that is halfway.
    v->slide.from = v->volume;
    // Tested before toUnit, which would clamp -2 to 0 and lose the request to stop.
    v->slide.stopAtEnd = volume == kFadeOutAndStop;
    v->slide.to = v->slide.stopAtEnd ? 0.0f : toUnit(volume);
    v->slide.elapsed = 0;
    v->slide.duration = ms;
    // With no duration the target applies at once, and any notification is queued before this call
    // returns.
    if (ms == 0) endSlide(*v, channel);
    return true;
}

bool AudioMixer::notifyOnSlideEnd(Handle channel, SlideEndProc proc, uintptr_t user) {
    Voice* v = findVoice(channel);
    if (!v || !proc) return false;
    v->notify = true;
    v->proc = proc;
    v->user = user;
    return true;
}

bool AudioMixer::isChannel(Handle channel) { return findVoice(channel) != nullptr; }

ChannelState AudioMixer::state(Handle channel) {
    Voice* v = findVoice(channel);
    return v ? v->state : ChannelState::Unknown;
}

float AudioMixer::volume(Handle channel) {
    Voice* v = findVoice(channel);
    return v ? v->volume : -1.0f;
}

// Sets the exact target, free of rounding. The callback is queued rather than called, since this
// can run inside forEach, where a callback that frees the channel would destroy the voice in use.
void AudioMixer::endSlide(Voice& v, Handle h) {
    v.slide.active = false;
    v.volume = v.slide.to;
    if (v.slide.stopAtEnd) v.state = ChannelState::Stopped;
    if (v.notify) {
        v.notify = false;
        slideEnds.push_back(SlideEnd{h, v.proc, v.user});
    }
}

void AudioMixer::advanceSlide(Voice& v, Handle h, double ms) {
    if (!v.slide.active) return;
    v.slide.elapsed += ms;
    if (v.slide.elapsed >= v.slide.duration - kSlideEndToleranceMs) {
        endSlide(v, h);
        return;
    }
    // Always computed from the slide's start, so rounding does not build up. From 1.0 to 0.2,
    // after 250 of 1000 ms, t is 0.25 and the volume 0.8.
    double t = v.slide.elapsed / v.slide.duration;
    v.volume = static_cast<float>(v.slide.from + (v.slide.to - v.slide.from) * t);
}

void AudioMixer::advance(double ms) {
    if (ms <= 0) return;
    playbacks.forEach([&](Handle h, Voice& v) { advanceSlide(v, h, ms); });
    streams.forEach([&](Handle h, Stream& s) { advanceSlide(s.voice, h, ms); });
}

void AudioMixer::mixVoice(Voice& v, Handle h, float* out, size_t frames, float global) {
    // Read before the slide advances, because a finished fade sets Stopped there. The chunk in
    // which the fade ends must still be mixed down to silence, or it would be cut off.
    bool playing = v.state == ChannelState::Playing;
    float g0 = v.volume * global;
    advanceSlide(v, h, frames * 1000.0 / rate);
    float g1 = v.volume * global;
    if (!playing) return;
    // The gain ramps across the chunk from the old volume to the new one, so slide steps are not
    // heard as clicks. frames is at least 1, as mix never passes an empty chunk.
    float gainStep = (g1 - g0) / static_cast<float>(frames);
    float gain = g0;
    for (size_t i = 0; i < frames; ++i, gain += gainStep) {
        // Fetches as many source frames as the position has passed: with step 2.0 two for each
        // output frame, with 0.5 one for every second output frame.
        while (v.frac >= 1.0) {
            v.prev[0] = v.cur[0];
            v.prev[1] = v.cur[1];
            if (!v.nextFrame(v.cur)) {
                // The end of a source that does not loop: the next play starts it again.
                v.state = ChannelState::Stopped;
                v.rewind();
                return;
            }
            v.frac -= 1.0;
        }
        float t = static_cast<float>(v.frac);
        out[2 * i] += (v.prev[0] + (v.cur[0] - v.prev[0]) * t) * gain;
        out[2 * i + 1] += (v.prev[1] + (v.cur[1] - v.prev[1]) * t) * gain;
        v.frac += v.step;
    }
}

void AudioMixer::mix(float* out, size_t frames) {
    // Voices add to the buffer, so it has to start at zero.
    std::fill(out, out + frames * 2, 0.0f);
    float sampleGain = toUnit(sampleVolumePercent);
    float streamGain = toUnit(streamVolumePercent);
    // Chunks are the outer loop so that all voices move through time together. 100 frames are
    // mixed as 64 and then 36.
    for (size_t offset = 0; offset < frames; offset += kChunkFrames) {
        size_t n = std::min(kChunkFrames, frames - offset);
        float* chunk = out + offset * 2;
        playbacks.forEach([&](Handle h, Voice& v) { mixVoice(v, h, chunk, n, sampleGain); });
        streams.forEach([&](Handle h, Stream& s) { mixVoice(s.voice, h, chunk, n, streamGain); });
    }
    // Clamped only after all voices are summed: 0.8 and 0.8 give 1.6, stored as 1.0, while a later
    // negative voice could still have brought the sum back into range.
    for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// The swap leaves the queue empty, so each notification is handed out once.
std::vector<SlideEnd> AudioMixer::takeSlideEnds() {
    std::vector<SlideEnd> taken;
    taken.swap(slideEnds);
    return taken;
}

// Keeps callbacks from being handed out for a channel that has been freed or replaced.
void AudioMixer::dropSlideEnds(Handle channel) {
    std::erase_if(slideEnds, [channel](const SlideEnd& e) { return e.channel == channel; });
}

}  // namespace vek::audio

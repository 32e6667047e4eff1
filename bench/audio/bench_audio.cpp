// Mixing 16 looping effect channels and 2 Vorbis music streams at 44100 Hz, reported as a
// multiple of real time ("x_realtime"; the goal is above 50 on one core). The reference sums
// the same 18 sources already decoded at the output rate: the least any mixer must do.
#include <benchmark/benchmark.h>

#include <vector>

#include "AudioMixer.h"
#include "SoundEncoder.h"
#include "SoundSynth.h"

namespace {

using vek::audio::AudioMixer;
using vek::sounds::SoundEncoder;
using vek::sounds::SoundSynth;

// Both benchmarks fill one block of interleaved stereo floats per iteration and publish the same
// rate counter, which makes them comparable. The sounds are synthesised and encoded once, on the
// first call to sources(), before the timed loop starts. setRealTimeCounter turns iterations into
// seconds of sound, and RatioReporter finds that counter by its name in the finished runs. The
// quotient is printed at the very end, once both numbers are known.
constexpr int kOutputRate = 44100;
constexpr int kEffectChannels = 16;
constexpr size_t kBlockFrames = 1024;  // one device buffer

struct Sources {
    std::vector<std::vector<uint8_t>> effects;
    std::vector<std::vector<uint8_t>> music;
    Sources() {
        const vek::sounds::Sound made[] = {SoundSynth::click(), SoundSynth::hoverTick(),
                                          SoundSynth::successChime(), SoundSynth::wrongBuzz()};
        for (const auto& s : made) effects.push_back(SoundEncoder::wav(s));
        music.push_back(SoundEncoder::vorbis(SoundSynth::meadowTrack(), 0.0f));
        music.push_back(SoundEncoder::vorbis(SoundSynth::marshTrack(), 0.0f));
    }
};

// The static keeps the encoding to one pass, although the library may call a benchmark function
// several times while it settles the iteration count. Nothing changes the vectors after
// construction, so pointers into them stay valid while a mixer plays.
const Sources& sources() {
    static Sources s;
    return s;
}

void setRealTimeCounter(benchmark::State& state, size_t framesPerIteration) {
    // kIsRate makes the library divide this value by the measured time. One block holds 1024 /
    // 44100 = 23.2 ms of sound, so an iteration that takes 0.232 ms gives 100.
    state.counters["x_realtime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * framesPerIteration / kOutputRate,
        benchmark::Counter::kIsRate);
}

void BM_MixEffectsAndStreams(benchmark::State& state) {
    AudioMixer mixer(kOutputRate);
    for (int i = 0; i < kEffectChannels; ++i) {
        // Four sounds are spread over 16 channels, so channels 0, 4, 8 and 12 all play the click.
        const auto& wav = sources().effects[i % sources().effects.size()];
        auto sample = mixer.loadSample(wav.data(), wav.size(), true);
        mixer.play(mixer.sampleChannel(sample), true);
    }
    for (const auto& ogg : sources().music) mixer.play(mixer.createStream(ogg.data(), ogg.size(), true), true);
    std::vector<float> out(kBlockFrames * 2);
    for (auto _ : state) {
        mixer.mix(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
    setRealTimeCounter(state, kBlockFrames);
}

void BM_ReferenceSumOfDecodedSources(benchmark::State& state) {
    // 18 stereo buffers of a few seconds, as if decoded and resampled ahead of time.
    std::vector<std::vector<float>> decoded;
    for (int i = 0; i < kEffectChannels + 2; ++i)
        decoded.push_back(SoundSynth::tone(220.0f + 30 * i, 3.0f, 2, kOutputRate, 0.05f).samples);
    std::vector<float> out(kBlockFrames * 2);
    size_t position = 0;
    // Two floats make a frame. All tones are requested with the same duration and rate, so the
    // first one's length serves for all.
    size_t length = decoded[0].size() / 2;
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (const auto& src : decoded) {
            for (size_t i = 0; i < kBlockFrames; ++i) {
                // Wraps within a block as well as between blocks. With 132300 frames, a block
                // starting at 132096 reads 204 frames, continues from frame 0, and the next block
                // starts at 820.
                size_t f = (position + i) % length;
                out[2 * i] += src[2 * f] * 0.8f;
                out[2 * i + 1] += src[2 * f + 1] * 0.8f;
            }
        }
        position = (position + kBlockFrames) % length;
        benchmark::DoNotOptimize(out.data());
    }
    setRealTimeCounter(state, kBlockFrames);
}

BENCHMARK(BM_ReferenceSumOfDecodedSources);
BENCHMARK(BM_MixEffectsAndStreams);

// Prints the mixer's speed beside the reference's after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("x_realtime");
            if (it == run.counters.end()) continue;
            // The name alone tells the two apart, so the reference benchmark must keep "Reference"
            // in its name and the other must not have it. A later run overwrites an earlier one.
            if (run.benchmark_name().find("Reference") != std::string::npos) reference = it->second;
            else mixer = it->second;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Both values start at 0, so a filter that leaves out either benchmark suppresses the line
        // and the division.
        if (mixer > 0 && reference > 0)
            std::printf("mixer: %.0f x real time (goal > 50); reference: %.0f x; mixer/reference = %.3f\n",
                        mixer, reference, mixer / reference);
    }

private:
    double mixer = 0;
    double reference = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

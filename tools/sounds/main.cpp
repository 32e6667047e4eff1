// vek_sounds OUTPUT_FOLDER: writes the game's synthesized effects (WAV) and music (Ogg Vorbis).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SoundEncoder.h"
#include "SoundSynth.h"

namespace {

// Low quality keeps the tracks small; they are soft pads and bells.
constexpr float kMusicQuality = 0.0f;

struct Output {
    const char* name;
    std::function<vek::sounds::Sound()> make;
    // Picks the encoder: true for Ogg Vorbis, false for WAV. Nothing derives it from the extension
    // in name, so the two must be kept in step by hand.
    bool vorbis;
};

bool write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Empty bytes count as failure, so an encoder that returns nothing is reported, though the
    // file has already been created or truncated by then. A failed open also leaves the stream
    // false here.
    return !bytes.empty() && static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vek_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    using vek::sounds::SoundSynth;
    const std::vector<Output> outputs = {
        {"click.wav", SoundSynth::click, false},
        {"hover.wav", SoundSynth::hoverTick, false},
        {"success.wav", SoundSynth::successChime, false},
        {"wrong.wav", SoundSynth::wrongBuzz, false},
        {"music_meadow.ogg", SoundSynth::meadowTrack, true},
        {"music_marsh.ogg", SoundSynth::marshTrack, true},
    };
    std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload does not throw on a filesystem error; a folder that could not be
    // made shows up as a failed write of click.wav.
    std::filesystem::create_directories(folder, error);
    for (const Output& o : outputs) {
        vek::sounds::Sound sound = o.make();
        auto bytes = o.vorbis ? vek::sounds::SoundEncoder::vorbis(sound, kMusicQuality)
                              : vek::sounds::SoundEncoder::wav(sound);
        // The first failure ends the run with 1, leaving earlier files in place; 2 is kept for
        // wrong usage.
        if (!write(folder / o.name, bytes)) {
            std::fprintf(stderr, "vek_sounds: cannot write %s\n", (folder / o.name).c_str());
            return 1;
        }
    }
    return 0;
}

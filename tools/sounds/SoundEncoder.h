// Writes sounds as RIFF WAVE (16-bit PCM) or Ogg Vorbis bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "SoundSynth.h"

namespace vek::sounds {

class SoundEncoder {
public:
    static std::vector<uint8_t> wav(const Sound& sound);
    // quality -0.1..1 (libvorbisenc's VBR scale); the same sound always gives the same bytes.
    static std::vector<uint8_t> vorbis(const Sound& sound, float quality);
};

}  // namespace vek::sounds

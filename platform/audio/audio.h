// The program's audio layer: one process-wide engine (see AudioEngine for its calls).
// Handles of freed or unknown objects are ignored; 0 is never a valid handle.
#pragma once

#include "AudioEngine.h"

namespace vek::audio {

AudioEngine& engine();

// The default device, else no device; answers which one runs.
Device startWithFallback(int frequency);
void stop();

}  // namespace vek::audio

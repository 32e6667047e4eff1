// The program's audio layer: one process-wide engine (see AudioEngine) reached through these
// calls. Handles of freed or unknown objects are ignored; 0 is never a valid handle.
#pragma once

#include "AudioEngine.h"

namespace vek::audio {

// The process's engine, for what the calls below do not cover.
AudioEngine& engine();

// Starts on the default device, false when it cannot open; Device::None always starts.
bool start(Device device, int frequency, Clock clock = Clock::Steady);
// The default device, else no device; answers which one runs.
Device startWithFallback(int frequency);
void stop();

void setSampleVolume(int volume);
void setStreamVolume(int volume);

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
bool notifyOnSlideEnd(Handle channel, SlideEndProc proc, uintptr_t user);

}  // namespace vek::audio

#include "xuiSFX.h"

#include "xuiAudioFile.h"
#include "xuiNodeKind.h"

namespace vek {

xuiSFX::xuiSFX() : xuiResource(xuiKindSFX) {}

xuiSFX::~xuiSFX() { free(); }

void xuiSFX::load(const std::wstring& path) {
    free();
    xuiAudioFile file;
    if (!file.open(path) || !file.memoryData()) return;
    // The layer decodes the whole sample now, so the file closes with this scope.
    sample = audio::engine().loadSample(file.memoryData(), file.memorySize(), loop != 0);
}

void xuiSFX::play() {
    if (!sample) return;
    channel = audio::engine().sampleChannel(sample);
    audio::engine().play(channel, true);
}

void xuiSFX::stop() { audio::engine().stopSample(sample); }

void xuiSFX::free() {
    audio::engine().freeSample(sample);
    sample = 0;
    channel = 0;
}

}  // namespace vek

// A sound effect: a sample decoded once from the content and played on a fresh channel each
// time, at most one playback at a time.
#pragma once

#include <cstdint>
#include <string>

#include "audio.h"
#include "xuiResource.h"

namespace vek {

class xuiSFX : public xuiResource {
public:
    xuiSFX();
    ~xuiSFX() override;
    xuiSFX(const xuiSFX&) = delete;
    xuiSFX& operator=(const xuiSFX&) = delete;

    // Only an archive entry (held in memory) with a size above 0 gives a sample.
    void load(const std::wstring& path);
    void play();
    void stop();
    void free();

    void setLoop(int32_t loop) { this->loop = loop; }
    int32_t getLoop() const { return loop; }
    audio::Handle getSample() const { return sample; }
    audio::Handle getChannel() const { return channel; }

private:
    audio::Handle sample = 0;
    audio::Handle channel = 0;
    int32_t loop = 0;
};

}  // namespace vek

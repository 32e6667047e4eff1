// One named track of the music player: the looping audio stream it plays (not owned).
#pragma once

#include <string>
#include <utility>

#include "xuiResource.h"

namespace vek {

class xuiAudioStream;

class xuiMusicTrack : public xuiResource {
public:
    xuiMusicTrack();

    const std::wstring& getName() const { return name; }
    void setName(std::wstring value) { name = std::move(value); }
    xuiAudioStream* getAudioStream() const { return stream; }
    void setAudioStream(xuiAudioStream* value) { stream = value; }

private:
    std::wstring name;
    xuiAudioStream* stream = nullptr;
};

}  // namespace vek

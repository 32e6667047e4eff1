// One named track of the music player: the looping audio stream it plays (not owned).
#pragma once

#include <string>

#include "xuiResource.h"

namespace vek {

class xuiAudioStream;

class xuiMusicTrack : public xuiResource {
public:
    xuiMusicTrack();

    const std::wstring& getName() const { return name; }
    void setName(const std::wstring& value) { name = value; }
    xuiAudioStream* getAudioStream() const { return stream; }
    void setAudioStream(xuiAudioStream* value) { stream = value; }

private:
    std::wstring name;
    xuiAudioStream* stream = nullptr;
};

}  // namespace vek

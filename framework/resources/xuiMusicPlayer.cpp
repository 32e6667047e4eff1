#include "xuiMusicPlayer.h"

#include "xuiAudioLock.h"
#include "xuiAudioStream.h"
#include "xuiMusicTrack.h"
#include "xuiNodeKind.h"

namespace vek {

xuiMusicPlayer::xuiMusicPlayer() : xuiResource(xuiKindMusicPlayer) {}

xuiMusicPlayer::~xuiMusicPlayer() {
    // A slide still under way must not call back into a player that is gone.
    xuiAudioStream::forgetContext(this);
}

xuiMusicTrack* xuiMusicPlayer::getTrack(int index) const {
    if (index < 0 || index >= getTrackCount()) return nullptr;
    return tracks[static_cast<size_t>(index)];
}

void xuiMusicPlayer::addTrack(xuiMusicTrack* track) {
    if (track) tracks.push_back(track);
}

void xuiMusicPlayer::play(const std::wstring& name) {
    for (xuiMusicTrack* track : tracks) {
        if (track->getName() == name) {
            play(track);
            return;
        }
    }
}

void xuiMusicPlayer::play(xuiMusicTrack* track) {
    if (!track) return;
    xuiAudioLock::Guard lock;
    fadeOut();
    playTrack(track);
}

void xuiMusicPlayer::fadeOut() {
    xuiAudioLock::Guard lock;
    if (fading) return;
    fading = current;
    if (!current) return;
    if (xuiAudioStream* stream = current->getAudioStream())
        stream->fadeOut(this, fadeOutTime);
    else
        fadeOutEnded(this);  // nothing to fade: the fade is over
}

void xuiMusicPlayer::playTrack(xuiMusicTrack* track) {
    if (!track) return;
    xuiAudioLock::Guard lock;
    if (next) return;
    next = track;
    if (!fading) startNext();
}

void xuiMusicPlayer::startNext() {
    if (xuiAudioStream* stream = next->getAudioStream())
        stream->playFaded(0, 1, fadeInTime, this);
    else
        fadeInEnded(this);  // nothing to fade in: it is the current track at once
}

bool xuiMusicPlayer::canPauseOrResume() const {
    // The track fading out belongs to a cross-fade: a slide of its own would replace the
    // cross-fade's and leave the next track waiting for good.
    return current && current != fading && current->getAudioStream();
}

void xuiMusicPlayer::fadeOutAndPause() {
    xuiAudioLock::Guard lock;
    if (canPauseOrResume()) current->getAudioStream()->slideVolume(&pauseEnded, 0, fadeOutTime, this);
}

void xuiMusicPlayer::resume() {
    xuiAudioLock::Guard lock;
    if (canPauseOrResume()) current->getAudioStream()->play(0, 1, fadeInTime);
}

void xuiMusicPlayer::fadeOutEnded(void* context) {
    auto* player = static_cast<xuiMusicPlayer*>(context);
    xuiAudioLock::Guard lock;
    if (!player->fading) return;
    player->fading = nullptr;
    player->current = nullptr;
    if (player->next) player->startNext();
}

void xuiMusicPlayer::fadeInEnded(void* context) {
    auto* player = static_cast<xuiMusicPlayer*>(context);
    xuiAudioLock::Guard lock;
    if (!player->next) return;
    player->current = player->next;
    player->next = nullptr;
}

void xuiMusicPlayer::pauseEnded(void* context) {
    auto* player = static_cast<xuiMusicPlayer*>(context);
    xuiAudioLock::Guard lock;
    xuiMusicTrack* track = player->current;
    if (!track || !track->getAudioStream() || !track->getAudioStream()->getHandle()) return;
    track->getAudioStream()->pause();
}

}  // namespace vek

// Plays one music track at a time and cross-fades between them: the current track fades
// out, and when that fade has ended the next one starts from silence and fades in.
#pragma once

#include <string>
#include <vector>

#include "xuiResource.h"

namespace vek {

class xuiMusicTrack;

class xuiMusicPlayer : public xuiResource {
public:
    xuiMusicPlayer();
    ~xuiMusicPlayer() override;
    xuiMusicPlayer(const xuiMusicPlayer&) = delete;
    xuiMusicPlayer& operator=(const xuiMusicPlayer&) = delete;

    // The first track of that exact name; nothing when no track has it.
    void play(const std::wstring& name);
    void play(xuiMusicTrack* track);
    // Dropped while another track waits to fade in.
    void playTrack(xuiMusicTrack* track);
    // Unless a track is already fading out, the current track starts fading out.
    void fadeOut();
    void fadeOutAndPause();
    void resume();

    float getFadeInTime() const { return fadeInTime; }
    void setFadeInTime(float seconds) { fadeInTime = seconds; }
    float getFadeOutTime() const { return fadeOutTime; }
    void setFadeOutTime(float seconds) { fadeOutTime = seconds; }
    // Read from documents and kept; the cross-fade is timed by the fade-out and fade-in times.
    float getCrossFadeInterval() const { return crossFadeInterval; }
    void setCrossFadeInterval(float seconds) { crossFadeInterval = seconds; }

    xuiMusicTrack* getCurrentTrack() const { return current; }
    xuiMusicTrack* getNextTrack() const { return next; }
    xuiMusicTrack* getFadingTrack() const { return fading; }
    int getTrackCount() const { return static_cast<int>(tracks.size()); }
    xuiMusicTrack* getTrack(int index) const;
    void addTrack(xuiMusicTrack* track);

    // The slide-end callbacks; each receives the player.
    static void fadeOutEnded(void* player);
    static void fadeInEnded(void* player);
    static void pauseEnded(void* player);

private:
    void startNext();
    bool canPauseOrResume() const;

    std::vector<xuiMusicTrack*> tracks;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float crossFadeInterval = 0;
    xuiMusicTrack* current = nullptr;
    xuiMusicTrack* next = nullptr;
    xuiMusicTrack* fading = nullptr;
};

}  // namespace vek

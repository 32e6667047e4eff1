// The one process-wide audio lock: the music's slide-end callbacks run under it on the audio
// layer's thread, and the game thread holds it while it changes track state or a callback slot.
#pragma once

#include "CriticalSection.h"

namespace vek {

class xuiAudioLock {
public:
    // At start-up, before the first sound.
    static void create();
    // At exit, after the audio layer has stopped: its thread may be waiting for the lock.
    static void destroy();
    static bool exists();

    // Holds the lock for a scope (the owning thread may take it again); does nothing while
    // no lock exists.
    class Guard {
    public:
        Guard();
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        os::CriticalSection* held;
    };

private:
    // A plain pointer, so that it is still readable during static destruction.
    static os::CriticalSection*& instance();
};

}  // namespace vek

/*
 * Keeps one critical section behind a function-local pointer, which create() fills only when it is
 * empty.
 */
#include "xuiAudioLock.h"

namespace vek {

os::CriticalSection*& xuiAudioLock::instance() {
    static os::CriticalSection* lock = nullptr;
    return lock;
}

void xuiAudioLock::create() {
    if (!instance()) instance() = new os::CriticalSection();
}

void xuiAudioLock::destroy() {
    delete instance();
    instance() = nullptr;
}

bool xuiAudioLock::exists() { return instance() != nullptr; }

// The pointer is remembered, so the destructor leaves the same section this entered.
xuiAudioLock::Guard::Guard() : held(instance()) {
    if (held) held->enter();
}

xuiAudioLock::Guard::~Guard() {
    if (held) held->leave();
}

}  // namespace vek

#include "xuiAudioLock.h"

namespace vek {

std::unique_ptr<os::CriticalSection>& xuiAudioLock::instance() {
    static std::unique_ptr<os::CriticalSection> lock;
    return lock;
}

void xuiAudioLock::create() {
    if (!instance()) instance() = std::make_unique<os::CriticalSection>();
}

void xuiAudioLock::destroy() { instance().reset(); }

bool xuiAudioLock::exists() { return instance() != nullptr; }

xuiAudioLock::Guard::Guard() : held(instance().get()) {
    if (held) held->enter();
}

xuiAudioLock::Guard::~Guard() {
    if (held) held->leave();
}

}  // namespace vek

// A lock that the owning thread may take again while it holds it.
#pragma once

#include <mutex>

namespace vek::os {

class CriticalSection {
public:
    void enter() { mutex.lock(); }
    void leave() { mutex.unlock(); }
    bool tryEnter() { return mutex.try_lock(); }

private:
    std::recursive_mutex mutex;
};

}  // namespace vek::os

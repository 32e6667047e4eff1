// Timers that call a callback on their own thread about every interval milliseconds; the
// callback answers the next interval, 0 stops it.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "gfApi.h"

namespace vek {

class gfTimers {
public:
    ~gfTimers();

    // Starts a timer; answers its id (above 0), or 0 when the arguments are unusable.
    int add(uint32_t interval, gfTimerCallback callback, uint32_t param);
    // Stops a timer and waits for its thread (unless called from that thread); false for an
    // unknown id.
    bool remove(int id);
    void removeAll();

private:
    struct Timer {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable wake;
        bool stop = false;
    };

    static void run(std::shared_ptr<Timer> timer, uint32_t interval, gfTimerCallback callback,
                    uint32_t param);
    static void stopAndJoin(std::shared_ptr<Timer> timer);

    std::mutex mutex_;
    std::map<int, std::shared_ptr<Timer>> timers_;
    int nextId_ = 1;
};

}  // namespace vek

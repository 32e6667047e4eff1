// The library's event queue: filled from SDL on the main thread and by gfSDLPushEvent from any
// thread, emptied by waits and takes that may select one event type.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "gfApi.h"

namespace vek {

class gfEventQueue {
public:
    // A queue this long means nobody is reading; further events are refused.
    static constexpr size_t kCapacity = 4096;

    // Queues a copy unless the queue is full or (for events from the system) a filter drops it;
    // answers whether it was queued.
    bool push(const gfEvent& event, bool filtered = false);

    // Takes (or with remove false, copies) up to count queued events of the given type (0 = any),
    // oldest first, and answers how many.
    int take(gfEvent* out, int count, int32_t type, bool remove);

    // Takes (or copies) the oldest event, waiting at most timeout for one to arrive.
    bool waitTake(gfEvent* out, std::chrono::milliseconds timeout, bool remove = true);

    void addFilter(gfEventFilter filter, void* context);
    void removeFilter(gfEventFilter filter, void* context);
    void clear();

private:
    bool passesFilters(const gfEvent& event);

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<gfEvent> events_;
    std::vector<std::pair<gfEventFilter, void*>> filters_;
};

}  // namespace vek

/*
 * Holds events in arrival order under one mutex that also guards the filter list. Pushing wakes
 * one waiter; taking scans from the oldest event and can remove or merely copy.
 */
#include "gfEventQueue.h"

#include <algorithm>

namespace vek {

bool gfEventQueue::push(const gfEvent& event, bool filtered) {
    if (filtered && !passesFilters(event)) return false;
    {
        std::lock_guard lock(mutex_);
        if (events_.size() >= kCapacity) return false;
        events_.push_back(event);
    }
    // Signalled after the lock is released, so the woken thread does not at once block on it.
    arrived_.notify_one();
    return true;
}

int gfEventQueue::take(gfEvent* out, int count, int32_t type, bool remove) {
    std::lock_guard lock(mutex_);
    int taken = 0;
    for (auto it = events_.begin(); it != events_.end() && taken < count;) {
        if (type != gfNoEvent && it->type != type) {
            ++it;
            continue;
        }
        // With a null out, matching events are still counted, and removed if asked.
        if (out) out[taken] = *it;
        ++taken;
        it = remove ? events_.erase(it) : it + 1;
    }
    return taken;
}

bool gfEventQueue::waitTake(gfEvent* out, std::chrono::milliseconds timeout, bool remove) {
    std::unique_lock lock(mutex_);
    // The predicate ignores spurious wake-ups and returns at once when events are already queued.
    if (!arrived_.wait_for(lock, timeout, [this] { return !events_.empty(); })) return false;
    if (out) *out = events_.front();
    if (remove) events_.pop_front();
    return true;
}

void gfEventQueue::addFilter(gfEventFilter filter, void* context) {
    if (!filter) return;
    std::lock_guard lock(mutex_);
    filters_.emplace_back(filter, context);
}

void gfEventQueue::removeFilter(gfEventFilter filter, void* context) {
    std::lock_guard lock(mutex_);
    // Removes each registration of this exact pair, so one added twice goes entirely.
    std::erase(filters_, std::make_pair(filter, context));
}

void gfEventQueue::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

// Filters run outside the lock, so that one may push events of its own.
bool gfEventQueue::passesFilters(const gfEvent& event) {
    // Works on a copy, so a filter may also add or remove filters; such changes count from the
    // next event.
    std::vector<std::pair<gfEventFilter, void*>> filters;
    {
        std::lock_guard lock(mutex_);
        filters = filters_;
    }
    return std::all_of(filters.begin(), filters.end(),
                       [&](const auto& f) { return f.first(f.second, &event) != 0; });
}

}  // namespace vek

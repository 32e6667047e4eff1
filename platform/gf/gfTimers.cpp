#include "gfTimers.h"

#include <chrono>
#include <vector>

namespace vek {

gfTimers::~gfTimers() { removeAll(); }

int gfTimers::add(uint32_t interval, gfTimerCallback callback, uint32_t param) {
    if (!callback || interval == 0) return 0;
    auto timer = std::make_shared<Timer>();
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    timer->thread = std::thread(run, timer, interval, callback, param);
    timers_[id] = std::move(timer);
    return id;
}

bool gfTimers::remove(int id) {
    std::shared_ptr<Timer> timer;
    {
        std::lock_guard lock(mutex_);
        auto it = timers_.find(id);
        if (it == timers_.end()) return false;
        timer = std::move(it->second);
        timers_.erase(it);
    }
    stopAndJoin(std::move(timer));
    return true;
}

void gfTimers::removeAll() {
    std::map<int, std::shared_ptr<Timer>> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(timers_);
    }
    for (auto& [id, timer] : all) stopAndJoin(std::move(timer));
}

// Each tick is due one interval after the previous one was due, so the rate holds; after a stall
// longer than an interval the schedule restarts from now instead of firing a burst.
void gfTimers::run(std::shared_ptr<Timer> timer, uint32_t interval, gfTimerCallback callback,
                   uint32_t param) {
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now() + std::chrono::milliseconds(interval);
    std::unique_lock lock(timer->mutex);
    while (!timer->stop) {
        if (timer->wake.wait_until(lock, due, [&timer] { return timer->stop; })) break;
        lock.unlock();
        interval = callback(param, interval);
        lock.lock();
        if (interval == 0) break;
        auto now = Clock::now();
        due += std::chrono::milliseconds(interval);
        if (due < now) due = now + std::chrono::milliseconds(interval);
    }
}

void gfTimers::stopAndJoin(std::shared_ptr<Timer> timer) {
    {
        std::lock_guard lock(timer->mutex);
        timer->stop = true;
    }
    timer->wake.notify_all();
    if (timer->thread.get_id() == std::this_thread::get_id()) {
        // Removed from its own callback: the thread ends by itself once the callback returns,
        // holding its own share of the record.
        timer->thread.detach();
        return;
    }
    if (timer->thread.joinable()) timer->thread.join();
}

}  // namespace vek

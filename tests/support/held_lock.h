#pragma once
#include <atomic>
#include <future>
#include <string>
#include <string_view>
#include <thread>

#include "platform/file_system.h"

namespace kelvara::testing {

// Another writer in the middle of its write of path: it holds the settings lock
// (taken by the file layer itself, on a thread of its own) until released.
class HeldLock {
  public:
    explicit HeldLock(const std::string& path) {
        std::promise<void> ready;
        std::future<void> started = ready.get_future();
        holder_ = std::thread([this, path, &ready] {
            platform::rewriteLocked(
                path,
                [&](std::string_view, std::string&) {
                    held_ = true;
                    ready.set_value();
                    release_.get_future().wait();
                    return platform::Edit::Unchanged;
                },
                nullptr);
            if (!held_) ready.set_value();
        });
        started.wait();
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // False when the lock could not be taken at all.
    bool held() const { return held_; }
    void release() {
        if (!holder_.joinable()) return;
        if (held_) release_.set_value();
        holder_.join();
    }

  private:
    std::atomic<bool> held_{false};
    std::promise<void> release_;
    std::thread holder_;
};

}  // namespace kelvara::testing

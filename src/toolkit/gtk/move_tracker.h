#pragma once
#include <cstddef>
#include <deque>
#include <utility>

namespace tk::gtk {

// Tells the window system's answers to our own move requests apart from
// positions chosen by someone else (a window manager placing or constraining
// the window, a user moving it with the manager's keys). Requests are answered
// in order, but a manager may answer one with another position, and X sends
// nothing for a request that changes nothing.
class MoveTracker {
  public:
    void requested(int x, int y) {
        if (!pending_.empty() && pending_.back() == std::pair{x, y}) return;
        // A request that never got an answer must not hold the rest up forever.
        if (pending_.size() >= kMaxPending) pending_.pop_front();
        pending_.emplace_back(x, y);
    }

    // The window is reported at (x, y), by the window manager (its synthetic
    // notices, ICCCM 4.1.5) or by the X server itself. True when that position
    // is the real one to adopt: the manager chose it, no request of ours
    // explains it and none is still in flight. The server's own notices only
    // answer requests: they carry the position at the time they are read, and
    // GTK may not have sent a stored position yet.
    bool reported(int x, int y, bool by_manager) {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i] == std::pair{x, y}) {
                pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(i) + 1);
                return false;
            }
        }
        if (!by_manager) return false;
        if (pending_.empty()) return true;
        // Our oldest request was answered with another place; a later answer counts.
        pending_.pop_front();
        return pending_.empty();
    }

    bool settled() const { return pending_.empty(); }
    void reset() { pending_.clear(); }

  private:
    static constexpr std::size_t kMaxPending = 64;
    std::deque<std::pair<int, int>> pending_;
};

}  // namespace tk::gtk

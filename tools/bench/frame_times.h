// Frame times collected one by one and summed up as a player feels them:
// the median and the 95th percentile, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

class FrameTimes {
public:
    // Marks the end of a shown frame; from the second mark on, the time
    // since the last one is kept when `keep` is set.
    void mark(bool keep) {
        const Clock::time_point now = Clock::now();
        if (marked_ && keep) times_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
        marked_ = true;
    }
    size_t count() const { return times_.size(); }
    double median() const { return at_share(0.5); }
    double p95() const { return at_share(0.95); }

private:
    using Clock = std::chrono::steady_clock;

    // The time that `share` of the frames take at most.
    double at_share(double share) const {
        if (times_.empty()) return 0.0;
        std::vector<double> sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        const size_t rank = static_cast<size_t>(share * static_cast<double>(sorted.size()) + 0.999999);
        return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
    }

    std::vector<double> times_;
    Clock::time_point last_{};
    bool marked_ = false;
};

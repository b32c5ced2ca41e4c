#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace gleanwick {

/// Repeated measurements of one thing, in milliseconds.
class Samples {
public:
    /// Adds the time that passes during `work`.
    void Time(auto work) { Measure(CLOCK_MONOTONIC, work); }
    /// Adds the time that this thread computes during `work`.
    void TimeCpu(auto work) { Measure(CLOCK_THREAD_CPUTIME_ID, work); }

    double Median() const { return Quantile(0.5); }
    double Worst() const { return Quantile(1); }
    double Quantile(double share) const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
    }

private:
    void Measure(clockid_t clock, auto work) {
        const double start = Now(clock);
        work();
        values.push_back(Now(clock) - start);
    }

    static double Now(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    std::vector<double> values;
};

} // namespace gleanwick

#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace velorun {

struct Figure {
    std::string Name;
    double Value;
};

using Figures = std::vector<Figure>;

/// `race_frame_vs_blank`, `race_frame_p99_vs_median` and `sim_vs_physics`, in a race of four cars.
Figures MeasureRace();
/// `race_load_frames` and `screen_open_frames`: the slowest place, and the slowest screen.
Figures MeasureWaits();
/// `first_frame_vs_blank`, of the real game beside this program, and `blank_memory_mb`.
Figures MeasureLaunch();
/// `idle_home_cpu_percent`, of the real game left alone on its home page, and `race_cpu_percent`, of a race driven in
/// real time: the processor time of all threads over the wall time, in percent of one core.
Figures MeasureCpu();
/// `peak_memory_mb`, over the tour, which includes a race in each place.
Figures MeasurePeakMemory();
/// `memory_growth_races_percent`, from the 10th race to the 100th.
Figures MeasureGrowthOverRaces();
/// `memory_growth_endless_percent`, from the 5th kilometre to the 50th.
Figures MeasureGrowthOverDistance();

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// The value that this share of the samples do not exceed.
inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(size_t(share * double(samples.size() - 1)));
}

inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

}  // namespace velorun

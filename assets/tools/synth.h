#pragma once

#include <vector>

namespace kelvara_assets {

// One partial of a struck tone: frequency ratio to the fundamental, level and
// the time in seconds over which it dies away to 1/e.
struct Partial {
    double ratio;
    double level;
    double decay;
};

// A buffer of mono samples at kSampleRate with a few instruments that add into it.
class Track {
  public:
    explicit Track(double seconds);

    // A struck bell-like tone starting at `at` seconds, with a soft 3 ms attack.
    void strike(double at, double freq, const std::vector<Partial>& partials, double gain);
    // A short mechanical tick: band-passed noise plus a damped metal ring.
    void tick(double at, double ring_hz, double gain);

    // Scales to the given peak and fades both ends so playback never pops.
    std::vector<double> finish(double peak, double fade_in, double fade_out) const;

  private:
    std::vector<double> s_;
};

}  // namespace kelvara_assets

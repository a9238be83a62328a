#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "wav_file.h"

namespace kelvara_assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

// RBJ band-pass biquad, enough to colour a noise burst.
class BandPass {
  public:
    BandPass(double centre, double q) {
        const double w = 2 * kPi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Fixed-seed noise so every build writes the same bytes.
class Noise {
  public:
    double operator()() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

  private:
    std::uint64_t state_ = 0x4b656c76617261ULL;
};

std::size_t index_of(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

}  // namespace

Track::Track(double seconds) : s_(index_of(seconds), 0.0) {}

void Track::strike(double at, double freq, const std::vector<Partial>& partials, double gain) {
    const double attack = 0.003;
    for (std::size_t i = index_of(at); i < s_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate - at;
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
        double v = 0;
        for (const Partial& p : partials) {
            if (freq * p.ratio >= kSampleRate / 2.0) continue;  // keep clear of aliasing
            v += p.level * std::exp(-t / p.decay) * std::sin(2 * kPi * freq * p.ratio * t);
        }
        s_[i] += gain * rise * v;
    }
}

void Track::tick(double at, double ring_hz, double gain) {
    Noise noise;
    BandPass colour(3200, 1.2);
    const std::size_t start = index_of(at);
    const double length = 0.09;
    const std::size_t end = std::min(s_.size(), start + index_of(length));
    for (std::size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / kSampleRate;
        const double rise = t < 0.0004 ? t / 0.0004 : 1.0;
        // Taper the last 15 ms so the tick never ends on a step.
        const double tail = std::clamp((length - t) / 0.015, 0.0, 1.0);
        const double burst = colour(noise()) * std::exp(-t / 0.0025);
        const double ring = 0.5 * std::exp(-t / 0.007) * std::sin(2 * kPi * ring_hz * t);
        const double thump = 0.35 * std::exp(-t / 0.012) * std::sin(2 * kPi * 160 * t);
        s_[i] += gain * rise * tail * (2.5 * burst + ring + thump);
    }
}

std::vector<double> Track::finish(double peak, double fade_in, double fade_out) const {
    std::vector<double> out = s_;
    double top = 0;
    for (double v : out) top = std::max(top, std::abs(v));
    if (top > 0)
        for (double& v : out) v *= peak / top;
    const std::size_t in = std::min(out.size(), index_of(fade_in));
    const std::size_t outn = std::min(out.size(), index_of(fade_out));
    for (std::size_t i = 0; i < in; ++i)
        out[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < outn; ++i)
        out[out.size() - 1 - i] *=
            0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(outn));
    return out;
}

}  // namespace kelvara_assets

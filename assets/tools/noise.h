#pragma once

#include <array>
#include <cstdint>

namespace kelvara_assets {

// Seeded 3D gradient noise. Sampling on the unit sphere gives a seamless
// planet surface with no poles pinched and no longitude seam.
class Noise3 {
  public:
    explicit Noise3(std::uint32_t seed);

    // About -1 … 1, smooth.
    double at(double x, double y, double z) const;

    // Fractal sum of octaves, normalised to about -1 … 1.
    double fbm(double x, double y, double z, int octaves, double lacunarity = 2.0,
               double gain = 0.5) const;

  private:
    double grad(int hash, double x, double y, double z) const;
    std::array<std::uint8_t, 512> perm_{};
};

}  // namespace kelvara_assets

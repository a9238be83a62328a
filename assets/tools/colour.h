#pragma once

namespace kelvara_assets {

// A colour with channels 0 … 1, as cairo takes them.
struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb8(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

}  // namespace kelvara_assets

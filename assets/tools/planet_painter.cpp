#include "planet_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "noise.h"

namespace kelvara_assets {

namespace {

struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(V3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
double dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 normalise(V3 a) {
    return a * (1.0 / std::sqrt(dot(a, a)));
}
V3 mix(V3 a, V3 b, double t) {
    return a + (b + a * -1.0) * t;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double smoothstep(double e0, double e1, double v) {
    double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Sunlight from the upper left, slightly in front, like a desk lamp.
const V3 kLight = normalise({-0.55, -0.5, 0.68});

const V3 kDeepSea{0.015, 0.07, 0.22};
const V3 kShallowSea{0.05, 0.30, 0.50};
const V3 kSand{0.78, 0.71, 0.50};
const V3 kDesert{0.74, 0.60, 0.38};
const V3 kGrass{0.36, 0.50, 0.22};
const V3 kForest{0.12, 0.33, 0.13};
const V3 kRock{0.44, 0.38, 0.33};
const V3 kIce{0.92, 0.95, 1.0};
const V3 kCloud{0.98, 0.98, 1.0};
const V3 kSky{0.38, 0.62, 1.0};
const V3 kGlow{0.45, 0.72, 1.0};

class Planet {
  public:
    Planet() : terrain_(7), moisture_(19), clouds_(41), warp_(73) {}

    // Colour of the lit surface seen along normal n (screen space, z towards us).
    V3 shade(V3 n) const {
        const V3 p = to_planet(n);
        const double lat = std::abs(p.y);
        bool sea = false;
        V3 ground = surface(p, lat, sea);

        const double cloud = cloud_cover(p);
        V3 col = mix(ground, kCloud, cloud);

        const double ndl = dot(n, kLight);
        const double day = std::pow(clamp01((ndl + 0.12) / 1.12), 1.15);
        col = col * (0.03 + 1.05 * day) + V3{0.004, 0.008, 0.025};

        if (sea) {
            const V3 half = normalise(kLight + V3{0, 0, 1});
            const double glint = std::pow(std::max(0.0, dot(n, half)), 70.0);
            col = col + V3{1.0, 0.97, 0.9} * (glint * 0.55 * (1 - cloud));
        }
        // Dusk: a warm tint along the terminator.
        const double dusk = std::exp(-std::pow((ndl - 0.02) / 0.09, 2)) * 0.07;
        col = col + V3{1.0, 0.45, 0.15} * dusk;

        // Atmosphere seen edge-on near the limb, blue on the day side.
        const double fres = std::pow(1.0 - n.z, 2.2);
        const double lit = clamp01((ndl + 0.35) / 1.2);
        col = mix(col, kSky, clamp01(fres * 0.7 * lit + 0.04 * day));
        return col;
    }

  private:
    // Tilted axis and a chosen spin show both a continent and an ocean.
    static V3 to_planet(V3 n) {
        const double tilt = 0.38, spin = 2.1;
        const double ct = std::cos(tilt), st = std::sin(tilt);
        V3 a{ct * n.x - st * n.y, st * n.x + ct * n.y, n.z};
        const double cs = std::cos(spin), ss = std::sin(spin);
        return {cs * a.x + ss * a.z, a.y, -ss * a.x + cs * a.z};
    }

    V3 surface(V3 p, double lat, bool& sea) const {
        // Domain warp turns blobby noise into coastlines with bays and capes.
        const V3 w{warp_.fbm(p.x * 1.7 + 3.1, p.y * 1.7, p.z * 1.7, 4),
                   warp_.fbm(p.x * 1.7, p.y * 1.7 + 7.7, p.z * 1.7, 4),
                   warp_.fbm(p.x * 1.7, p.y * 1.7, p.z * 1.7 + 1.9, 4)};
        const V3 q = p * 1.25 + w * 0.45;
        const double h = terrain_.fbm(q.x, q.y, q.z, 7) + 0.02;
        const double wet = moisture_.fbm(p.x * 2.3, p.y * 2.3, p.z * 2.3, 5);
        const double cold = lat * 1.15 + std::max(h, 0.0) * 0.5 + 0.12 * wet;

        V3 col;
        if (h < 0) {
            sea = true;
            col = mix(kDeepSea, kShallowSea, smoothstep(-0.45, 0.0, h));
        } else {
            const V3 lowland = mix(kDesert, mix(kGrass, kForest, smoothstep(0.05, 0.45, wet)),
                                   smoothstep(-0.35, 0.05, wet + 0.4 * lat - 0.15));
            col = mix(kSand, lowland, smoothstep(0.0, 0.04, h));
            col = mix(col, kRock, smoothstep(0.30, 0.55, h));
        }
        const double ice = smoothstep(0.86, 0.93, cold + (sea ? 0.0 : 0.05));
        return mix(col, kIce, ice);
    }

    double cloud_cover(V3 p) const {
        // A gentle shear by latitude streams the clouds into weather bands; the
        // warp curls them into swirls instead of straight streaks.
        const double a = 0.2 * std::sin(p.y * 5.0);
        const double ca = std::cos(a), sa = std::sin(a);
        const V3 r{ca * p.x + sa * p.z, p.y * 1.2, -sa * p.x + ca * p.z};
        const double wx = clouds_.fbm(r.x * 1.8 + 11, r.y * 1.8, r.z * 1.8, 4);
        const double wy = clouds_.fbm(r.x * 1.8, r.y * 1.8 + 23, r.z * 1.8, 4);
        const double c =
            clouds_.fbm(r.x * 3.0 + 0.35 * wx, r.y * 3.0 + 0.35 * wy, r.z * 3.0 + 5, 6, 2.0, 0.55);
        const double band = 0.1 * std::cos(p.y * 9.0);
        return smoothstep(-0.02, 0.5, c + band) * 0.95;
    }

    Noise3 terrain_, moisture_, clouds_, warp_;
};

std::uint8_t to_byte(double v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0));
}

}  // namespace

double planet_glow_radius(int size) {
    return size / 2.0 - std::max(2.0, size * 0.004);
}

double planet_disc_radius(int size) {
    return planet_glow_radius(size) - size * 0.022;
}

Surface paint_planet(int size) {
    Surface surface = make_surface(size, size);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());

    const Planet planet;
    const double c = size / 2.0;
    const double r = planet_disc_radius(size);
    const double glow = planet_glow_radius(size) - r;
    const double lx = kLight.x / std::hypot(kLight.x, kLight.y);
    const double ly = kLight.y / std::hypot(kLight.x, kLight.y);

    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < size; ++x) {
            const double dx = (x + 0.5 - c) / r, dy = (y + 0.5 - c) / r;
            const double d = std::hypot(dx, dy);
            const double outside = (d - 1.0) * r;  // pixels past the disc edge
            if (outside >= glow) {
                row[x] = 0;  // exactly transparent: clicks pass through here
                continue;
            }
            // Glow, brighter on the sunlit side.
            double ga = 0;
            if (outside > -1.0) {
                const double t = std::max(0.0, outside) / glow;
                const double side = clamp01(((dx * lx + dy * ly) / std::max(d, 1e-9) + 0.4) / 1.4);
                ga = std::pow(1.0 - t, 2.6) * 0.7 * (0.2 + 0.8 * side);
            }
            const double cover = clamp01(r * (1.0 - d) + 0.5);
            V3 col{0, 0, 0};
            if (cover > 0) {
                const double k = d > 0.9999 ? 0.9999 / d : 1.0;
                const double nx = dx * k, ny = dy * k;
                col = planet.shade({nx, ny, std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny))});
            }
            const double a = cover + ga * (1 - cover);
            const std::uint8_t ab = to_byte(a);
            if (ab == 0) {
                row[x] = 0;
                continue;
            }
            // Straight colour of the blend, then premultiplied by the stored alpha.
            const V3 pre = col * cover + kGlow * (ga * (1 - cover));
            auto chan = [&](double v) {
                return static_cast<std::uint32_t>(std::lround(clamp01(v / a) * ab));
            };
            row[x] =
                (std::uint32_t{ab} << 24) | (chan(pre.x) << 16) | (chan(pre.y) << 8) | chan(pre.z);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace kelvara_assets

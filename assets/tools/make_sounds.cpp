// Writes the three command sounds.
// Usage: make_sounds <sounds-folder>
#include <cstdio>
#include <exception>
#include <string>

#include "synth.h"
#include "tool_main.h"
#include "wav_file.h"

namespace {

using namespace kelvara_assets;

// Inharmonic partials of a small struck bell; the upper ones die first.
const std::vector<Partial> kBell = {
    {1.0, 1.0, 0.16}, {2.0, 0.45, 0.11}, {2.76, 0.3, 0.07}, {5.4, 0.12, 0.04}, {8.93, 0.04, 0.025}};

// Cash-register chime: the drawer's tick, then two bright notes a fourth apart.
std::vector<double> till() {
    Track t(0.55);
    t.tick(0.0, 2400, 0.35);
    t.strike(0.02, 1318.5, kBell, 0.8);  // E6
    t.strike(0.11, 1760.0, kBell, 0.9);  // A6
    return t.finish(0.7, 0.001, 0.08);
}

// A latch: a sharp tick and its softer echo as the bolt seats.
std::vector<double> lock() {
    Track t(0.15);
    t.tick(0.0, 1900, 1.0);
    t.tick(0.045, 1500, 0.55);
    return t.finish(0.75, 0.0005, 0.02);
}

// A clear bell with a long, shimmering tail.
std::vector<double> ting() {
    const std::vector<Partial> bright = {{1.0, 1.0, 0.18}, {2.0, 0.35, 0.13},  {2.76, 0.4, 0.09},
                                         {4.1, 0.2, 0.06}, {5.4, 0.18, 0.045}, {6.8, 0.08, 0.03}};
    Track t(0.6);
    t.strike(0.0, 1567.98, bright, 1.0);  // G6
    t.strike(0.0, 1571.5, bright, 0.25);  // a slightly detuned twin makes it shimmer
    return t.finish(0.7, 0.001, 0.12);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "sounds", [](const std::string& dir) {
        write_wav(dir + "/till.wav", till());
        write_wav(dir + "/lock.wav", lock());
        write_wav(dir + "/ting.wav", ting());
    });
}

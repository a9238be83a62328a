#include "windows/child_writer.h"

#include "settings/ini_file.h"

namespace kelvara::testing {

bool writeSeries(const std::string& file, char prefix, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const std::string key = std::string(1, prefix) + std::to_string(i);
        ok = settings::writeProfileString(file, kSection, "shared", "same") && ok;
        ok = settings::writeProfileString(file, kSection, key, key + "-value") && ok;
    }
    return ok;
}

}  // namespace kelvara::testing

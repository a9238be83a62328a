#include "platform/services.h"

namespace platform {

namespace {
Services g_services;
DialogOwner g_dialog_owner = nullptr;
}  // namespace

Services& services() {
    return g_services;
}
void installServices(const Services& s) {
    g_services = s;
}

bool KeptFileWatch::watch(const std::string& path) {
    if (watch_ && watch_->watching() && path == path_) return true;
    watch_.reset();
    path_ = path;
    FileChanges* changes = g_services.fileChanges;
    if (changes && !path.empty()) watch_ = changes->watch(path, changed_);
    return watch_ != nullptr;
}

void setDialogOwner(DialogOwner owner) {
    g_dialog_owner = owner;
}
void* dialogOwner() {
    return g_dialog_owner ? g_dialog_owner() : nullptr;
}

std::optional<MonitorArea> Screen::primaryMonitor() const {
    const std::vector<Monitor> list = monitors();
    if (list.empty()) return std::nullopt;
    for (const Monitor& m : list) {
        if (m.primary) return m.area;
    }
    return list.front().area;
}

}  // namespace platform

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

void setDialogOwner(DialogOwner owner) {
    g_dialog_owner = owner;
}
void* dialogOwner() {
    return g_dialog_owner ? g_dialog_owner() : nullptr;
}

}  // namespace platform

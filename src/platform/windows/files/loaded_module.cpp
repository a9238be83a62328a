#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/loaded_module.h"

namespace platform {

LoadedModule::LoadedModule(const wchar_t* name)
    : module_(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

LoadedModule::~LoadedModule() {
    if (module_) FreeLibrary(static_cast<HMODULE>(module_));
}

void* LoadedModule::address(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), name));
}

}  // namespace platform

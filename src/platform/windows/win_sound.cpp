#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_sound.h"

#include <mmsystem.h>

#include "platform/windows/wide.h"

namespace platform {

void WindowsSound::playFile(const std::string& path) {
    ::PlaySoundW(toWide(path).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace platform

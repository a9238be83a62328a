#pragma once
#include "platform/services.h"

namespace platform {

// inotify on the file's folder, read by the GLib main loop: a file that nobody
// touches costs no wakeup. Replacements renamed in, edits in place, creation,
// removal and attribute changes of the file are reported; so is the loss of the
// folder itself (removed, renamed, unmounted). Files on network and user-space
// file systems get no watch: writes of other machines would go unseen.
class LinuxFileChanges : public FileChanges {
  public:
    std::unique_ptr<FileWatch> watch(const std::string& path,
                                     std::function<void()> changed) override;
};

}  // namespace platform

#pragma once
#include "platform/services.h"

namespace platform {

// Message boxes as modal GTK message dialogs; the file picker as a GTK file
// chooser that accepts names that do not exist yet.
class LinuxDialogs : public Dialogs {
  public:
    int msgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> pickFile(const FilePickRequest& request) override;
};

}  // namespace platform

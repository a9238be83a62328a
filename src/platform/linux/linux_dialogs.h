#pragma once
#include "platform/services.h"

namespace platform {

// Message boxes as modal GTK message dialogs.
class LinuxDialogs : public Dialogs {
  public:
    int msgBox(const std::string& prompt, int style, const std::string& title) override;
};

}  // namespace platform

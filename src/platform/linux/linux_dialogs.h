#pragma once
#include "platform/services.h"

typedef struct _GtkWindow GtkWindow;

namespace platform {

// The window a message box belongs to (kept above it by the window manager);
// the forms binder installs it. Null for none.
void setDialogParent(GtkWindow* (*parent)());

// Message boxes as modal GTK message dialogs.
class LinuxDialogs : public Dialogs {
  public:
    int msgBox(const std::string& prompt, int style, const std::string& title) override;
};

}  // namespace platform

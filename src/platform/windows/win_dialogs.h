#pragma once
#include "platform/services.h"

namespace platform {

// Message boxes with MessageBoxW, the file picker with GetOpenFileNameW, both
// owned by the window the toolkit names (dialogOwner(), an HWND here).
class WindowsDialogs : public Dialogs {
  public:
    int msgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> pickFile(const FilePickRequest& request) override;
};

// The filter list as the open-file dialog takes it: name, NUL, pattern, NUL ...,
// NUL. "*" (every file, as the callers write it) is "*.*" here.
std::wstring openFileFilter(const std::vector<FileFilter>& filters);

}  // namespace platform

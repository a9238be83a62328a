#pragma once
#include "platform/services.h"

namespace platform {

// ShellExecuteW with the verbs the program uses: "open"/"Open" for files,
// folders and addresses, "runas" for the double-click command, which Windows
// runs after its own consent prompt. The command goes to the shell as the user
// wrote it; file paths the program builds get Windows separators.
class WindowsShell : public Shell {
  public:
    int execute(std::intptr_t owner, const std::string& verb, const std::string& file,
                const std::string& parameters, const std::string& directory, int show) override;
};

}  // namespace platform

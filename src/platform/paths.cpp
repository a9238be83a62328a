#include "platform/paths.h"

namespace platform {

namespace {
std::string g_app_folder;
std::string g_command_line;
}  // namespace

std::string appFolder() {
    return g_app_folder;
}
void setAppFolder(const std::string& folder) {
    g_app_folder = folder;
}

void setCommandLine(int argc, char** argv) {
    g_command_line.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) g_command_line += ' ';
        g_command_line += argv[i];
    }
}

const std::string& commandLineText() {
    return g_command_line;
}

}  // namespace platform

#include "platform/paths.h"

#include <utility>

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

void setCommandLineText(std::string text) {
    g_command_line = std::move(text);
}

std::string textAfterProgramName(std::string_view commandLine) {
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine.front() == '"') {
        // A quoted name runs to the next quote.
        at = commandLine.find('"', 1);
        at = at == std::string_view::npos ? commandLine.size() : at + 1;
    } else {
        at = commandLine.find_first_of(" \t");
        if (at == std::string_view::npos) at = commandLine.size();
    }
    if (at < commandLine.size() && (commandLine[at] == ' ' || commandLine[at] == '\t')) ++at;
    return std::string(commandLine.substr(at));
}

const std::string& commandLineText() {
    return g_command_line;
}

}  // namespace platform

#include "platform/linux/linux_autostart.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/paths.h"
#include "platform/posix/file_replace.h"

namespace platform {

namespace {

// Key-file string escapes: the reader turns \\ back into \ (and \s, \t, \n,
// \r, which a quoted path never needs).
std::string keyFileEscaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\') out += '\\';
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out;
}

// Creates each missing folder of path with mode 0700, as the XDG rules ask.
bool makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

// Writes the entry unless it already reads so; a new entry is private to its
// user, a replaced one keeps its mode.
std::string replaceEntry(const std::string& path, const std::string& text) {
    mode_t mode = 0600;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISREG(old.st_mode) && fileText(path) == text) return "";
        mode = old.st_mode & 07777;
    }
    const std::string folder = path.substr(0, path.rfind('/'));
    std::string temp = folder + "/." + path.substr(path.rfind('/') + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failure("Cannot write in", folder);
    bool done = writeAll(fd, text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::string why = done ? "" : failure("Cannot write", path);
    ::close(fd);
    if (done && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = failure("Cannot write", path);
        done = false;
    }
    if (!done) ::unlink(temp.c_str());
    return why;
}

}  // namespace

std::optional<std::string> desktopExecArgument(const std::string& path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '\n' || c == '\r') return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return keyFileEscaped(quoted);
}

std::optional<std::string> desktopExecLine(const std::string& program) {
    if (program == kInstalledCommand) return program;  // a plain word on PATH
    auto argument = desktopExecArgument(program);
    // GLib looks for the program named first before it turns "%%" into "%", so a
    // path holding "%" is never found there: the shell starts it instead (env(1)
    // would take a path holding "=" for a variable).
    if (argument && program.find('%') != std::string::npos) {
        *argument = keyFileEscaped(R"(/bin/sh -c "exec \"\$0\"" )") + *argument;
    }
    return argument;
}

std::string installedCommand(const std::string& program) {
    const char* path = std::getenv("PATH");
    char* wanted = ::realpath(program.c_str(), nullptr);
    if (!path || !wanted) {
        std::free(wanted);
        return "";
    }
    std::string found;
    const std::string folders = path;
    for (std::size_t start = 0; start <= folders.size() && found.empty();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;  // never the working folder
        char* resolved = ::realpath((folder + "/" + kInstalledCommand).c_str(), nullptr);
        if (resolved && std::strcmp(resolved, wanted) == 0) found = kInstalledCommand;
        std::free(resolved);
    }
    std::free(wanted);
    return found;
}

std::optional<std::string> autostartEntryText(const std::string& program, const std::string& icon,
                                              bool enabled) {
    const auto exec = desktopExecLine(program);
    if (!exec || icon.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    const char* on = enabled ? "true" : "false";
    return std::string("[Desktop Entry]\n") +
           "Type=Application\n"
           "Name=Kelvara\n"
           "Comment=The planet desktop widget\n"
           "Exec=" +
           *exec + "\n" + "Icon=" + keyFileEscaped(icon) + "\n" + "Terminal=false\n" +
           "X-GNOME-Autostart-enabled=" + on + "\n" + "Hidden=" + (enabled ? "false" : "true") +
           "\n";
}

std::string autostartFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/autostart";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/autostart";
}

std::string LinuxStartAtLogin::save(const std::string& name, const std::string& program,
                                    bool enabled) {
    const std::string icon = resolveCaseInsensitive(appFolder() + "/Resources/images/kelvara.png");
    const std::string command = installedCommand(program);
    const auto text = autostartEntryText(command.empty() ? program : command, icon, enabled);
    if (!text) return "The program's folder name holds a line break: " + program;
    const std::string folder = autostartFolder();
    if (!makeFolders(folder)) return failure("Cannot create the folder", folder);
    const std::string path = folder + "/" + name + ".desktop";

    // The folder itself is the writers' lock (no lock file among the entries): a
    // writer holds it for the life of its temporary file, so under it a temporary
    // file left is a killed writer's.
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) return failure("Cannot open the folder", folder);
    bool locked = false;
    while (!(locked = ::flock(lock, LOCK_EX) == 0) && errno == EINTR) {
    }
    if (locked) removeStaleTemporaries(folder, name + ".desktop");
    const std::string why = replaceEntry(path, *text);
    ::close(lock);
    return why;
}

}  // namespace platform
#include "platform/linux/linux_autostart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/paths.h"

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

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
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

std::optional<std::string> autostartEntryText(const std::string& program, const std::string& icon,
                                              bool enabled) {
    const auto exec = desktopExecArgument(program);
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
    const auto text = autostartEntryText(program, icon, enabled);
    if (!text) return "The program's folder name holds a line break: " + program;
    const std::string folder = autostartFolder();
    if (!makeFolders(folder)) return failure("Cannot create the folder", folder);
    const std::string path = folder + "/" + name + ".desktop";

    // A new entry is private to its user; a replaced one keeps its mode.
    mode_t mode = 0600;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) mode = old.st_mode & 07777;
    std::string temp = folder + "/." + name + ".desktop.XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failure("Cannot write in", folder);
    bool done = writeAll(fd, *text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::string why = done ? "" : failure("Cannot write", path);
    ::close(fd);
    if (done && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = failure("Cannot write", path);
        done = false;
    }
    if (!done) ::unlink(temp.c_str());
    return why;
}

}  // namespace platform

#include "platform/linux/linux_file_changes.h"

#include <glib-unix.h>
#include <glib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

constexpr std::uint32_t kFileEvents =
    IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

class InotifyWatch : public FileWatch {
  public:
    InotifyWatch(int fd, std::string name, std::function<void()> changed)
        : fd_(fd), name_(std::move(name)), changed_(std::move(changed)) {
        source_ = g_unix_fd_add(fd_, G_IO_IN, &InotifyWatch::ready, this);
    }
    ~InotifyWatch() override {
        if (source_ != 0) g_source_remove(source_);
        ::close(fd_);
    }
    bool watching() const override { return source_ != 0; }

  private:
    static gboolean ready(gint, GIOCondition, gpointer self) {
        return static_cast<InotifyWatch*>(self)->readEvents() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }

    // False when the watch is lost; changed_ runs last, as it may destroy this.
    bool readEvents() {
        alignas(inotify_event) char buffer[4096];
        bool changed = false, lost = false;
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->mask & (kFolderGone | IN_Q_OVERFLOW)) {
                    lost = lost || !(event->mask & IN_Q_OVERFLOW);
                    changed = true;
                } else if (event->len == 0 || name_ == event->name) {
                    // The folder's own attributes may decide whether the file
                    // can be read or written.
                    changed = true;
                }
            }
        }
        if (lost) source_ = 0;
        if (changed) {
            if (auto copy = changed_) copy();
        }
        return !lost;
    }

    int fd_;
    std::string name_;
    std::function<void()> changed_;
    guint source_ = 0;
};

// inotify sees only what this machine does: on a network or user-space file
// system another machine's write would go unseen.
bool localFolder(const std::string& folder) {
    struct statfs fs;
    if (::statfs(folder.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x6969:      // NFS
        case 0x517B:      // SMB
        case 0xFF534D42:  // CIFS
        case 0xFE534D42:  // SMB2
        case 0x65735546:  // FUSE
        case 0x00C36400:  // Ceph
        case 0x5346414F:  // AFS
        case 0x73757245:  // Coda
        case 0x01021997:  // 9P
            return false;
        default:
            return true;
    }
}

}  // namespace

std::unique_ptr<FileWatch> LinuxFileChanges::watch(const std::string& path,
                                                   std::function<void()> changed) {
    // A linked settings file is written through to its target, which may live
    // in a folder of its own: such a file is looked at on every tick instead.
    struct stat link;
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return nullptr;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || !localFolder(folder)) return nullptr;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::inotify_add_watch(fd, folder.c_str(),
                            kFileEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<InotifyWatch>(fd, name, std::move(changed));
}

}  // namespace platform

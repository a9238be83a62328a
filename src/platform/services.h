#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// OS services behind narrow interfaces. main.cpp installs the Linux ones,
// main_windows.cpp the Windows ones, tests the recording ones from platform/headless.
namespace platform {

// Message-box styles and answers, with the classic numeric values.
namespace msgbox {
inline constexpr int kOkOnly = 0;
inline constexpr int kYesNo = 4;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace msgbox

inline constexpr int kShowNormal = 1;

class Shell {
  public:
    virtual ~Shell() = default;
    // verb "open"/"Open": the default handler for file (a path, folder or URL);
    // "runas": the command line file run with the desktop's elevation. Never
    // blocks. Returns a value > 32 on success, as the classic shell call does.
    virtual int execute(std::intptr_t owner, const std::string& verb, const std::string& file,
                        const std::string& parameters, const std::string& directory, int show) = 0;
};

class Sound {
  public:
    virtual ~Sound() = default;
    // Asynchronous; a new sound replaces one still playing; failures are silent.
    virtual void playFile(const std::string& path) = 0;
};

struct FileFilter {
    std::string name;     // "Text Files"
    std::string pattern;  // "*.txt"
};

// What a file picker shows. A name that does not exist may be confirmed.
struct FilePickRequest {
    std::string title;
    std::string initialFolder;  // "" = the dialog's own default
    std::vector<FileFilter> filters;
    int filterIndex = 1;  // 1-based, the filter chosen at the start
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Modal message box; returns msgbox::kOk / kYes / kNo.
    virtual int msgBox(const std::string& prompt, int style, const std::string& title) = 0;
    // Modal file picker; the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> pickFile(const FilePickRequest& request) = 0;
};

// Starting the program when the user logs in (the classic "Run" value).
class StartAtLogin {
  public:
    virtual ~StartAtLogin() = default;
    // Creates or updates the entry `name` that runs `program` (the application
    // folder followed by "/planet"). A disabled entry is switched off: on Linux the
    // autostart file is kept, marked hidden; on Windows the Run value is removed.
    // Returns "" or why it failed.
    virtual std::string save(const std::string& name, const std::string& program, bool enabled) = 0;
};

// A monitor's rectangle on the virtual screen, in pixels.
struct MonitorArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MonitorArea&) const = default;
};

// One monitor as the desktop reports it.
struct Monitor {
    MonitorArea area;  // the whole rectangle
    MonitorArea work;  // without panels and taskbars; the whole rectangle where unknown
    int scale = 1;     // device pixels per desktop pixel (GDK), 1 on Windows
    int dpi = 0;       // its own dots per inch; 0 when unknown
    bool primary = false;
    // What stays the same when the monitor is unplugged and plugged again:
    // the connector or device name and, where the desktop gives them, make
    // and model. Never empty.
    std::string identity;
    bool operator==(const Monitor&) const = default;
};

class Screen {
  public:
    virtual ~Screen() = default;
    // Dots per inch; 0 when the screen cannot be asked.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // Every monitor, the primary first; empty while the window system reports
    // none (outputs switched off, a monitor being re-plugged).
    virtual std::vector<Monitor> monitors() const = 0;
    // The primary monitor's whole rectangle (X11 names none: the first one).
    std::optional<MonitorArea> primaryMonitor() const;
    // Calls changed (replacing an earlier one) whenever what monitors()
    // reports may have changed; false when this screen cannot tell, so the
    // caller has to keep asking.
    virtual bool watchChanges(std::function<void()> changed) {
        (void)changed;
        return false;
    }
};

// A watch on one file, made by FileChanges; changes are reported while it lives.
class FileWatch {
  public:
    virtual ~FileWatch() = default;
    // False once changes can no longer be seen (the folder holding the file was
    // removed or renamed).
    virtual bool watching() const = 0;
};

class FileChanges {
  public:
    virtual ~FileChanges() = default;
    // While the returned watch lives, calls changed on the GUI thread whenever
    // the file at path may have been written, replaced, created or removed (by
    // any process), and once more when the watch is lost. Null when this system
    // cannot tell, so the caller has to keep looking.
    virtual std::unique_ptr<FileWatch> watch(const std::string& path,
                                             std::function<void()> changed) = 0;
};

// A watch kept on one file for a timer that may sleep while the file stays as
// it is: made at first use, and again for a new name or after it was lost.
class KeptFileWatch {
  public:
    explicit KeptFileWatch(std::function<void()> changed) : changed_(std::move(changed)) {}
    // True when changes to path are seen from now on.
    bool watch(const std::string& path);

  private:
    std::function<void()> changed_;
    std::string path_;
    std::unique_ptr<FileWatch> watch_;
};

class Process {
  public:
    virtual ~Process() = default;
    // Ends the process at once: no further events, timers or handlers run.
    virtual void endProcess() = 0;
};

struct DesktopWords;  // platform/desktop_words.h

struct Services {
    Shell* shell = nullptr;
    Sound* sound = nullptr;
    Dialogs* dialogs = nullptr;
    Screen* screen = nullptr;
    Process* process = nullptr;
    StartAtLogin* startAtLogin = nullptr;
    // The desktop's words for the texts written for Windows; none = as written.
    const DesktopWords* words = nullptr;
    FileChanges* fileChanges = nullptr;  // none: files are looked at on every tick
};

Services& services();
void installServices(const Services& s);

// The native window (a GtkWindow* under GTK, an HWND on Windows) that message boxes and file
// pickers belong to, so the window manager keeps them above it. The toolkit's
// driver tells which one; the dialogs ask. Null for none.
using DialogOwner = void* (*)();
void setDialogOwner(DialogOwner owner);
void* dialogOwner();

// The program's title, used by message boxes that have none of their own.
inline constexpr const char* kAppTitle = "Kelvara";

}  // namespace platform

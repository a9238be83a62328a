#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

// Services for tests: shell, sound and process calls are recorded; message
// boxes answer from a script.
namespace platform {

struct ShellCall {
    std::intptr_t owner;
    std::string verb, file, parameters, directory;
    int show;
};

class RecordingShell : public Shell {
  public:
    int execute(std::intptr_t owner, const std::string& verb, const std::string& file,
                const std::string& parameters, const std::string& directory, int show) override;
    std::vector<ShellCall> calls;
    int result = 42;
};

class RecordingSound : public Sound {
  public:
    void playFile(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

struct MsgBoxCall {
    std::string prompt;
    int style;
    std::string title;
};

class ScriptedDialogs : public Dialogs {
  public:
    // Answers come from `answers` in order; when empty, OK (or No for Yes/No boxes).
    int msgBox(const std::string& prompt, int style, const std::string& title) override;
    // Answers come from `picks` in order; when empty, Cancel.
    std::optional<std::string> pickFile(const FilePickRequest& request) override;
    std::vector<MsgBoxCall> shown;
    std::deque<int> answers;
    std::vector<FilePickRequest> pickRequests;
    std::deque<std::optional<std::string>> picks;
};

// A screen a test builds: the primary monitor from the fields below, then the
// monitors in `others`. Changes are told only when reports_changes is set,
// and only when the test calls changed().
class FakeScreen : public Screen {
  public:
    int dpiX() const override { return dpi_x; }
    int dpiY() const override { return dpi_y; }
    std::vector<Monitor> monitors() const override;
    bool watchChanges(std::function<void()> changed) override {
        changed_ = std::move(changed);
        return reports_changes;
    }
    // What the desktop does after changing its monitors.
    void changed() const {
        if (changed_) changed_();
    }
    int dpi_x = 96, dpi_y = 96, width = 1920, height = 1080;
    int x = 0, y = 0;
    int scale = 1;
    // Rows of the primary's work area taken by a panel along its bottom.
    int panel_height = 0;
    std::string identity = "primary";
    bool monitor_reported = true;
    std::vector<Monitor> others;
    bool reports_changes = false;

  private:
    std::function<void()> changed_;
};

struct StartAtLoginCall {
    std::string name, program;
    bool enabled;
};

class RecordingStartAtLogin : public StartAtLogin {
  public:
    std::string save(const std::string& name, const std::string& program, bool enabled) override {
        calls.push_back({name, program, enabled});
        return failure;
    }
    std::vector<StartAtLoginCall> calls;
    std::string failure;
};

class RecordingProcess : public Process {
  public:
    void endProcess() override { ++ended; }
    int ended = 0;
};

// Watches that report only what a test tells them (notify); none at all
// unless supported.
class FakeFileChanges : public FileChanges {
  public:
    std::unique_ptr<FileWatch> watch(const std::string& path,
                                     std::function<void()> changed) override;
    // Reports a change to every live watch of path; lost: the watches are lost.
    void notify(const std::string& path, bool lost = false);
    // The paths of the live watches that still see changes.
    std::vector<std::string> watched() const;
    bool supported = false;

    struct Entry {
        std::string path;
        std::function<void()> changed;
        bool watching = true;
    };

  private:
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> live_ =
        std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

// All of them, installed together.
struct RecordingServices {
    RecordingShell shell;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    FakeScreen screen;
    RecordingProcess process;
    RecordingStartAtLogin startAtLogin;
    const DesktopWords* words = nullptr;  // the texts as written
    FakeFileChanges fileChanges;
    void install();
};

}  // namespace platform

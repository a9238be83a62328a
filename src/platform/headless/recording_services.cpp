#include "platform/headless/recording_services.h"

#include <algorithm>

namespace platform {

int RecordingShell::execute(std::intptr_t owner, const std::string& verb, const std::string& file,
                            const std::string& parameters, const std::string& directory, int show) {
    calls.push_back({owner, verb, file, parameters, directory, show});
    return result;
}

int ScriptedDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
    shown.push_back({prompt, style, title});
    if (!answers.empty()) {
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return (style & 0xf) == msgbox::kYesNo ? msgbox::kNo : msgbox::kOk;
}

std::optional<std::string> ScriptedDialogs::pickFile(const FilePickRequest& request) {
    pickRequests.push_back(request);
    if (picks.empty()) return std::nullopt;
    auto answer = picks.front();
    picks.pop_front();
    return answer;
}

std::vector<Monitor> FakeScreen::monitors() const {
    std::vector<Monitor> list;
    if (monitor_reported) {
        const MonitorArea area{x, y, width, height};
        const MonitorArea work{x, y, width, height - panel_height};
        list.push_back({area, work, scale, dpi_x, true, identity});
    }
    list.insert(list.end(), others.begin(), others.end());
    return list;
}

namespace {
using Live = std::vector<std::shared_ptr<FakeFileChanges::Entry>>;

class FakeWatch : public FileWatch {
  public:
    FakeWatch(std::shared_ptr<FakeFileChanges::Entry> entry, std::weak_ptr<Live> live)
        : entry_(std::move(entry)), live_(std::move(live)) {}
    ~FakeWatch() override {
        if (auto live = live_.lock()) std::erase(*live, entry_);
    }
    bool watching() const override { return entry_->watching; }

  private:
    std::shared_ptr<FakeFileChanges::Entry> entry_;
    std::weak_ptr<Live> live_;
};
}  // namespace

std::unique_ptr<FileWatch> FakeFileChanges::watch(const std::string& path,
                                                  std::function<void()> changed) {
    if (!supported) return nullptr;
    auto entry = std::make_shared<Entry>(Entry{path, std::move(changed)});
    live_->push_back(entry);
    return std::make_unique<FakeWatch>(entry, live_);
}

void FakeFileChanges::notify(const std::string& path, bool lost) {
    const Live now = *live_;  // a handler may drop or make watches
    for (const auto& entry : now) {
        if (entry->path != path || !entry->watching) continue;
        if (lost) entry->watching = false;
        if (auto changed = entry->changed) changed();
    }
}

std::vector<std::string> FakeFileChanges::watched() const {
    std::vector<std::string> paths;
    for (const auto& entry : *live_) {
        if (entry->watching) paths.push_back(entry->path);
    }
    return paths;
}

void RecordingServices::install() {
    installServices(
        {&shell, &sound, &dialogs, &screen, &process, &startAtLogin, words, &fileChanges});
}

}  // namespace platform

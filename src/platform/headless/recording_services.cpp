#include "platform/headless/recording_services.h"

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

void RecordingServices::install() {
    installServices({&shell, &sound, &dialogs, &screen, &process, &startAtLogin, words});
}

}  // namespace platform

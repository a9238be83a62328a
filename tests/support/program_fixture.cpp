#include "support/program_fixture.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/mod_main.h"
#include "app/module1.h"
#include "platform/paths.h"
#include "settings/module_state.h"
#include "toolkit/draw_context.h"
#include "ui/tooltips.h"
#include "widget/cf_main.h"

namespace kelvara::testing {

namespace {

void touch(const std::string& path) {
    std::ofstream(path) << "x";
}

// The leak check at exit sees only the program's own allocations.
class TextCaches : public ::testing::Environment {
  public:
    void TearDown() override { tk::releaseTextCaches(); }
};
const auto* g_text_caches = ::testing::AddGlobalTestEnvironment(new TextCaches);

}  // namespace

namespace {

// The settings file as the tests see it: its bytes, line by line, with the
// value exactly as written after the "=" (blanks and quotes included).
// Section and key names match regardless of letter case.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Line {
    std::size_t begin, end;  // without its line break
    std::string text;
};

std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> out;
    std::size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::size_t end = nl;
        if (end > start && text[end - 1] == '\r') --end;
        out.push_back({start, end, text.substr(start, end - start)});
        start = nl + 1;
    }
    return out;
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool isSection(const std::string& line, const std::string& section) {
    const std::string t = trimmed(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']' &&
           lower(trimmed(t.substr(1, t.size() - 2))) == lower(section);
}

bool isHeader(const std::string& line) {
    return trimmed(line).rfind('[', 0) == 0;
}

}  // namespace

std::optional<IniLine> findIniLine(const std::string& text, const std::string& section,
                                   const std::string& key) {
    bool inside = false;
    for (const Line& l : linesOf(text)) {
        if (isHeader(l.text)) {
            inside = isSection(l.text, section);
            continue;
        }
        const auto eq = l.text.find('=');
        if (!inside || eq == std::string::npos) continue;
        if (lower(trimmed(l.text.substr(0, eq))) == lower(key)) {
            return IniLine{l.begin, l.end, l.text.substr(eq + 1)};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> sectionEnd(const std::string& text, const std::string& section) {
    std::optional<std::size_t> end;
    bool inside = false;
    for (const Line& l : linesOf(text)) {
        if (isHeader(l.text)) {
            if (inside) return end;
            inside = isSection(l.text, section);
        }
        if (inside) end = std::min(text.size(), l.end + (l.end < text.size() ? 1 : 0));
    }
    return end;
}

std::string makeTempDir() {
    // Created, not just named: a folder that exists already is never taken.
    static std::mt19937_64 random{std::random_device{}()};
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto dir = base / ("kelvara-test-" + std::to_string(random() % 1000000000));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir.generic_string();
    }
    throw std::runtime_error("no temporary folder could be made");
}

void removeTree(const std::string& path) {
    if (path.size() < 6) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);  // links are removed, never followed
}

void writeSquarePng(const std::string& path, int size, unsigned argb) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

void ProgramTest::SetUp() {
    scratch_ = makeTempDir();
    config_home = scratch_ + "/config";
    app_folder = scratch_ + "/app";
    std::filesystem::create_directory(config_home);
    for (const char* dir :
         {"", "/Resources", "/Resources/images", "/resources", "/resources/sounds", "/help"}) {
        std::filesystem::create_directory(app_folder + dir);
    }
    writeSquarePng(app_folder + "/Resources/images/kelvara.png", 570, 0xff3366cc);
    writeSquarePng(app_folder + "/Resources/images/about.png", 100, 0xffffffff);
    for (const char* sound : {"till.wav", "lock.wav", "ting.wav"}) {
        touch(app_folder + "/resources/sounds/" + sound);
    }
    touch(app_folder + "/help/Help.chm");
#ifdef _WIN32
    platform::overrideRoamingAppData(config_home);  // never the user's own settings
#else
    ::setenv("XDG_CONFIG_HOME", config_home.c_str(), 1);
#endif
    platform::setAppFolder(app_folder);
    services.install();
    look.install();
    tk::installToolkit(&root);
}

void ProgramTest::TearDown() {
    unloadAllForms(false);
    DestroyToolTip();  // the balloon's timers belong to this test's driver
    tk::installToolkit(nullptr);
    platform::installServices({});
    platform::installThemeServices(nullptr, nullptr);
#ifdef _WIN32
    platform::overrideRoamingAppData(std::nullopt);
#endif
    removeTree(scratch_);
}

void ProgramTest::start(const std::string& arguments) {
    std::vector<std::string> words{"planet"};
    std::istringstream in(arguments);
    for (std::string w; in >> w;) words.push_back(w);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    platform::setCommandLine(static_cast<int>(argv.size()), argv.data());
    main_routine();
}

void ProgramTest::startWith(std::initializer_list<std::pair<const char*, const char*>> keys) {
    writeIni("firstTimeRun", "false");
    for (const auto& [key, value] : keys) writeIni(key, value);
    start();
}

bool ProgramTest::planetPaints() {
    cairo_surface_destroy(tk::HeadlessBackend::render(planetForm()));
    return !planetForm().opaqueRuns().empty();
}

std::string ProgramTest::settingsPath() const {
    return config_home + "/Kelvara/settings.ini";
}

std::string ProgramTest::ini(const std::string& key) const {
    const auto at = findIniLine(fileText(), "Software\\Kelvara", key);
    return at ? at->value : "";
}

void ProgramTest::writeIni(const std::string& key, const std::string& value) {
    std::filesystem::create_directory(config_home + "/Kelvara");
    std::string text = fileText();
    if (!text.empty() && text.back() != '\n') text += '\n';
    const std::string line = key + "=" + value;
    if (const auto at = findIniLine(text, "Software\\Kelvara", key)) {
        text.replace(at->begin, at->end - at->begin, line);
    } else if (const auto end = sectionEnd(text, "Software\\Kelvara")) {
        text.insert(*end, line + "\n");
    } else {
        text += "[Software\\Kelvara]\n" + line + "\n";
    }
    // A new file in place of the old, as a writer that replaces files does:
    // a program that knows the old file by its stamp sees the change.
    const std::string fresh = settingsPath() + ".test-new";
    std::ofstream(fresh, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::rename(fresh, settingsPath());
}

std::string ProgramTest::fileText() const {
    std::ifstream in(settingsPath(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
#ifdef _WIN32
    // A file the program makes on Windows has Windows' line breaks ("\r\n", checked
    // on its own); the tests compare what the lines hold.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
#endif
    return text;
}

std::vector<std::string> ProgramTest::prompts() const {
    std::vector<std::string> out;
    for (const auto& call : services.dialogs.shown) out.push_back(call.prompt);
    return out;
}

}  // namespace kelvara::testing

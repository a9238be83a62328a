#include "support/program_fixture.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/mod_main.h"
#include "app/module1.h"
#include "platform/paths.h"
#include "settings/ini_file.h"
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
    return settings::readProfileString(settingsPath(), "Software\\Kelvara", key);
}

void ProgramTest::writeIni(const std::string& key, const std::string& value) {
    std::filesystem::create_directory(config_home + "/Kelvara");
    settings::writeProfileString(settingsPath(), "Software\\Kelvara", key, value);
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

#include "platform/linux/linux_shell.h"

#include <gio/gio.h>
#include <glib.h>
#include <strings.h>

#include <string>
#include <vector>

namespace platform {

namespace {

// The classic shell's answers: above 32 is success.
constexpr int kLaunched = 42;
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

// Addresses ("https://...", "mailto:...") go to their handler as they are;
// anything else is a path.
bool isAddress(const std::string& text) {
    gchar* scheme = g_uri_parse_scheme(text.c_str());
    bool yes = scheme &&
               (text.find("://") != std::string::npos || g_ascii_strcasecmp(scheme, "mailto") == 0);
    g_free(scheme);
    return yes;
}

// A file path (relative ones against directory) as a file URI; "" when missing.
std::string fileUri(const std::string& file, const std::string& directory) {
    std::string path = file;
    if (!g_path_is_absolute(path.c_str()) && !directory.empty()) path = directory + "/" + path;
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) return "";
    GFile* gfile = g_file_new_for_path(path.c_str());
    gchar* uri = g_file_get_uri(gfile);
    std::string result = uri ? uri : "";
    g_free(uri);
    g_object_unref(gfile);
    return result;
}

bool hasHandler(const std::string& uri) {
    GFile* gfile = g_file_new_for_uri(uri.c_str());
    GAppInfo* app = nullptr;
    if (g_file_is_native(gfile)) {
        app = g_file_query_default_handler(gfile, nullptr, nullptr);
    } else {
        gchar* scheme = g_uri_parse_scheme(uri.c_str());
        if (scheme) app = g_app_info_get_default_for_uri_scheme(scheme);
        g_free(scheme);
    }
    g_object_unref(gfile);
    if (!app) return false;
    g_object_unref(app);
    return true;
}

int openWithDefault(const std::string& file, const std::string& directory) {
    std::string uri = isAddress(file) ? file : fileUri(file, directory);
    if (uri.empty()) return kFileNotFound;
    if (!hasHandler(uri)) return kNoAssociation;
    // The launch itself may talk to D-Bus: it goes on in the background.
    g_app_info_launch_default_for_uri_async(uri.c_str(), nullptr, nullptr, nullptr, nullptr);
    return kLaunched;
}

void reap(GPid pid, gint /*status*/, gpointer) {
    g_spawn_close_pid(pid);
}

// pkexec runs its program with a bare environment in another folder, so a
// program with a window would find no display. The display, its authority and
// the folder are handed through env(1) as plain arguments: the configured
// command stays the only text a shell ever sees.
std::vector<std::string> elevation(const char* cwd) {
    std::vector<std::string> args;
    gchar* pkexec = g_find_program_in_path("pkexec");
    if (!pkexec) return args;
    args.push_back(pkexec);
    g_free(pkexec);
    gchar* env = g_find_program_in_path("env");
    if (!env) return args;
    args.push_back(env);
    g_free(env);
    if (cwd) args.insert(args.end(), {"-C", cwd});
    if (const gchar* display = g_getenv("DISPLAY"))
        args.push_back(std::string("DISPLAY=") + display);
    std::string authority;
    if (const gchar* xauthority = g_getenv("XAUTHORITY")) {
        authority = xauthority;
    } else {
        // Unset means the user's own file, which the elevated side would not find.
        gchar* own = g_build_filename(g_get_home_dir(), ".Xauthority", nullptr);
        if (g_file_test(own, G_FILE_TEST_IS_REGULAR)) authority = own;
        g_free(own);
    }
    if (!authority.empty()) args.push_back("XAUTHORITY=" + authority);
    return args;
}

// Running the user's command line is the job of the double-click, so it is
// given to the shell here, and only here.
int runCommand(const std::string& command, const std::string& directory) {
    const gchar* cwd = nullptr;
    if (!directory.empty() && g_file_test(directory.c_str(), G_FILE_TEST_IS_DIR)) {
        cwd = directory.c_str();
    }
    std::vector<std::string> args = elevation(cwd);
    args.insert(args.end(), {"/bin/sh", "-c", command});
    std::vector<gchar*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    GPid pid = 0;
    if (!g_spawn_async(cwd, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid,
                       nullptr)) {
        return kFileNotFound;
    }
    g_child_watch_add(pid, reap, nullptr);
    return kLaunched;
}

}  // namespace

int LinuxShell::execute(std::intptr_t /*owner*/, const std::string& verb, const std::string& file,
                        const std::string& parameters, const std::string& directory, int /*show*/) {
    if (strcasecmp(verb.c_str(), "runas") == 0) {
        std::string command = parameters.empty() ? file : file + " " + parameters;
        if (command.find_first_not_of(' ') == std::string::npos) return kFileNotFound;
        return runCommand(command, directory);
    }
    if (verb.empty() || strcasecmp(verb.c_str(), "open") == 0) {
        if (file.empty()) return kFileNotFound;
        return openWithDefault(file, directory);
    }
    return kNoAssociation;
}

}  // namespace platform

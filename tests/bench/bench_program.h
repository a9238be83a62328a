#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/mod_main.h"
#include "app/module1.h"
#include "platform/headless/recording_services.h"
#include "platform/paths.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/toolkit.h"

namespace kelvara::bench {

// The real program, started headless on the real pictures, with a fresh
// settings folder that goes with it.
struct Program {
    tk::HeadlessBackend backend;
    tk::Toolkit root{backend};
    platform::RecordingServices services;
    std::string config = "/tmp/kelvara-bench-XXXXXX";

    Program() {
        ::mkdtemp(config.data());
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        platform::setAppFolder(KELVARA_APP_DIR);
        services.install();
        tk::installToolkit(&root);
        kelvara::main_routine();
    }
    ~Program() {
        kelvara::unloadAllForms(false);
        tk::installToolkit(nullptr);
        std::filesystem::remove_all(config);
    }
};

}  // namespace kelvara::bench

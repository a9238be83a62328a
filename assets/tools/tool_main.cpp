#include "tool_main.h"

#include <cstdio>
#include <exception>
#include <string>

namespace kelvara_assets {

int runGenerator(int argc, char** argv, const char* folder_kind,
                 const std::function<void(const std::string& folder)>& write) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <%s-folder>\n", argv[0], folder_kind);
        return 2;
    }
    try {
        write(argv[1]);
    } catch (const std::exception& e) {
        const std::string tool = argv[0];
        std::fprintf(stderr, "%s: %s\n", tool.substr(tool.find_last_of('/') + 1).c_str(), e.what());
        return 1;
    }
    return 0;
}

}  // namespace kelvara_assets

#pragma once
#include <functional>
#include <string>

namespace kelvara_assets {

// The main of every generator: one argument, the folder to write into; a
// failure is printed with the tool's name and ends with status 1.
int runGenerator(int argc, char** argv, const char* folder_kind,
                 const std::function<void(const std::string& folder)>& write);

}  // namespace kelvara_assets

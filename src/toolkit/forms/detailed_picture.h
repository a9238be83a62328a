#pragma once
#include <string>

namespace tk {

// A picture's copy with twice the pixels for HiDPI screens: "name@2x.ext"
// beside "name.ext"; "" when the file name has no extension.
std::string detailedPicturePath(const std::string& path);

}  // namespace tk

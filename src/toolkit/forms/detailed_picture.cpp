#include "toolkit/forms/detailed_picture.h"

namespace tk {

std::string detailedPicturePath(const std::string& path) {
    const std::string::size_type dot = path.rfind('.');
    // Windows paths may use either separator.
    const std::string::size_type slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

}  // namespace tk

#pragma once
#include <string>
#include <vector>

namespace kelvara {

// The names of the start-up steps the last start-up ran, in order.
const std::vector<std::string>& lastStartupSteps();

}  // namespace kelvara

#include "ui/tooltips.h"

namespace kelvara {

void setMainTooltips() {}

}  // namespace kelvara

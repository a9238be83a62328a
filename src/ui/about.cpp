#include "ui/about.h"

namespace kelvara {

void aboutClickEvent() {}

}  // namespace kelvara

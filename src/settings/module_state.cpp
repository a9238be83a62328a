#include "settings/module_state.h"

namespace kelvara {

ModuleState& state() {
    static ModuleState s;
    return s;
}

}  // namespace kelvara

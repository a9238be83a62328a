#include "program/program_control.h"

#include "text/vb_error.h"

namespace kelvara {

namespace {
ProgramControl* g_control = nullptr;
}

void installProgramControl(ProgramControl* control) {
    g_control = control;
}

ProgramControl& program() {
    if (!g_control) throw text::objectNotSet();
    return *g_control;
}

}  // namespace kelvara

#include "platform/error_box.h"

#include <exception>

#include "platform/services.h"
#include "text/vb_error.h"

namespace platform {

namespace {

const char* kindName(UnitKind kind) {
    switch (kind) {
        case UnitKind::Module:
            return "Module";
        case UnitKind::ClassModule:
            return "Class Module";
        case UnitKind::Form:
            return "Form";
    }
    return "Module";
}

void show(const std::string& text) {
    if (Dialogs* d = services().dialogs) d->msgBox(text, msgbox::kOkOnly, "");
}

// Runs body; an escaping error is shown with tail() appended to the usual text.
bool report(const char* procedure, const Unit& unit, const std::function<void()>& body,
            const std::function<std::string()>& tail) {
    try {
        body();
        return true;
    } catch (const text::VbError& e) {
        const std::string detail = e.detail().empty() ? "" : "\n\n" + e.detail();
        show(errorText(e.number(), e.what(), procedure, unit) + tail() + detail);
    } catch (const std::bad_alloc&) {
        show(errorText(7, "Out of memory", procedure, unit) + tail());
    } catch (const std::exception& e) {
        show(errorText(5, e.what(), procedure, unit) + tail());
    }
    return false;
}

}  // namespace

std::string errorText(int number, const std::string& description, const std::string& procedure,
                      const Unit& unit) {
    return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure +
           " of " + kindName(unit.kind) + " " + unit.name;
}

bool guarded(const char* procedure, const Unit& unit, const std::function<void()>& body) {
    return report(procedure, unit, body, [] { return std::string(); });
}

bool guardedWithLine(const char* procedure, const Unit& unit,
                     const std::function<void(int& line)>& body,
                     const std::function<std::string()>& note) {
    int line = 0;
    return report(
        procedure, unit, [&] { body(line); },
        [&] { return " on line " + std::to_string(line) + (note ? note() : std::string()); });
}

}  // namespace platform

#pragma once
#include <functional>
#include <string>

namespace platform {

// The unit kinds as the error text names them.
enum class UnitKind { Module, ClassModule, Form };

struct Unit {
    UnitKind kind;
    const char* name;
};

// "Error 13 (Type mismatch) in procedure readSettingsFile of Module modMain"
std::string errorText(int number, const std::string& description, const std::string& procedure,
                      const Unit& unit);

// Runs body; an error escaping it is shown in the error box (OK button) and
// swallowed. Returns false when an error was reported.
bool guarded(const char* procedure, const Unit& unit, const std::function<void()>& body);

// For procedures that carry line numbers: body keeps `line` at the number of the
// line it is on, and the box ends with " on line N" (0 before the first one).
// note, when given, runs only after a failure and its text ends the box.
bool guardedWithLine(const char* procedure, const Unit& unit,
                     const std::function<void(int& line)>& body,
                     const std::function<std::string()>& note = {});

// For procedures that go on after an error: each step is guarded on its own.
class Steps {
  public:
    Steps(const char* procedure, const Unit& unit) : procedure_(procedure), unit_(unit) {}
    Steps& operator()(const std::function<void()>& step) {
        if (!guarded(procedure_, unit_, step)) failed_ = true;
        return *this;
    }
    bool failed() const { return failed_; }

  private:
    const char* procedure_;
    Unit unit_;
    bool failed_ = false;
};

}  // namespace platform

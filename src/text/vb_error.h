#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace text {

// A run-time error carrying the classic error number and description, so the
// error box can say "Error 6 (Overflow) ...". Every failure inside a procedure
// travels as one of these (or a std::exception, reported as error 5).
class VbError : public std::runtime_error {
  public:
    VbError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }
    // Said on lines of its own under the error box's text: which value or
    // field failed, when the classic text alone leaves the user guessing.
    const std::string& detail() const { return detail_; }
    VbError& withDetail(std::string detail) {
        detail_ = std::move(detail);
        return *this;
    }

  private:
    int number_;
    std::string detail_;
};

inline VbError invalidProcedureCall() {
    return {5, "Invalid procedure call or argument"};
}
inline VbError overflowError() {
    return {6, "Overflow"};
}
inline VbError typeMismatch() {
    return {13, "Type mismatch"};
}
inline VbError fileNotFound() {
    return {53, "File not found"};
}
inline VbError pathFileAccessError() {
    return {75, "Path/File access error"};
}
inline VbError invalidPropertyValue() {
    return {380, "Invalid property value"};
}
inline VbError textReadOnly() {
    return {383, "'Text' property is read-only"};
}
inline VbError invalidPicture() {
    return {481, "Invalid picture"};
}
inline VbError objectNotSet() {
    return {91, "Object variable or With block variable not set"};
}

}  // namespace text

#pragma once
#include <string>

namespace kelvara {

// Word-wraps a tooltip body: no line longer than wrapLength characters, breaks on
// the last space that fits (the space is dropped), words longer than a line cut
// hard. Existing CR LF breaks stay. wrapLength 0 leaves the text as it is; a
// length under 40 is raised to 40 (and written back).
void FormatTooltipText(std::string& text, int& wrapLength);

}  // namespace kelvara

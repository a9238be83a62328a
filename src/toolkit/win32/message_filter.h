#pragma once
#include <functional>

#include "toolkit/win32/windows_api.h"

namespace tk::win32 {

// Takes a message before the loop translates and dispatches it (a forms
// window's keyboard navigation); true when it used the message up.
using MessageFilter = std::function<bool(MSG&)>;

// Returns an id for removeMessageFilter.
int addMessageFilter(MessageFilter filter);
void removeMessageFilter(int id);
// Runs the filters in the order they were added, until one uses the message.
bool filterMessage(MSG& message);

}  // namespace tk::win32

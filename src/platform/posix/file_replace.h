#pragma once
#include <string>
#include <string_view>

// Pieces of the atomic file replacement shared by the settings file and the
// start-at-login entry: a file is written whole to ".<name>.XXXXXX" beside it and
// renamed over it.
namespace platform {

// Writes all of data, retrying short writes and EINTR.
bool writeAll(int fd, std::string_view data);

// Removes the regular files ".<name>.XXXXXX" (six letters or digits) in folder:
// the leftovers of writers killed before their rename. Only call it while holding
// the lock every writer of <name> holds for the life of its temporary file.
void removeStaleTemporaries(const std::string& folder, const std::string& name);

}  // namespace platform

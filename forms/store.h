#pragma once

#include <string>
#include <string_view>
#include <vector>

// The per-user settings store: for each application one plain text file of "[Section]" and
// "Key=text" lines. A text is only ever text; nothing in it is quoted, split or interpreted.
namespace forms {

struct StoreEntry {
  std::string Key;
  std::string Text;
};

// "<application>.conf" in the user's configuration folder.
std::string StorePath(std::string_view application);

// Gives each entry its stored text; one whose key is missing keeps the text that it came with.
// Returns false, and changes none, if there is a file that cannot be read.
bool ReadStore(std::string_view application, std::string_view section,
               std::vector<StoreEntry>& entries);

// Stores all of the entries or, returning false, none: the file is replaced in one step, and only
// if it could be read. Every other line of it stays as it is.
[[nodiscard]] bool WriteStore(std::string_view application, std::string_view section,
                              const std::vector<StoreEntry>& entries);

}  // namespace forms

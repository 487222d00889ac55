#pragma once

#include "forms/form.h"

// What lasts between runs: the main window's place and size, and the look of the clock.
namespace modVelmora_Registry {

// Reads the place and size into the window, and the look into the shared settings. A missing key
// gives its default; an unusable text leaves its target as it is. Returns false if the store
// could not be read, in which case everything has its default.
bool LoadSettings(forms::Form& window);

// Stores the look, and tells whether all of it was written.
bool SaveSettings();

// The same with the window's place and size, all in one save.
bool SaveSettings(forms::Form& window);

}  // namespace modVelmora_Registry

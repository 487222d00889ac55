/*
 * Starts the application, shows the clock and returns Run's result as the exit code. Each window
 * gets a function that builds the other, so the two classes need not know of each other.
 */
#include <memory>

#include "forms/application.h"
#include "main_window/main_window.h"
#include "options_dialog/options_dialog.h"

namespace {

// The two windows take turns, each showing the other as it closes.
void ShowOptions();
void ShowClock() { forms::Show(std::make_unique<frmVelmora_Main>(ShowOptions)); }
// Declared above because ShowClock passes it on before this definition.
void ShowOptions() { forms::Show(std::make_unique<frmVelmora_Settings>(ShowClock)); }

}  // namespace

int main(int argc, char* argv[]) {
  forms::Application application({argv, argv + argc}, {.Title = "Velmora",
                                                       .Major = VELMORA_MAJOR,
                                                       .Minor = VELMORA_MINOR,
                                                       .Icon = {"icon-16.png", "icon-32.png"}});
  ShowClock();
  return application.Run();
}

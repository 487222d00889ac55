#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Runtime;

struct ApplicationInfo {
  std::string_view Title;
  int Major = 0;
  int Minor = 0;
  std::vector<std::string_view> Icon;  // Of every window: embedded pictures, one for each size.
};

// The running program. There is one at a time, and it is made before any form. Making it
// ends the process if there is no display.
class Application {
 public:
  Application(std::span<char*> commandLine, const ApplicationInfo& info);
  ~Application();

  // Handles events until no form is left, and gives the exit status. SIGTERM, SIGINT and the end of
  // the desktop session unload every form.
  int Run();

 private:
  // Qt keeps references to both.
  std::vector<char*> argv_;
  int argc_;
  std::unique_ptr<Runtime> runtime_;
};

std::string Title();
int Major();
int Minor();

}  // namespace forms

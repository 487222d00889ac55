/*
 * Starts Qt and keeps the title and version in QApplication's static properties, where Title,
 * Major and Minor read them back. The constructor passes Qt only the program name and a session
 * ID, then makes the Runtime, and only after that sets the style, font and window icon. Run hands
 * control to the Runtime.
 */
#include "forms/application.h"

#include <QIcon>
#include <QVersionNumber>
#include <algorithm>

#include "forms/qt/display_guard.h"
#include "forms/qt/look.h"
#include "forms/qt/runtime.h"
#include "forms/qt/signals.h"
#include "forms/qt/strings.h"
#include "forms/qt/x11.h"

namespace forms {
namespace {

// Parses the text that the constructor stored: 2 and 5 become "2.5", from which Major takes 2 and
// Minor 5.
QVersionNumber Version() { return QVersionNumber::fromString(QApplication::applicationVersion()); }

// The program has no command line. But a session manager restarts it with "-session ID", and holds
// up the login until Qt has reported back under that ID.
std::vector<char*> ArgumentsForQt(std::span<char*> commandLine) {
  const auto session = std::ranges::find(commandLine, std::string_view("-session"));
  // The distance is 0 when the flag is absent and 1 when no ID follows it.
  if (commandLine.end() - session < 2) return {commandLine[0], nullptr};
  return {commandLine[0], session[0], session[1], nullptr};
}

}  // namespace

// argv_ is declared before argc_, so its size is known here; leaving out the closing null makes
// argc_ 1 or 3.
Application::Application(std::span<char*> commandLine, const ApplicationInfo& info)
    : argv_(ArgumentsForQt(commandLine)), argc_(static_cast<int>(argv_.size()) - 1) {
  const QString title = ToQString(info.Title);
  QApplication::setApplicationName(title);
  QApplication::setApplicationVersion(QVersionNumber(info.Major, info.Minor).toString());
  QApplication::setDesktopFileName(title.toLower());

  PreferX11();
  {
    const DisplayGuard guard;
    runtime_ = std::make_unique<Runtime>(argc_, argv_.data(), CatchEndSignals());
  }
  ChooseStyleAndFont();

  QIcon icon;
  for (const std::string_view name : info.Icon) icon.addFile(EmbeddedPath(name));
  QApplication::setWindowIcon(icon);
}

Application::~Application() = default;

int Application::Run() { return runtime_->Run(); }

std::string Title() { return QApplication::applicationName().toStdString(); }
int Major() { return Version().majorVersion(); }
int Minor() { return Version().minorVersion(); }

}  // namespace forms

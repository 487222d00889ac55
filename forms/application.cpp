#include "forms/application.h"

#include <QIcon>
#include <QVersionNumber>

#include "forms/qt/display_guard.h"
#include "forms/qt/look.h"
#include "forms/qt/runtime.h"
#include "forms/qt/signals.h"
#include "forms/qt/strings.h"
#include "forms/qt/x11.h"

namespace forms {
namespace {

QVersionNumber Version() { return QVersionNumber::fromString(QApplication::applicationVersion()); }

}  // namespace

Application::Application(char* programPath, const ApplicationInfo& info) : argv_{programPath} {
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

/*
 * Gives a test a private X server and window manager, then drives windows with command-line tools
 * and takes pictures over an xcb connection. The start has a fixed order: the server prints its
 * display number, the environment is built from it, and only then can the window manager and the
 * connection use that display. Since the tools return at once, the Await methods poll through
 * WaitUntil until the desktop has caught up.
 */
#include "tests/support/desktop.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kPatienceMs = 30000;

// Takes over a reply that xcb has allocated with malloc, hence std::free. Null stands for an
// error.
template <typename Reply>
auto Checked(Reply* reply) {
  if (!reply) throw std::runtime_error("The X server refused a request");
  return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

// The label is a regular expression, not plain text. Without a match the result is 0, which
// Geometry relies on for windows that have no frame extents.
int NumberAfter(const QString& label, const QString& text) {
  return QRegularExpression(label + R"(\s*(-?\d+))").match(text).captured(1).toInt();
}

}  // namespace

void WaitUntil(const char* what, const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(kPatienceMs);
  while (!condition()) {
    if (deadline.hasExpired()) throw std::runtime_error(std::string("Waited in vain: ") + what);
    QTest::qSleep(10);
  }
}

Process::Process(const QStringList& command, const QProcessEnvironment& environment) {
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // This runs in the child before the program starts. setsid gives it a process group numbered
  // like its own process id, so killpg also reaches what it starts. The death signal covers a test
  // that dies without running destructors.
  process_.setChildProcessModifier([] {
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
  });
  process_.start(command.first(), command.sliced(1));
  if (!process_.waitForStarted()) {
    throw std::runtime_error("Cannot start " + command.first().toStdString());
  }
  group_ = static_cast<int>(process_.processId());
}

Process::~Process() {
  if (process_.state() == QProcess::NotRunning) return;
  Signal(SIGTERM);
  process_.waitForFinished();
}

void Process::Signal(int signal) { killpg(group_, signal); }

// Stops waiting when the program ends or stays silent too long, and then gives whatever is
// buffered, perhaps an empty string.
QString Process::ReadLine() {
  while (!process_.canReadLine() && process_.waitForReadyRead(kPatienceMs)) {
  }
  return process_.readLine().trimmed();
}

// The state is checked because waitForFinished also returns false for a program that has already
// ended.
int Process::ExitStatus() {
  process_.waitForFinished(kPatienceMs);
  if (process_.state() != QProcess::NotRunning) throw std::runtime_error("The program did not end");
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

Desktop::Desktop(const QStringList& windowManager)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"},
              QProcessEnvironment::systemEnvironment()) {
  // Nothing of the user's own session may reach the programs.
  const QString display = ":" + server_.ReadLine();
  environment.insert("DISPLAY", display);
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  environment.insert("HOME", home_.path());
  environment.insert("XDG_RUNTIME_DIR", home_.path());
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  environment.insert("QT_NO_XDG_DESKTOP_PORTAL", "1");  // Qt 6.8 leaks when it finds no bus.
  environment.insert("NO_AT_BRIDGE", "1");
  environment.insert("LANG", "C.UTF-8");
  environment.insert("TZ", "UTC");

  windowManager_.emplace(windowManager, environment);
  // It announces itself before it is ready for windows, so wait until it does as it is told.
  WaitUntil("the window manager answers", [&] {
    // Sent again in each round, because a request made before the window manager listens is lost.
    Run({"wmctrl", "-n", "3"});
    return Run({"xdotool", "get_num_desktops"}) == "3";
  });
  connection_ = xcb_connect(qPrintable(display), nullptr);
}

// The connection closes before the members go. They end in reverse order: window manager, server,
// home folder.
Desktop::~Desktop() { xcb_disconnect(connection_); }

// Throws if the tool cannot start or takes too long, but ignores its exit code. A failed tool just
// gives what it printed, so polling callers try again.
QString Desktop::Run(const QStringList& command) const {
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.start(command.first(), command.sliced(1));
  if (!tool.waitForFinished()) throw std::runtime_error("Cannot run " + command[0].toStdString());
  return tool.readAllStandardOutput().trimmed();
}

void Desktop::Keys(const QStringList& keys) const { Run(QStringList{"xdotool", "key"} + keys); }

QString Desktop::Property(const WindowId& window, const QString& name) const {
  return Run({"xprop", "-id", window, name});
}

WindowId Desktop::AwaitWindow(const QString& caption) const {
  WindowId window;
  WaitUntil(qPrintable(caption + " has the keyboard"), [&] {
    window = Run({"xdotool", "getwindowfocus"});
    // The quotes make the whole caption count: "Options" does not match a window called "More
    // Options".
    return Property(window, "_NET_WM_NAME").endsWith('"' + caption + '"');
  });
  return window;
}

void Desktop::AwaitNoWindows() const {
  WaitUntil("the window manager has no window left", [&] {
    return !Run({"xprop", "-root", "_NET_CLIENT_LIST"}).contains("0x");
  });
}

QRect Desktop::Geometry(const WindowId& window) const {
  const QString info = Run({"xwininfo", "-id", window});
  const QString extents = Property(window, "_NET_FRAME_EXTENTS");
  // The extents come as left, right, top, bottom. With "= 4, 4, 24, 4" and a client area at 104,
  // 124, the corner is 100, 100; the second pattern skips two numbers to reach the top.
  return {NumberAfter("Absolute upper-left X:", info) - NumberAfter("=", extents),
          NumberAfter("Absolute upper-left Y:", info) - NumberAfter(R"(= \d+, \d+,)", extents),
          NumberAfter("Width:", info), NumberAfter("Height:", info)};
}

QImage Desktop::Screenshot(const WindowId& window) const {
  const QSize size = Geometry(window).size();
  const auto request = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.toUInt(), 0, 0,
                                     size.width(), size.height(), ~0U);
  const auto image = Checked(xcb_get_image_reply(connection_, request, nullptr));
  // The first QImage only borrows the reply's memory, which is freed on return. The conversion
  // makes the copy that outlives it.
  return QImage(xcb_get_image_data(image.get()), size.width(), size.height(), QImage::Format_RGB32)
      .convertToFormat(QImage::Format_RGB888);
}

void Desktop::PressCloseBox(const WindowId& window) const { Run({"wmctrl", "-i", "-c", window}); }

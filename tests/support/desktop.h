#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>

// Throws, and so fails the test, unless the condition comes true in good time.
void WaitUntil(const char* what, const std::function<bool()>& condition);

// A program that runs for the length of a test. Whatever it has started ends with it.
class Process {
 public:
  Process(const QStringList& command, const QProcessEnvironment& environment);
  ~Process();

  void Signal(int signal);
  QString ReadLine();
  // Waits for the end. Gives -1 if a signal has killed the program.
  int ExitStatus();

 private:
  QProcess process_;
  int group_ = 0;
};

// A window's X11 id in decimal, as the tools take it.
using WindowId = QString;

// An X server of the test's own, 1280 x 1024 pixels, with a window manager.
class Desktop {
 public:
  explicit Desktop(const QStringList& windowManager);
  ~Desktop();

  // Runs a tool on this desktop and gives its output.
  QString Run(const QStringList& command) const;
  void Keys(const QStringList& keys) const;
  QString Property(const WindowId& window, const QString& name) const;

  // Waits for the window with this caption to have the keyboard.
  WindowId AwaitWindow(const QString& caption) const;
  // Waits for the window manager to have let go of every window.
  void AwaitNoWindows() const;
  // The corner of the frame with the size of the client area.
  QRect Geometry(const WindowId& window) const;
  QImage Screenshot(const WindowId& window) const;
  void PressCloseBox(const WindowId& window) const;

  void StopWindowManager() { windowManager_.reset(); }
  void StopServer() { server_.Signal(SIGTERM); }

  QProcessEnvironment environment;

 private:
  QTemporaryDir home_;
  Process server_;
  std::optional<Process> windowManager_;
  xcb_connection_t* connection_ = nullptr;
};

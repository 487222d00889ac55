/*
 * Holds back Qt's messages while a DisplayGuard exists and prints them when it is destroyed. A
 * fatal message instead ends the program with a single line of its own, and what was held back is
 * dropped.
 */
#include "forms/qt/display_guard.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace forms {
namespace {

QtMessageHandler usualHandler = nullptr;
std::mutex mutex;  // Qt starts threads of its own.
std::string heldBack;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: Es kann kein Display geöffnet werden.\n",
                 qPrintable(QCoreApplication::applicationName()));
    std::_Exit(EXIT_FAILURE);
  }
  // Whoever has turned debugging on wants to see why.
  if (type == QtDebugMsg) return usualHandler(type, context, text);
  const std::scoped_lock lock(mutex);
  heldBack += qFormatLogMessage(type, context, text).toStdString() + '\n';
}

}  // namespace

// Only one guard may exist at a time: a second would store HoldBack as its own usual handler.
DisplayGuard::DisplayGuard() { usualHandler = qInstallMessageHandler(HoldBack); }

DisplayGuard::~DisplayGuard() {
  // Restored first, so that later messages are not added to text already printed.
  qInstallMessageHandler(usualHandler);
  const std::scoped_lock lock(mutex);
  std::fputs(heldBack.c_str(), stderr);
  heldBack.clear();
}

}  // namespace forms

#include "forms/qt/signals.h"

#include <sys/eventfd.h>

#include <csignal>

namespace forms {
namespace {

int arrived = -1;

void Note(int) { eventfd_write(arrived, 1); }

}  // namespace

int CatchEndSignals() {
  if (arrived < 0) arrived = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::signal(SIGTERM, Note);
  std::signal(SIGINT, Note);
  // A logout sends SIGHUP as well, but whoever started us under nohup meant it.
  if (std::signal(SIGHUP, Note) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  // Writing to a display server that has just gone must not kill us before the forms unload.
  std::signal(SIGPIPE, SIG_IGN);
  return arrived;
}

}  // namespace forms

#pragma once

namespace forms {

// Keeps SIGTERM, SIGINT and SIGHUP from killing the process. Returns a file descriptor that
// becomes readable when one of them has arrived.
int CatchEndSignals();

}  // namespace forms

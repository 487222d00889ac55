#pragma once

#include <concepts>
#include <stdexcept>

namespace forms {

// A conversion that failed, or a value that a form or control refused.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one statement. If it fails it is skipped, silently, and its target keeps its value.
void ContinueOnError(std::invocable auto&& statement) {
  try {
    statement();
  } catch (const Error&) {
  }
}

}  // namespace forms

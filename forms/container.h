#pragma once

#include <memory>

namespace forms {

// The toolkit's side of a form or control. Only the runtime knows what is in it.
struct Peer;

// What forms and controls have in common: a place on the screen that can hold controls.
// A container must outlive the controls in it, so it is declared before them.
class Container {
 public:
  explicit Container(Peer peer);
  virtual ~Container();

  Peer& peer() const { return *peer_; }

 private:
  const std::unique_ptr<Peer> peer_;
};

}  // namespace forms

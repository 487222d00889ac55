#pragma once

#include <QWidget>
#include <memory>

#include "forms/container.h"

namespace forms {

struct Peer {
  std::unique_ptr<QWidget> widget;
  // The parent of the controls inside: the widget itself, unless a border takes room from them.
  QWidget* interior = widget.get();
};

template <typename Widget, typename... Arguments>
Peer MakePeer(Arguments&&... arguments) {
  return {std::make_unique<Widget>(std::forward<Arguments>(arguments)...)};
}

template <typename Widget = QWidget>
Widget& WidgetOf(const Container& container) {
  return static_cast<Widget&>(*container.peer().widget);
}

}  // namespace forms

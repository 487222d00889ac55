#pragma once

#include <QKeyEvent>
#include <utility>

namespace forms {

// Drops the repeats of Enter and Esc. Both close windows, and held a moment too long they would go
// on to close the next one: Esc in the colour dialog would throw away every edit behind it.
class HeldKeyFilter final : public QObject {
 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool isPress = event->type() == QEvent::KeyPress;
    if (!watched->isWindowType() || !(isPress || event->type() == QEvent::KeyRelease)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Escape) {
      return false;
    }

    // X11 repeats a key as a release and a press in the same instant. Qt does not always notice.
    const std::pair stroke(key.key(), key.timestamp());
    if (!isPress) lastRelease_ = stroke;
    return isPress && (key.isAutoRepeat() || stroke == lastRelease_);
  }

  std::pair<int, quint64> lastRelease_;
};

}  // namespace forms

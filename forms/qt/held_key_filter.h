#pragma once

#include <QKeyEvent>
#include <utility>

namespace forms {

// Picks out the repeats of the keys that press buttons. Held a moment too long they would go on to
// press one in the next window: Esc in the colour dialog would throw away every edit behind it.
class HeldKeyFilter {
 public:
  bool IsRepeat(const QObject& receiver, const QEvent& event) {
    const bool isRelease = event.type() == QEvent::KeyRelease;
    // An access key never gets as far as a KeyPress; only its ShortcutOverride can stop it.
    const bool isPress =
        event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride;
    if (!(isPress || isRelease) || !receiver.isWindowType()) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // For a screen reader Qt sends each key a second time, without its time.
    if (!PressesButtons(key) || key.timestamp() == 0) return false;

    // X11 repeats a key as a release and a press in the same instant. Qt does not always notice.
    const std::pair stroke(key.key(), key.timestamp());
    if (isRelease) lastRelease_ = stroke;
    return isPress && (key.isAutoRepeat() || stroke == lastRelease_);
  }

 private:
  static bool PressesButtons(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
           key.key() == Qt::Key_Escape || key.key() == Qt::Key_Space ||
           key.modifiers().testFlag(Qt::AltModifier);
  }

  std::pair<int, quint64> lastRelease_;
};

}  // namespace forms

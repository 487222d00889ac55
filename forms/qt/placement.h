#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "forms/units.h"

namespace forms {

enum class Axis { X, Y };

// A window's place and size in twips. Pixels are coarser than twips, and a window manager may have
// its own idea of where a new window belongs; so that neither alters what is stored, each measure
// reads back as code has set it until the user changes it. Code sets them before the window shows.
class Placement final : public QObject {
 public:
  Placement(QWidget& window, Twips clientWidth, Twips clientHeight);

  Twips Edge(Axis axis) const;
  Twips OuterSize(Axis axis) const;
  Twips ClientSize(Axis axis) const;

  // Both throw Error for a value that no window can have.
  void SetEdge(Axis axis, Twips edge);
  void SetOuterSize(Axis axis, Twips size);
  void CenterOnScreen();

  // To be called when the native window has been made, just before it is shown.
  void PrepareToShow();
  // Holds on to the measures, which a window loses as it leaves the screen.
  void PrepareToHide();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void OnFirstExposure();
  void Settle();

  // The frame's corner with the client area's size, in pixels.
  QRect Wanted() const;
  QRect Actual() const;
  QPoint Corner(QPoint guessedFrameOffset) const;
  QPoint GuessFrameOffset() const;

  QWidget& window_;
  Rect asSet_;
  QPoint lastKnownCorner_;     // For when the window system cannot say.
  QPoint guessedFrameOffset_;  // For when the window manager does not say.
  bool exposed_ = false;
  QTimer awaitingWindowManager_;
  // Where the window came to rest after it was shown. Any change from this is the user's.
  std::optional<QRect> settled_;
};

}  // namespace forms

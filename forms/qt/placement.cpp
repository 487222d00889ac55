#include "forms/qt/placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "forms/error.h"
#include "forms/qt/pixels.h"
#include "forms/qt/x11.h"

namespace forms {
namespace {

using namespace std::chrono_literals;

// The frame's real size arrives only after mapping; a fixed one keeps the window from growing.
constexpr Twips kFrameWidth = 120;
constexpr Twips kFrameHeight = 360;

// In pixels, and more than any window manager draws.
constexpr QMargins kThickestFrame(16, 64, 16, 16);

// X11 has 16 bits for a coordinate.
constexpr double kFarthestDevicePixel = 32767;

// A window manager that will not move a window does not say so; this long a silence is its answer.
constexpr auto kWindowManagerPatience = 300ms;

Twips FrameSize(Axis axis) { return axis == Axis::X ? kFrameWidth : kFrameHeight; }

auto& EdgeOf(auto& rect, Axis axis) { return axis == Axis::X ? rect.Left : rect.Top; }
auto& SizeOf(auto& rect, Axis axis) { return axis == Axis::X ? rect.Width : rect.Height; }
int PixelEdge(const QRect& rect, Axis axis) { return axis == Axis::X ? rect.x() : rect.y(); }
int PixelSize(const QRect& rect, Axis axis) {
  return axis == Axis::X ? rect.width() : rect.height();
}

}  // namespace

Placement::Placement(QWidget& window, Twips clientWidth, Twips clientHeight)
    : window_(window), asSet_{0, 0, clientWidth + kFrameWidth, clientHeight + kFrameHeight} {
  window_.resize(Wanted().size());
  window_.move(Wanted().topLeft());
  awaitingWindowManager_.setSingleShot(true);
  awaitingWindowManager_.callOnTimeout(this, &Placement::Settle);
}

Twips Placement::Edge(Axis axis) const {
  if (!settled_) return EdgeOf(asSet_, axis);
  const QRect actual = Actual();
  const bool moved = actual.topLeft() != settled_->topLeft();
  const bool asWanted = PixelEdge(actual, axis) == PixelEdge(Wanted(), axis);
  return moved && !asWanted ? ToTwips(PixelEdge(actual, axis)) : EdgeOf(asSet_, axis);
}

Twips Placement::OuterSize(Axis axis) const {
  const bool resized = settled_ && PixelSize(Actual(), axis) != PixelSize(*settled_, axis);
  return resized ? ClientSize(axis) + FrameSize(axis) : SizeOf(asSet_, axis);
}

Twips Placement::ClientSize(Axis axis) const {
  const int pixels = PixelSize(window_.rect(), axis);
  const bool asWanted = pixels == PixelSize(Wanted(), axis);
  return asWanted ? SizeOf(asSet_, axis) - FrameSize(axis) : ToTwips(pixels);
}

void Placement::SetEdge(Axis axis, Twips edge) {
  const double devicePixels = ToExactPixels(edge) * window_.devicePixelRatio();
  if (!(std::abs(devicePixels) <= kFarthestDevicePixel)) throw Error("beyond every screen");
  EdgeOf(asSet_, axis) = edge;
  window_.move(Wanted().topLeft());
}

void Placement::SetOuterSize(Axis axis, Twips size) {
  const double clientPixels = std::round(ToExactPixels(size - FrameSize(axis)));
  if (!std::isfinite(size) || clientPixels < 1) throw Error("no client area");
  // Judged by the client area: the real frame may be thinner than ours, and a window that the user
  // has dragged over the whole screen must come back just as large.
  const int desktop = PixelSize(window_.screen()->virtualGeometry(), axis);
  SizeOf(asSet_, axis) = clientPixels > desktop ? ToTwips(desktop) : size;
  window_.resize(Wanted().size());
}

void Placement::CenterOnScreen() {
  const QScreen* underMouse = QGuiApplication::screenAt(QCursor::pos());
  const QRect screen = (underMouse ? underMouse : window_.screen())->geometry();
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const Twips spare = ToTwips(PixelSize(screen, axis)) - SizeOf(asSet_, axis);
    SetEdge(axis, ToTwips(PixelEdge(screen, axis)) + spare / 2);
  }
}

void Placement::PrepareToShow() {
  // xfwm4 maximizes a new window that covers the screen, and without a maximize box it stays so.
  // Such a window starts out smaller, and gets its size back at its first exposure.
  const QSize safeSize = window_.screen()->availableSize().shrunkBy(kThickestFrame);
  if (window_.width() > safeSize.width() && window_.height() > safeSize.height()) {
    window_.resize(safeSize);
  }
  lastKnownCorner_ = Wanted().topLeft();
  window_.windowHandle()->installEventFilter(this);
}

void Placement::PrepareToHide() {
  asSet_ = {Edge(Axis::X), Edge(Axis::Y), OuterSize(Axis::X), OuterSize(Axis::Y)};
  settled_.reset();
}

bool Placement::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Expose && !exposed_ && window_.windowHandle()->isExposed()) {
    exposed_ = true;
    OnFirstExposure();
  } else if (event->type() == QEvent::Move) {
    const QRect actual = Actual();
    lastKnownCorner_ = actual.topLeft();
    if (awaitingWindowManager_.isActive() && actual == Wanted()) Settle();
  }
  return false;
}

void Placement::OnFirstExposure() {
  const QRect wanted = Wanted();
  const QRect actual = Actual();
  const QRect frame(wanted.topLeft(), wanted.size().grownBy(kThickestFrame));
  if (actual != wanted && !window_.screen()->availableGeometry().contains(frame)) {
    // A window manager pulls a new window onto the screen, but lets it go back once it is shown.
    // Not resize(), which asks for the client area at the frame's corner: openbox may keep that.
    QWindow& window = *window_.windowHandle();
    window.setGeometry(
        wanted.translated(window.frameMargins().left(), window.frameMargins().top()));
    window.setFramePosition(wanted.topLeft());
    awaitingWindowManager_.start(kWindowManagerPatience);
  } else if (actual.topLeft() != wanted.topLeft()) {
    // It has chosen a place of its own or, like weston, is yet to place the window.
    awaitingWindowManager_.start(kWindowManagerPatience);
  } else {
    // Well inside the screen it only rounds the size, at a fractional scale. Any other difference
    // is already the user's doing.
    const QSize off = actual.size() - wanted.size();
    settled_ = std::abs(off.width()) <= 1 && std::abs(off.height()) <= 1 ? actual : wanted;
  }
}

void Placement::Settle() {
  awaitingWindowManager_.stop();
  guessedFrameOffset_ = GuessFrameOffset();
  settled_ = Actual();
}

QRect Placement::Wanted() const {
  return {ToPixels(asSet_.Left), ToPixels(asSet_.Top), ToPixels(asSet_.Width - kFrameWidth),
          ToPixels(asSet_.Height - kFrameHeight)};
}

QRect Placement::Actual() const {
  // Weston may take any time to place a window that is off the screen.
  const bool guessAgain = settled_ && guessedFrameOffset_.isNull();
  return {Corner(guessAgain ? GuessFrameOffset() : guessedFrameOffset_), window_.size()};
}

QPoint Placement::Corner(QPoint guessedFrameOffset) const {
  return FrameCorner(*window_.windowHandle(), guessedFrameOffset).value_or(lastKnownCorner_);
}

// Weston does not tell its frame's measures; they show in how far the window is from its place.
QPoint Placement::GuessFrameOffset() const {
  const QPoint shift = Corner({}) - Wanted().topLeft();
  const QRect likeAFrame(0, 0, kThickestFrame.left(), kThickestFrame.top());
  return likeAFrame.contains(shift) ? shift : QPoint();
}

}  // namespace forms

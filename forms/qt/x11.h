#pragma once

#include <QWindow>
#include <optional>

// What the runtime needs of X11 and Qt has no call for.
namespace forms {

// Chooses X11 where Wayland is offered too, because Wayland lets no window place itself or stay on
// top. Must run before Qt starts.
void PreferX11();

// Asks for no task-bar button for a window that is not shown yet. Does nothing outside X11.
void KeepOutOfTaskBar(const QWindow& window);

// The top-left corner of the window's real frame, in logical pixels; nothing outside X11 or once
// the server has gone. Qt's own answer rounds twice, which makes a window creep at a scale of 1.5.
// `guessedOffset`, from that corner to the client area's, counts if the window manager gives none.
std::optional<QPoint> FrameCorner(const QWindow& window, QPoint guessedOffset);

}  // namespace forms

#include "forms/qt/x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace forms {
namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
auto Own(Reply* reply) {
  return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

xcb_atom_t Atom(xcb_connection_t* x11, std::string_view name) {
  const auto request = xcb_intern_atom(x11, false, name.size(), name.data());
  const auto reply = Own(xcb_intern_atom_reply(x11, request, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The widths of the frame's left and top sides, in device pixels, if the window manager tells them.
std::optional<QPoint> FrameOffset(xcb_connection_t* x11, xcb_window_t window) {
  const auto request = xcb_get_property(x11, false, window, Atom(x11, "_NET_FRAME_EXTENTS"),
                                        XCB_ATOM_CARDINAL, 0, 4);
  const auto reply = Own(xcb_get_property_reply(x11, request, nullptr));
  if (!reply || reply->format != 32 || reply->value_len != 4) return std::nullopt;
  const auto* leftRightTopBottom = static_cast<const int*>(xcb_get_property_value(reply.get()));
  return QPoint(leftRightTopBottom[0], leftRightTopBottom[2]);
}

// The client area's corner on the screen, in device pixels.
std::optional<QPoint> ClientCorner(xcb_connection_t* x11, xcb_window_t window, xcb_window_t root) {
  const auto request = xcb_translate_coordinates(x11, window, root, 0, 0);
  const auto corner = Own(xcb_translate_coordinates_reply(x11, request, nullptr));
  if (!corner) return std::nullopt;
  return QPoint(corner->dst_x, corner->dst_y);
}

std::optional<QPoint> DeviceFrameCorner(xcb_connection_t* x11, xcb_window_t window,
                                        QPoint guessedOffset) {
  const auto family = [&] {
    return Own(xcb_query_tree_reply(x11, xcb_query_tree(x11, window), nullptr));
  };
  const auto before = family();
  if (!before) return std::nullopt;
  const std::optional<QPoint> client = ClientCorner(x11, window, before->root);
  const QPoint offset = FrameOffset(x11, window).value_or(guessedOffset);
  // At logout the window manager may go while we ask, and take its frame along.
  const auto after = family();
  if (!client || !after || after->parent != before->parent) return std::nullopt;
  // It then leaves the window at the frame's corner, and the frame's measures on the window.
  return after->parent == after->root ? *client : *client - offset;
}

}  // namespace

void PreferX11() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    // Without that folder there is no Wayland, and its library would complain past Qt.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") ? "xcb" : "xcb;wayland");
  }
}

void KeepOutOfTaskBar(const QWindow& window) {
  xcb_connection_t* x11 = Connection();
  if (!x11) return;
  const xcb_atom_t skipTaskBar = Atom(x11, "_NET_WM_STATE_SKIP_TASKBAR");
  xcb_change_property(x11, XCB_PROP_MODE_APPEND, window.winId(), Atom(x11, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
}

std::optional<QPoint> FrameCorner(const QWindow& window, QPoint guessedOffset) {
  xcb_connection_t* x11 = Connection();
  if (!x11) return std::nullopt;
  const std::optional<QPoint> corner =
      DeviceFrameCorner(x11, window.winId(), guessedOffset * window.devicePixelRatio());
  if (!corner) return std::nullopt;
  // Qt scales each screen around its own corner.
  const QPoint origin = window.screen()->geometry().topLeft();
  return origin + (*corner - origin) / window.devicePixelRatio();
}

}  // namespace forms

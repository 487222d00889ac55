/*
 * Shows an embedded picture at its own size from the box's top left corner, without scaling it to
 * the box.
 */
#include "forms/controls/picture.h"

#include <QImage>
#include <QPainter>

#include "forms/qt/peer.h"
#include "forms/qt/strings.h"

namespace forms {
namespace {

class PictureWidget final : public QWidget {
 public:
  explicit PictureWidget(const QString& path) : picture_(path) {
    setFocusPolicy(Qt::TabFocus);
    // Qt now draws no background before paintEvent, so the picture has to be opaque and cover the
    // whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Matters where the display has a scale factor and the picture is resampled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, picture_);
  }

  const QImage picture_;  // A QPixmap would live on in Qt's cache.
};

}  // namespace

Picture::Picture(Container& parent, int focusOrder, const ControlLayout& layout,
                 std::string_view picture)
    : Control(MakePeer<PictureWidget>(EmbeddedPath(picture)), parent, focusOrder, layout) {}

}  // namespace forms

#include "forms/controls/tab_control.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <algorithm>

#include "forms/qt/form_window.h"
#include "forms/qt/look.h"
#include "forms/qt/peer.h"
#include "forms/qt/pixels.h"
#include "forms/qt/strings.h"

namespace forms {
namespace {

constexpr Twips kRowHeight = 295;

// Tabs that share the row's width, whatever the font. The style's own are too wide and too high.
class TabRow final : public QTabBar {
 public:
  explicit TabRow(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::StrongFocus);
  }

 private:
  int CaptionWidth(int tab) const { return fontMetrics().horizontalAdvance(tabText(tab)); }

  QSize tabSizeHint(int tab) const override {
    int spare = width();
    for (int each = 0; each < count(); ++each) spare -= CaptionWidth(each);
    const int share = spare * (tab + 1) / count() - spare * tab / count();
    return {CaptionWidth(tab) + share, height()};
  }

  QSize minimumTabSizeHint(int tab) const override { return tabSizeHint(tab); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int tab = 0; tab < count(); ++tab) {
      if (tab != currentIndex()) DrawTab(painter, tab);
    }
    DrawTab(painter, currentIndex());
  }

  // The selected tab is taller than the others, and open towards its page.
  void DrawTab(QPainter& painter, int tab) const {
    const bool selected = tab == currentIndex();
    const QRect face = tabRect(tab).adjusted(tab > 0 ? -1 : 0, selected ? 0 : 2, 0, 0);
    const QColor back = palette().window().color();

    painter.setClipRect(selected ? face : face.adjusted(0, 0, 0, -1));
    painter.setBrush(selected ? back : back.darker(110));
    DrawOutline(painter, face.adjusted(0, 0, 0, height()), OutlineColor(palette()));
    painter.drawText(face, Qt::AlignCenter, tabText(tab));

    if (selected && hasFocus()) {
      painter.setBrush(Qt::NoBrush);
      DrawOutline(painter, face.adjusted(3, 3, -3, -1), palette().highlight().color());
    }
  }
};

class TabWidget final : public QWidget {
 public:
  TabRow row{this};

 private:
  // The border of the pages. It is as wide as the row, whose lowest line it shares.
  void paintEvent(QPaintEvent*) override {
    constexpr int kHiddenCorners = 3;
    const QRect panel(QPoint(0, row.height() - 1), QPoint(row.width() - 1, height() - 1));
    QPainter painter(this);
    painter.setClipRect(panel);
    DrawOutline(painter, panel.adjusted(0, -kHiddenCorners, 0, 0), OutlineColor(palette()));
    painter.fillRect(QRect(panel.topLeft(), QSize(panel.width(), 1)), OutlineColor(palette()));
  }
};

}  // namespace

TabControl::TabControl(Container& parent, int focusOrder, const ControlLayout& layout,
                       std::initializer_list<std::string_view> captions, int selectedTab)
    : Control(MakePeer<TabWidget>(), parent, focusOrder, layout) {
  auto& tabs = WidgetOf<TabWidget>(*this);
  // A control that overhangs its container is drawn only as wide as leaves equal margins.
  const int visibleWidth = std::min(tabs.width(), tabs.parentWidget()->width() - 2 * tabs.x());
  tabs.row.resize(visibleWidth, ToPixels(kRowHeight));

  for (const std::string_view caption : captions) {
    tabs.row.addTab(ToQString(caption));
    WidgetOf(pages_.emplace_back(MakePeer<QWidget>(&tabs))).resize(tabs.size());
  }
  tabs.row.raise();
  tabs.row.setCurrentIndex(selectedTab);
  ShowSelectedPage();

  // It is the row that takes the focus.
  FormWindow::Of(tabs).AddToFocusOrder(focusOrder, tabs.row);
  QObject::connect(&tabs.row, &QTabBar::currentChanged, [this] {
    ShowSelectedPage();
    Raise(Click);
  });
}

int TabControl::Tab() const { return WidgetOf<TabWidget>(*this).row.currentIndex(); }

void TabControl::ShowSelectedPage() {
  for (int tab = 0; tab < std::ssize(pages_); ++tab) WidgetOf(Page(tab)).setVisible(tab == Tab());
}

}  // namespace forms

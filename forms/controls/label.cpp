/*
 * Shows a caption in a plain QLabel, which also holds the text.
 */
#include "forms/controls/label.h"

#include <QLabel>

#include "forms/qt/peer.h"
#include "forms/qt/strings.h"

namespace forms {

Label::Label(Container& parent, int focusOrder, const ControlLayout& layout)
    : Control(MakePeer<QLabel>(ToQString(layout.Caption)), parent, focusOrder, layout) {
  // Centres both ways; QLabel by itself would align the text to the left.
  WidgetOf<QLabel>(*this).setAlignment(Qt::AlignCenter);
}

void Label::Caption(std::string_view caption) {
  WidgetOf<QLabel>(*this).setText(ToQString(caption));
}

}  // namespace forms

#include "forms/qt/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

#include "forms/error.h"

namespace forms {
namespace {

struct PaletteEntry {
  QPalette::ColorRole role;
  QPalette::ColorGroup group = QPalette::Active;
};

// The palette's nearest match for each system colour, by index.
constexpr auto kSystemColors = std::to_array<PaletteEntry>({
    {QPalette::Mid},                             // scroll bar
    {QPalette::Dark},                            // desktop
    {QPalette::Highlight},                       // active title bar
    {QPalette::Mid},                             // inactive title bar
    {QPalette::Window},                          // menu
    {QPalette::Base},                            // document
    {QPalette::Shadow},                          // window frame
    {QPalette::WindowText},                      // menu text
    {QPalette::Text},                            // document text
    {QPalette::HighlightedText},                 // active title text
    {QPalette::Window},                          // active border
    {QPalette::Window},                          // inactive border
    {QPalette::Dark},                            // workspace
    {QPalette::Highlight},                       // selection
    {QPalette::HighlightedText},                 // selected text
    {QPalette::Window},                          // button face, the background of forms
    {QPalette::Dark},                            // button shadow
    {QPalette::WindowText, QPalette::Disabled},  // disabled text
    {QPalette::ButtonText},                      // button text
    {QPalette::WindowText},                      // inactive title text
    {QPalette::Light},                           // button highlight
    {QPalette::Shadow},                          // darkest shadow
    {QPalette::Midlight},                        // light edge
    {QPalette::ToolTipText},                     // tooltip text
    {QPalette::ToolTipBase},                     // tooltip
});

bool IsDirect(ColorValue color) { return color >= kBlack && color <= kWhite; }

std::uint32_t SystemIndex(ColorValue color) {
  return static_cast<std::uint32_t>(color) - 0x80000000U;
}

}  // namespace

ColorValue CheckedColor(ColorValue color) {
  if (!IsDirect(color) && SystemIndex(color) >= kSystemColors.size()) throw Error("not a colour");
  return color;
}

QColor ToQColor(ColorValue color) {
  if (IsDirect(color)) return {color & 0xFF, (color >> 8) & 0xFF, color >> 16};
  const PaletteEntry& entry = kSystemColors[SystemIndex(CheckedColor(color))];
  return QGuiApplication::palette().color(entry.group, entry.role);
}

ColorValue ToColorValue(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

}  // namespace forms

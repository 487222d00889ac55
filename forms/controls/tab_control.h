#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "forms/controls/control.h"

namespace forms {

// One row of tabs with a page for each, of which only the selected one is shown.
class TabControl final : public Control {
 public:
  TabControl(Container& parent, int focusOrder, const ControlLayout& layout,
             std::initializer_list<std::string_view> captions, int selectedTab);

  // Controls on a page are placed from the corner of the whole control, tab row included.
  Container& Page(int tab) { return pages_.at(tab); }

  // The number of the selected tab, from 0.
  int Tab() const;

  // Raised when the user has selected another tab.
  std::function<void()> Click;

 private:
  void ShowSelectedPage();

  std::deque<Container> pages_;
};

}  // namespace forms

#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>

#include "clock/shared_settings.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/qt/peer.h"
#include "tests/support/temporary_store.h"

// A fresh start of the program: no display, an English locale, an empty store, zeroed settings.
class GuiTest : public testing::Test {
 protected:
  GuiTest() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QLocale::setDefault(QLocale::English);
    Restart();
  }

  void Restart() {
    using namespace modVelmora_Main;
    PntHour = PntMinute = PntSecond = {};
    ClockShadow = ClockTopMost = Lines = false;
    ClockSizePercentage = ClockBackgroundColor = LineColor = 0;
    BGBorderColor = BGBorderWidth = BGFillColor = BGFillStyle = BGShadowColor = 0;
    application.reset();
    application.emplace(commandLine_, forms::ApplicationInfo{"Velmora", 1, 0, {}});
  }

  template <typename SomeForm>
  static SomeForm& Open(auto... arguments) {
    auto owner = std::make_unique<SomeForm>(arguments...);
    SomeForm& form = *owner;
    forms::Show(std::move(owner));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(form)));
    return form;
  }

  // Input goes through the window, as the user's does.
  static void Click(const QWidget& widget, QPoint at) {
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), at));
  }
  static void Click(const forms::Container& control) {
    Click(WidgetOf(control), WidgetOf(control).rect().center());
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys are stamped in milliseconds, and a press in the same one as the last release is a held
    // key. keyClick's own delay does nothing for a QWindow.
    QTest::qSleep(2);
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
  }

  static QImage Screenshot(const forms::Container& form) { return WidgetOf(form).grab().toImage(); }

  TemporaryStore store;
  std::optional<forms::Application> application;

 private:
  std::string program_ = "velmora";
  char* commandLine_[1] = {program_.data()};
};

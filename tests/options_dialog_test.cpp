/*
 * Drives the options dialog inside the test process with clicks and key presses and checks what
 * reaches the store and when the clock returns. OpenDialog first opens and unloads a main window,
 * because that loads the store into the shared settings the dialog starts from. Edits stay within
 * the dialog until OK writes them; the other ways out drop them. Each handover to the clock runs a
 * callback that counts in timesClockShown, which most tests use to tell whether the dialog has
 * closed.
 */
#include "options_dialog/options_dialog.h"

#include <QAccessible>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "main_window/main_window.h"
#include "tests/support/gui_test.h"

namespace {

using forms::WidgetOf;
using testing::Each;
using testing::Property;
using Dialog = frmVelmora_Settings;

// Every value differs from its default and from every other of its kind.
const Entries kUnusual = With(kDefaults, {{"ClockSizePercentage", "55"},
                                          {"ClockShadow", "False"},
                                          {"ClockTopMost", "True"},
                                          {"Lines", "False"},
                                          {"BGBorderWidth", "8"},
                                          {"ClockBackgroundColor", "101"},
                                          {"BGShadowColor", "102"},
                                          {"BGFillColor", "103"},
                                          {"BGBorderColor", "104"},
                                          {"LineColor", "105"},
                                          {"PntHourColor", "106"},
                                          {"PntMinuteColor", "107"},
                                          {"PntSecondColor", "108"},
                                          {"PntHourThickness", "0"},
                                          {"PntMinuteThickness", "2"},
                                          {"PntSecondThickness", "3"},
                                          {"PntHourLengthPercentage", "11"},
                                          {"PntMinuteLengthPercentage", "22"},
                                          {"PntSecondLengthPercentage", "33"}});

class OptionsDialog : public GuiTest {
 protected:
  // By way of the clock, which is what reads the store.
  Dialog& OpenDialog() {
    // Unloading also saves, so the store is complete before the dialog opens.
    forms::Unload(Open<frmVelmora_Main>([] {}));
    return Open<Dialog>([this] {
      EXPECT_THAT(QApplication::topLevelWidgets(), Each(Property(&QWidget::isVisible, false)))
          << "the dialog must be off the screen when the clock comes back";
      ++timesClockShown;
    });
  }

  // Looks the row up on each call, so no test has to hold a pointer into a dialog that may be
  // gone.
  static QTabBar& TabRow(Dialog& dialog) { return *WidgetOf(dialog).findChild<QTabBar*>(); }

  static void SelectTab(Dialog& dialog, int tab) {
    // Selects by a real click in the middle of the tab, as a user would, not through the tab bar's
    // own methods.
    Click(TabRow(dialog), TabRow(dialog).tabRect(tab).center());
  }

  // A held key can arrive as pairs of release and press with the same time, which is what equal
  // arguments imitate. The events go to the window and not to a single control, so the dialog's
  // own key handling takes part.
  static void ReleaseAndPress(Qt::Key key, quint64 releaseTime, quint64 pressTime) {
    for (const auto& [type, time] :
         {std::pair(QEvent::KeyRelease, releaseTime), std::pair(QEvent::KeyPress, pressTime)}) {
      QKeyEvent event(type, key, {});
      event.setTimestamp(time);
      QApplication::sendEvent(QGuiApplication::focusWindow(), &event);
    }
  }

  // Clicks a button that opens a modal dialog, and has `answer` close that.
  template <typename Modal>
  static void ClickAndAnswer(forms::Button& button, std::function<void(Modal&)> answer) {
    int answers = 0;
    QTimer poll;
    // Click does not return while the modal dialog is open, as that runs an event loop of its own.
    // The timer has no interval and fires inside that loop, so it must be started before the
    // click. It ignores modal windows of another type.
    poll.callOnTimeout([&] {
      if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget())) {
        ++answers;
        answer(*modal);
      }
    });
    poll.start();
    Click(button);
    // Fails when no dialog came up, when a second one followed, or when the answer left the first
    // one open and was asked again.
    EXPECT_EQ(answers, 1);
  }

  int timesClockShown = 0;
};

TEST_F(OptionsDialog, OpensOnInfoWithTheStoredSettingsAndOkAloneChangesNone) {
  store.Write(kUnusual);
  Dialog& dialog = OpenDialog();
  EXPECT_TRUE(WidgetOf(dialog.picInfo).isVisible());
  // Images of different formats do not compare equal, hence the conversion.
  EXPECT_EQ(Screenshot(dialog.picInfoContent),
            QImage(":/credits.png").convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(WidgetOf(dialog.sldSize).isVisible());
  EXPECT_EQ(WidgetOf<QLabel>(dialog.lblVersion).text(), "Version 1.00");
  EXPECT_EQ(dialog.chkAlwaysForeground.Value(), 1);
  // Both frames are off because the stored settings have marks and shadow switched off.
  EXPECT_FALSE(WidgetOf(dialog.fraLineColor).isEnabled());
  EXPECT_FALSE(WidgetOf(dialog.fraShadowColor).isEnabled());

  // Cuts the store down to the four entries for the place, so every other entry found after OK was
  // written by the dialog.
  store.Write({{"Left", "500"}, {"Top", "500"}, {"Width", "2550"}, {"Height", "3240"}});
  Press(Qt::Key_Return);
  EXPECT_EQ(store.Read(), kUnusual);
  EXPECT_EQ(timesClockShown, 1);
}

TEST_F(OptionsDialog, EachSliderAndCheckBoxEditsItsOwnSetting) {
  store.Write(kUnusual);
  Dialog& dialog = OpenDialog();
  // Setting the focus first sends the key to this control alone. The control must be visible,
  // which also shows that it sits on the expected tab.
  const auto press = [&](int tab, forms::Control& control, Qt::Key key) {
    SelectTab(dialog, tab);
    ASSERT_TRUE(WidgetOf(control).isVisible());
    WidgetOf(control).setFocus();
    Press(key);
  };
  press(0, dialog.sldSize, Qt::Key_Left);
  press(0, dialog.chkLines, Qt::Key_Space);
  press(0, dialog.chkAlwaysForeground, Qt::Key_Space);
  // End and Home give the ends of the range: 10 is the greatest thickness and 0 the smallest. The
  // arrow keys move a slider by 1.
  press(2, dialog.sldPntHourThickness, Qt::Key_End);
  press(2, dialog.sldPntHourLengthPercentage, Qt::Key_Right);
  press(3, dialog.sldPntMinuteThickness, Qt::Key_Home);
  press(3, dialog.sldPntMinuteLengthPercentage, Qt::Key_End);
  press(4, dialog.sldPntSecondThickness, Qt::Key_Right);
  press(4, dialog.sldPntSecondLengthPercentage, Qt::Key_Left);
  // Nothing is stored while the user is still editing.
  EXPECT_EQ(store.Read(), kUnusual);

  Click(dialog.cmdOK);
  EXPECT_EQ(store.Read(), With(kUnusual, {{"ClockSizePercentage", "54"},
                                          {"Lines", "True"},
                                          {"ClockTopMost", "False"},
                                          {"PntHourThickness", "10"},
                                          {"PntHourLengthPercentage", "12"},
                                          {"PntMinuteThickness", "0"},
                                          {"PntMinuteLengthPercentage", "100"},
                                          {"PntSecondThickness", "4"},
                                          {"PntSecondLengthPercentage", "32"}}));
}

TEST_F(OptionsDialog, EachPickerStartsFromItsOwnColourAndEditsOnlyThat) {
  // The buttons for the shadow's and the marks' colour can only be clicked while these two are
  // switched on.
  const Entries before = With(kUnusual, {{"Lines", "True"}, {"ClockShadow", "True"}});
  store.Write(before);
  Dialog& dialog = OpenDialog();
  const std::tuple<int, forms::Button&, forms::PictureBox&, const char*> pickers[] = {
      {0, dialog.cmdChangeBackgroundColor, dialog.picBackgroundColor, "ClockBackgroundColor"},
      {1, dialog.cmdChangeShadowColor, dialog.picShadowColor, "BGShadowColor"},
      {1, dialog.cmdChangeFillColor, dialog.picFillColor, "BGFillColor"},
      {1, dialog.cmdChangeBorderColor, dialog.picBorderColor, "BGBorderColor"},
      {1, dialog.cmdChangeLineColor, dialog.picLineColor, "LineColor"},
      {2, dialog.cmdChangePntHourColor, dialog.picPntHourColor, "PntHourColor"},
      {3, dialog.cmdChangePntMinuteColor, dialog.picPntMinuteColor, "PntMinuteColor"},
      {4, dialog.cmdChangePntSecondColor, dialog.picPntSecondColor, "PntSecondColor"}};
  Entries expected = before;
  for (const auto& [tab, button, preview, key] : pickers) {
    // The stored colours are small numbers and red is the lowest byte, so the number is the red
    // share itself. They all differ, so a picker that began with another setting's colour would be
    // noticed.
    const int red = std::stoi(before.at(key));
    SelectTab(dialog, tab);
    ClickAndAnswer<QColorDialog>(button, [&](QColorDialog& colors) {
      EXPECT_EQ(colors.currentColor(), QColor(red, 0, 0));
      colors.setCurrentColor(QColor(1, 2, red));
      colors.accept();
    });
    EXPECT_EQ(Screenshot(preview).pixelColor(10, 10), QColor(1, 2, red)) << key;
    // Blue goes into the third byte, green 2 and red 1 below it: for 101 this is 101 * 65536 + 513
    // = 6619649. Three different shares would reveal a mixed-up order.
    expected[key] = std::to_string(red << 16 | 0x0201);
  }
  Click(dialog.cmdOK);
  EXPECT_EQ(store.Read(), expected);
}

TEST_F(OptionsDialog, ASystemColourSurvivesTheGermanColourDialogBeingCancelled) {
  // Gives the system colour a value that can be recognised when the colour dialog shows it.
  QApplication::setPalette(QPalette(Qt::darkCyan));
  Dialog& dialog = OpenDialog();
  SelectTab(dialog, 0);
  ClickAndAnswer<QColorDialog>(dialog.cmdChangeBackgroundColor, [](QColorDialog& colors) {
    EXPECT_EQ(colors.windowTitle(), "Farbe wählen");
    EXPECT_THAT(colors.findChildren<QPushButton*>(),
                testing::Contains(Property(&QPushButton::text, "Abbrechen")));
    EXPECT_EQ(colors.currentColor(), Qt::darkCyan);
    colors.setCurrentColor(Qt::red);
    colors.reject();
  });
  // The setting must still be the system colour itself, not the dark cyan it stood for on the
  // screen.
  EXPECT_EQ(dialog.picBackgroundColor.BackColor(), forms::kButtonFace);
}

TEST_F(OptionsDialog, ACheckBoxSwitchesItsOwnColourFrame) {
  Dialog& dialog = OpenDialog();
  // The first of the pair is the shadow's button, the second that of the marks.
  const auto usable = [&] {
    return std::pair(WidgetOf(dialog.cmdChangeShadowColor).isEnabled(),
                     WidgetOf(dialog.cmdChangeLineColor).isEnabled());
  };
  dialog.chkShadow.Value(0);
  EXPECT_EQ(usable(), std::pair(false, true));
  dialog.chkShadow.Value(1);
  dialog.chkLines.Value(0);
  EXPECT_EQ(usable(), std::pair(true, false));
}

TEST_F(OptionsDialog, ValuesThatAControlCannotShowDoNotStopTheLoad) {
  // The sliders stop at the ends of their ranges, so -5 becomes 0 and 50 becomes 10. The clock
  // alone would keep a colour of -1; after the dialog's OK a system colour is stored instead.
  store.Write({{"ClockSizePercentage", "-5"}, {"BGFillColor", "-1"}, {"PntHourThickness", "50"}});
  Click(OpenDialog().cmdOK);
  EXPECT_EQ(store.Read(), With(kDefaults, {{"ClockSizePercentage", "0"},
                                           {"BGFillColor", "-2147483633"},
                                           {"PntHourThickness", "10"}}));
}

TEST_F(OptionsDialog, EveryOtherWayOfClosingDropsTheEdits) {
  // Cancel, the close box, Esc and the access key of Cancel.
  const std::function<void(Dialog&)> ways[] = {
      [](Dialog& dialog) { Click(dialog.cmdCancel); },
      [](Dialog& dialog) { WidgetOf(dialog).close(); },
      [](Dialog&) { Press(Qt::Key_Escape); },
      [](Dialog&) { Press(Qt::Key_A, Qt::AltModifier); },
  };
  for (const auto& close : ways) {
    timesClockShown = 0;
    Dialog& dialog = OpenDialog();
    SelectTab(dialog, 0);
    WidgetOf(dialog.sldSize).setFocus();
    // Home takes the size to 0, so an edit that got through would show up as something other than
    // 90.
    Press(Qt::Key_Home);
    close(dialog);
    // Waits, because not every way has to bring the clock back before the call returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return timesClockShown == 1; }));
    EXPECT_EQ(modVelmora_Main::ClockSizePercentage, 90);
    EXPECT_EQ(store.Read(), kDefaults);
    // The dialog of this round is closed, so the next one starts from a fresh application.
    Restart();
  }
}

TEST_F(OptionsDialog, AHeldKeyPressesNoButtonButStillMovesASlider) {
  Dialog& dialog = OpenDialog();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
    ReleaseAndPress(key, 1000, 1000);
    // Space would press the button down first and trigger it only on release, so the count of
    // handovers alone would not reveal it.
    EXPECT_FALSE(WidgetOf<QPushButton>(dialog.cmdOK).isDown()) << key;
    ASSERT_EQ(timesClockShown, 0) << key;
  }
  SelectTab(dialog, 0);
  WidgetOf(dialog.sldSize).setFocus();
  ReleaseAndPress(Qt::Key_Left, 1000, 1000);
  // One step down from the default of 90: repeats are kept from buttons, not from sliders.
  EXPECT_EQ(dialog.sldSize.Value(), 89);

  // A gap of 70 ms between release and press makes this a new key press, so Esc works again.
  ReleaseAndPress(Qt::Key_Escape, 1030, 1100);
  EXPECT_EQ(timesClockShown, 1);
}

TEST_F(OptionsDialog, AKeyWithoutATimeAsFromAScreenReaderIsNotTakenForAHeldOne) {
  OpenDialog();
  // The two times are equal here as well, but 0 means that no time is known, so the press must
  // count.
  ReleaseAndPress(Qt::Key_Escape, 0, 0);
  EXPECT_EQ(timesClockShown, 1);
}

TEST_F(OptionsDialog, HavingNoTaskBarButtonItDoesNotStayMinimized) {
  QWidget& window = WidgetOf(OpenDialog());
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());
  // With no entry in the task bar the user could not bring the window back, so it has to restore
  // itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }));
}

TEST_F(OptionsDialog, OkWarnsOnceWhenTheStoreCannotBeWrittenAndThenCloses) {
  store.MakeUnwritable();
  ClickAndAnswer<QMessageBox>(OpenDialog().cmdOK, [&](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "Velmora");
    EXPECT_EQ(box.text().toStdString(),
              "Die Einstellungen konnten nicht gespeichert werden.\n\n" + store.File().string());
    // The clock must wait until the warning has been answered.
    EXPECT_EQ(timesClockShown, 0);
    box.accept();
  });
  EXPECT_EQ(timesClockShown, 1);
}

TEST_F(OptionsDialog, TheKeyboardReachesEveryControlOfTheSelectedTabInOrder) {
  Dialog& d = OpenDialog();
  // The controls of each tab in the order in which Tab reaches them. It is not the same pattern on
  // every tab: the picture comes before its button on some and after it on others.
  const std::vector<forms::Control*> pages[] = {
      {&d.chkAlwaysForeground, &d.chkLines, &d.sldSize, &d.picBackgroundColor,
       &d.cmdChangeBackgroundColor},
      {&d.chkShadow, &d.cmdChangeShadowColor, &d.picShadowColor, &d.cmdChangeFillColor,
       &d.picFillColor, &d.cmdChangeBorderColor, &d.picBorderColor, &d.cmdChangeLineColor,
       &d.picLineColor},
      {&d.picPntHourColor, &d.cmdChangePntHourColor, &d.sldPntHourThickness,
       &d.sldPntHourLengthPercentage},
      {&d.cmdChangePntMinuteColor, &d.picPntMinuteColor, &d.sldPntMinuteThickness,
       &d.sldPntMinuteLengthPercentage},
      {&d.picPntSecondColor, &d.cmdChangePntSecondColor, &d.sldPntSecondThickness,
       &d.sldPntSecondLengthPercentage},
      {&d.picInfo, &d.picInfoContent}};

  // Runs from the last tab to the first, because the dialog opens on the last and a single Left
  // per round is then enough. Each round begins and ends on OK.
  for (int tab = 5; tab >= 0; --tab) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(WidgetOf(d.cmdOK).hasFocus());
    Press(Qt::Key_Tab);
    ASSERT_TRUE(WidgetOf(d.cmdCancel).hasFocus());
    Press(Qt::Key_Tab);
    if (tab < 5) Press(Qt::Key_Left);
    Press(Qt::Key_Return);  // Presses nothing: there is no default button.
    ASSERT_EQ(timesClockShown, 0);
    ASSERT_TRUE(TabRow(d).hasFocus());
    for (forms::Control* control : pages[tab]) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(WidgetOf(*control).hasFocus());
    }
    // Leaves the tab's last control. The check at the top of the next round expects this to lead
    // back to OK.
    Press(Qt::Key_Tab);
  }
}

TEST_F(OptionsDialog, AllSixCaptionsStandInOrderAndFitIntoTheVisibleRow) {
  Dialog& dialog = OpenDialog();
  const QTabBar& row = TabRow(dialog);
  const char* captions[] = {"Allgemein",     "Ziffernblatt",   "Stundenzeiger",
                            "Minutenzeiger", "Sekundenzeiger", "Info"};
  ASSERT_EQ(row.count(), 6);
  for (int tab = 0; tab < row.count(); ++tab) {
    EXPECT_EQ(row.tabText(tab).toStdString(), captions[tab]);
    EXPECT_GT(row.tabRect(tab).width(), row.fontMetrics().horizontalAdvance(row.tabText(tab)));
    // 462 is the width of the dialog's inner area, so a tab that ends beyond it would be cut off
    // or need scroll buttons.
    EXPECT_LT(row.mapTo(&WidgetOf(dialog), row.tabRect(tab).topRight()).x(), 462);
  }
}

TEST_F(OptionsDialog, ControlsWithoutATellingCaptionHaveAnAccessibleName) {
  Dialog& dialog = OpenDialog();
  const auto name = [](const forms::Control& control) {
    // Asks for the name the way a screen reader does, not for the text on the control.
    return QAccessible::queryAccessibleInterface(&WidgetOf(control))->text(QAccessible::Name);
  };
  EXPECT_EQ(name(dialog.sldPntHourThickness), "Zeigerbreite");
  EXPECT_EQ(name(dialog.picShadowColor), "Schattenfarbe");
  EXPECT_EQ(name(dialog.cmdChangeLineColor), "Markierungsfarbe ändern");
}

TEST_F(OptionsDialog, TheCreditsScrollOnlyOnInfoAndStartAfreshThere) {
  Dialog& dialog = OpenDialog();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.picInfoContent.Top() < 0; }));

  SelectTab(dialog, 4);
  const forms::Twips stoppedAt = dialog.picInfoContent.Top();
  // A second timer proves that events were handled in the meantime; otherwise credits that stand
  // still would prove nothing.
  forms::IntervalTimer witness(dialog, {std::chrono::milliseconds(1)});
  int ticks = 0;
  witness.Timer = [&] { ++ticks; };
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 3; }));
  EXPECT_EQ(dialog.picInfoContent.Top(), stoppedAt);

  // Sets the tab directly and not by a click, so that no timer event can come between the change
  // and the check for 0.
  TabRow(dialog).setCurrentIndex(5);
  EXPECT_EQ(dialog.picInfoContent.Top(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.picInfoContent.Top() < 0; }));
}

TEST_F(OptionsDialog, OneCycleOfTheCreditsIs922Ticks) {
  Dialog& dialog = OpenDialog();
  dialog.picInfoContent.Top(0);
  for (int tick = 1; tick <= 922; ++tick) {
    // Calls the handler directly, so the test neither waits nor mixes with real ticks. Each call
    // moves the picture up by 25 twips: tick 921 gives -23025, and tick 922 is back at 0.
    dialog.tmrInfo.Timer();
    ASSERT_EQ(dialog.picInfoContent.Top(), -25 * (tick % 922));
  }
}

TEST_F(OptionsDialog, TheSessionManagerEndsTheProgramWithoutTheClockComingBack) {
  // Does not use OpenDialog, since its main window would already write the store. Were the clock
  // to come back and save, the file would exist at the end.
  Open<Dialog>([] { forms::Show(std::make_unique<frmVelmora_Main>([] {})); });
  // Posted from a timer, so that the request arrives while Run is handling events.
  QTimer::singleShot(0, [] { QApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
  EXPECT_EQ(application->Run(), 0);
  EXPECT_FALSE(std::filesystem::exists(store.File()));
}

}  // namespace

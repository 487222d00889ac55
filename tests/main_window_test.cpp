/*
 * Opens the clock's main window inside the test process and checks how it loads, uses and saves
 * its settings, and how it lays out buttons and dial. The usual path is to write a store, open the
 * clock, which reads it, then unload it, which saves, and compare the result. Loaded settings
 * outlive a window, so a test calls Restart where it needs the defaults back.
 */
#include "main_window/main_window.h"

#include <random>

#include "tests/support/gui_test.h"

namespace {

using namespace modVelmora_Main;
using forms::WidgetOf;

class MainWindow : public GuiTest {
 protected:
  frmVelmora_Main& OpenClock() {
    // This callback stands where the program would open the options. It notes what the store holds
    // at that moment, which shows whether the save came first.
    return Open<frmVelmora_Main>([this] { storedAtHandOver.push_back(store.Read()); });
  }

  // What the store holds after the clock has been opened, painted and closed.
  Entries AfterARun() {
    auto& clock = OpenClock();
    Screenshot(clock);
    forms::Unload(clock);
    return store.Read();
  }

  // A plain green disc without marks, hands or shadow.
  const Entries plainDial{{"ClockShadow", "0"},        {"Lines", "0"},
                          {"BGFillColor", "65280"},    {"BGBorderColor", "65280"},
                          {"BGBorderWidth", "1"},      {"PntHourThickness", "0"},
                          {"PntMinuteThickness", "0"}, {"PntSecondThickness", "0"}};

  // The pixels that the dial covers for the most part.
  static QRect GreenArea(const QImage& picture) {
    // Grows to the smallest rectangle around all pixels that pass. The limits leave out edge
    // pixels in which the background has too large a share.
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor color = picture.pixelColor(x, y);
        if (color.green() > 240 && color.red() < 60) area |= QRect(x, y, 1, 1);
      }
    }
    return area;
  }

  std::vector<Entries> storedAtHandOver;
};

TEST_F(MainWindow, QuitAfterAFirstStartStoresEveryDefaultAndEndsTheProgram) {
  Click(OpenClock().cmdQuit);
  EXPECT_EQ(store.Read(), kDefaults);
  EXPECT_EQ(application->Run(), 0);
}

TEST_F(MainWindow, EachTextIsReadByItsRuleAndAnUnusableOneLeavesTheValueBefore) {
  // The third column is what the clock writes back on closing. Width 120 is the frame alone and is
  // refused, 3001 is kept although it is no whole number of pixels, and 13.5 rounds to 14.
  const struct {
    const char *key, *stored, *inUse;
  } cases[] = {
      {"Left", "-1234,5", "-1234.5"},
      {"Left", "12abc", "0"},
      {"Top", "1e9", "0"},
      {"Width", "120", "2550"},
      {"Height", "nan", "3240"},
      {"Height", "3001", "3001"},
      {"ClockSizePercentage", "  42xyz", "42"},
      {"ClockShadow", "abc", "False"},
      {"ClockTopMost", "wahr", "True"},
      {"ClockBackgroundColor", "-1", "-1"},
      {"BGFillColor", "abc", "0"},
      {"BGBorderWidth", "2147483647", "2147483647"},
      {"PntHourThickness", "300", "0"},
      {"PntMinuteLengthPercentage", "13.5", "14"},
      {"PntSecondColor", "4294967295", "0"},
  };
  for (const auto& [key, stored, inUse] : cases) {
    // Without this a rejected text would leave the value of the previous case in use instead of
    // the default.
    Restart();
    store.Write({{key, stored}});
    EXPECT_EQ(AfterARun(), With(kDefaults, {{key, inUse}})) << key << '=' << stored;
  }
}

// There is no Restart between the two runs, so the 7 of the first is still in memory when -1 is
// rejected.
TEST_F(MainWindow, ALaterLoadKeepsTheValueOfTheEarlierOneForAnUnusableText) {
  store.Write({{"PntHourThickness", "7"}});
  AfterARun();
  store.Write({{"PntHourThickness", "-1"}});
  EXPECT_EQ(AfterARun()["PntHourThickness"], "7");
}

TEST_F(MainWindow, AChangeOfLocaleLosesNothing) {
  const Entries english = With(kDefaults, {{"Left", "612.25"}});
  store.Write(english);
  QLocale::setDefault(QLocale::German);
  // Saving follows the current locale, for the decimal comma as well as for the words, while
  // loading copes with the English texts. The second half goes the other way.
  EXPECT_EQ(AfterARun(), With(english, {{"Left", "612,25"},
                                        {"ClockShadow", "Wahr"},
                                        {"ClockTopMost", "Falsch"},
                                        {"Lines", "Wahr"}}));
  Restart();
  QLocale::setDefault(QLocale::English);
  EXPECT_EQ(AfterARun(), english);
}

TEST_F(MainWindow, SurvivesAnyStore) {
  for (const std::string& text :
       {std::string(100000, '9'), std::string("2147483647"), std::string("-2147483648"),
        std::string("100000000"), std::string("255"), std::string("1e38")}) {
    Entries entries = kDefaults;
    for (auto& entry : entries) entry.second = text;
    store.Write(entries);
    // Only the number of entries is checked: whatever became of the values, no key may be lost or
    // added.
    EXPECT_EQ(AfterARun().size(), kDefaults.size());
  }

  std::string noise(100000, '\0');
  // The generator has its default seed, so the noise is the same in every run.
  std::ranges::generate(noise, std::mt19937());
  store.SetContent(noise);
  // Parts of the noise may stay in the store as entries of their own, so more than the defaults is
  // allowed.
  EXPECT_THAT(AfterARun(), testing::IsSupersetOf(kDefaults));
}

TEST_F(MainWindow, ButtonsAndDialFollowTheSizeAtOnce) {
  // Options starts 680 twips above the lower edge: 192 * 15 - 680 is 2200. The dial is centred in
  // the space above it and takes 90 percent of the shorter side: with 162 x 147 pixels free, 0.9 *
  // 147 is about 132.
  const struct {
    QSize client;
    float optionsTop;
    QRect dial;
  } cases[] = {
      {{162, 192}, 2200, {15, 7, 132, 133}},
      {{100, 300}, 3820, {5, 82, 90, 91}},
      {{400, 112}, 1000, {170, 3, 60, 61}},
  };
  store.Write(plainDial);
  auto& clock = OpenClock();
  for (const auto& [client, optionsTop, dial] : cases) {
    WidgetOf(clock).resize(client);
    EXPECT_EQ(clock.cmdOptions.Top(), optionsTop);
    EXPECT_EQ(WidgetOf(clock.cmdQuit).geometry(),
              QRect(3, client.height() - 24, client.width() - 6, 21));
    EXPECT_EQ(WidgetOf(clock.cmdOptions).geometry(),
              WidgetOf(clock.cmdQuit).geometry().translated(0, -21));
    EXPECT_EQ(GreenArea(Screenshot(clock)), dial);
  }

  WidgetOf(clock).resize(1, 1);
  // Width 1 less 6 is negative, so the button keeps 400 - 6 from the last case above. The top is
  // still set: 15 - 680 is -665.
  EXPECT_EQ(WidgetOf(clock.cmdQuit).width(), 394) << "a negative width is skipped";
  EXPECT_EQ(clock.cmdOptions.Top(), -665);
}

TEST_F(MainWindow, ARadiusThatIsNotPositiveOrOverflowsGivesASmallDial) {
  for (const char* percentage : {"0", "-20", "200000000"}) {
    store.Write(With(plainDial, {{"ClockSizePercentage", percentage}}));
    auto& clock = OpenClock();
    EXPECT_EQ(GreenArea(Screenshot(clock)).width(), 8) << percentage;
    forms::Unload(clock);
  }
}

TEST_F(MainWindow, OptionsSavesBeforeItHandsOverAndDoesSoOnlyOnce) {
  auto& clock = OpenClock();
  ASSERT_TRUE(WidgetOf(clock.cmdOptions).hasFocus());
  // The first press hides the window, but the button still exists and receives the second one,
  // which must not hand over again.
  for (int press = 0; press < 2; ++press) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(&WidgetOf(clock.cmdOptions), &enter);
  }
  EXPECT_FALSE(WidgetOf(clock).isVisible());
  EXPECT_THAT(storedAtHandOver, testing::ElementsAre(kDefaults));
}

TEST_F(MainWindow, AStoreThatCouldNotBeReadAtTheStartIsNotReplacedByDefaults) {
  // A folder in the place of the file makes reading fail, so the clock runs on defaults that it
  // must not save later, even though the file can be written by then.
  std::filesystem::create_directories(store.File());
  auto& clock = OpenClock();
  EXPECT_EQ(ClockSizePercentage, 90);
  std::filesystem::remove(store.File());
  store.Write(plainDial);
  forms::Unload(clock);
  EXPECT_EQ(store.Read(), plainDial);
}

TEST_F(MainWindow, AFailedSaveDoesNotHoldUpClosing) {
  store.MakeUnwritable();
  WidgetOf(OpenClock()).close();
  EXPECT_EQ(application->Run(), 0);
}

}  // namespace

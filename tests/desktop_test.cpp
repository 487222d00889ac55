/*
 * Runs the real program as a separate process on a test desktop and judges it from outside: by
 * window properties, geometry, screenshots, exit status and the store it leaves behind. Start
 * launches the process and puts its window's id into clock; the helpers that wait for a place or a
 * look read that id, so AwaitClock has to renew it when the clock comes back from the options. The
 * store is compared once a run has ended. Some tests run once per window manager, and the last one
 * needs no desktop at all.
 */
#include "tests/support/desktop.h"

#include <gmock/gmock.h>

#include <QDateTime>
#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

#include "tests/support/temporary_store.h"

namespace {

using testing::HasSubstr;

const QStringList kOpenbox{"openbox", "--sm-disable"};
const QStringList kXfwm4{"dbus-run-session", "xfwm4", "--compositor=off", "--sm-client-disable"};

// In the default window.
constexpr QRect kFirstGeometry(33, 33, 162, 192);
constexpr QPoint kDialCenter(81, 73);
// About 105 pixels from the dial's centre, while the dial at its default size reaches about 66, so
// the background shows here.
constexpr QPoint kBesideTheDial(3, 3);

// The second that the red hand points to, if there is one.
std::optional<int> SecondShown(const QImage& picture) {
  // Adds up the offsets of all reddish pixels from the centre, so that the sum points the way the
  // hand does. It stays null when no pixel is red enough.
  QPoint sum;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor color = picture.pixelColor(x, y);
      if (color.red() - color.green() > 100) sum += QPoint(x, y) - kDialCenter;
    }
  }
  if (sum.isNull()) return std::nullopt;
  // Measured clockwise from twelve, hence the negated y: screen rows grow downwards. A hand
  // pointing left gives atan2(-n, 0), which is -15 seconds, and adding 60 turns that into 45.
  return (std::lround(std::atan2(sum.x(), -sum.y()) * 30 / std::numbers::pi) + 60) % 60;
}

class Program : public testing::Test {
 protected:
  explicit Program(const QStringList& windowManager = kOpenbox) : desktop(windowManager) {
    // Sends the program's settings into the temporary folder, where the tests can write them
    // before a start and read them after the end.
    desktop.environment.insert("XDG_CONFIG_HOME", store.Folder().c_str());
  }

  void Start(const QStringList& arguments = {}) {
    // The new window gets the last one's id, and a busy window manager would mix the two up.
    desktop.AwaitNoWindows();
    // Replaces the process of an earlier run, so one test can start the program several times
    // against the same store.
    program.emplace(QStringList{VELMORA_PROGRAM} + arguments, desktop.environment);
    AwaitClock();
  }

  void AwaitClock() { clock = desktop.AwaitWindow("Velmora"); }

  WindowId OpenOptions() {
    desktop.Keys({"alt+o"});
    return desktop.AwaitWindow("Optionen");
  }

  void Quit() {
    desktop.Keys({"alt+b"});
    // An exit status exists only once the process has ended, so the store may be read after this.
    EXPECT_EQ(program->ExitStatus(), 0);
  }

  void AwaitGeometry(const QRect& geometry) {
    WaitUntil("the clock is in its place", [&] { return desktop.Geometry(clock) == geometry; });
  }

  void AwaitPixel(QPoint at, const QColor& color) {
    WaitUntil("the clock shows the colour",
              [&] { return desktop.Screenshot(clock).pixelColor(at) == color; });
  }

  void AwaitThreeTicks() {
    std::set<int> seen;
    WaitUntil("the second hand has shown three true seconds in a row", [&] {
      // The time is taken before the screenshot. If the second changes in between, the two differ,
      // nothing is recorded and the next poll tries again.
      const int second = QDateTime::currentDateTimeUtc().time().second();
      if (SecondShown(desktop.Screenshot(clock)) == second) seen.insert(second);
      // Adding 59 and 58 modulo 60 steps back one and two seconds without going negative: at
      // second 0 these are 59 and 58.
      return seen.contains(second) && seen.contains((second + 59) % 60) &&
             seen.contains((second + 58) % 60);
    });
  }

  bool IsOnTop() { return desktop.Property(clock, "_NET_WM_STATE").contains("ABOVE"); }

  // On the first tab: on top, the dial at its smallest, a blue background. Leaves the focus there.
  void EditTheLook() {
    // The dialog opens with the focus on OK and the last of six tabs selected. Two Tabs reach the
    // tab row by way of Cancel, and five Lefts reach the first tab.
    desktop.Keys({"Tab", "Tab", "Left", "Left", "Left", "Left", "Left"});
    // The space toggles the check box, so this puts the clock on top only if it was not there
    // before. Home takes the size to 0.
    desktop.Keys({"Tab", "space", "Tab", "Tab", "Home", "alt+d"});
    desktop.AwaitWindow("Farbe wählen");
    desktop.Keys({"alt+r", "0", "alt+g", "0", "alt+u", "2", "5", "5", "Return"});
    desktop.AwaitWindow("Optionen");
  }

  // Members are destroyed from the bottom up: the process goes before the desktop it runs on, and
  // both go before the folder with the store.
  TemporaryStore store;
  Desktop desktop;
  std::optional<Process> program;
  WindowId clock;
};

class UnderEachWindowManager : public Program, public testing::WithParamInterface<QStringList> {
 protected:
  // GetParam is static, so it can be called before the base classes are constructed.
  UnderEachWindowManager() : Program(GetParam()) {}
};

// Test names must differ within a suite, so a third window manager needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Program, UnderEachWindowManager, testing::Values(kOpenbox, kXfwm4),
                         [](const auto& test) { return test.index == 0 ? "openbox" : "xfwm4"; });

TEST_F(Program, ShowsTheTimeAndTicks) {
  Start();
  AwaitThreeTicks();
  EXPECT_TRUE(desktop.Property(clock, "WM_CLASS").endsWith(R"("velmora", "Velmora")"));
  EXPECT_THAT(desktop.Property(clock, "_NET_WM_ICON").toStdString(),
              AllOf(HasSubstr("16 x 16"), HasSubstr("32 x 32")));
  Quit();
}

TEST_F(Program, ShowsAKnownTimeInTheStoredLook) {
  // Each part gets its own shade of red and a point where it shows at ten past eight. The hour
  // hand then stands at 245 degrees, hence (-23, 11), and the minute hand at 60, hence (35, -20).
  // The shadow's point lies 69 pixels out, just beyond the dial's edge.
  const std::tuple<const char*, int, QPoint> features[] = {
      {"PntHourColor", 10, {-23, 11}}, {"PntMinuteColor", 20, {35, -20}},
      {"LineColor", 30, {0, -48}},     {"BGFillColor", 40, {0, 20}},
      {"BGBorderColor", 50, {0, -66}}, {"BGShadowColor", 60, {49, 49}},
  };
  Entries look;
  for (const auto& [key, red, fromCenter] : features) look[key] = std::to_string(red);
  store.Write(look);
  // A time zone in which it is ten past eight for the next minute.
  const QTime utc = QDateTime::currentDateTimeUtc().time();
  // A TZ offset is what must be added to local time to get UTC. At 12:34:56 UTC the offset becomes
  // 04:24:56, which leaves 08:10:00 as local time.
  desktop.environment.insert("TZ", "ZONE" + utc.addSecs(-(8 * 60 + 10) * 60).toString());
  Start();
  for (const auto& [key, red, fromCenter] : features) {
    // The second hand may pass over a point, so the pixel is awaited instead of read once.
    ASSERT_NO_THROW(AwaitPixel(kDialCenter + fromCenter, QColor(red, 0, 0))) << key;
  }
}

TEST_P(UnderEachWindowManager, TheClockComesBackExactlyWhereTheUserLeftIt) {
  for (const double scale : {1.0, 1.5}) {
    // Empties the store, so that the second scale also begins with a first start.
    store.Write({});
    desktop.environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    Start();
    Quit();
    EXPECT_EQ(store.Read(), kDefaults);

    // Real pixels, all multiples of 3, so that they are whole numbers at a scale of 1.5 too.
    const QRect chosen(303, 210, 330, 402);
    Start();
    AwaitPixel(QPoint(81, 12) * scale, Qt::white);
    desktop.Run({"xdotool", "windowmove", clock, "303", "210", "windowsize", clock, "330", "402"});
    AwaitGeometry(chosen);
    // Two rounds, each through the store and through the options, so that a shift by a frame or by
    // rounding would show.
    for (int start = 0; start < 2; ++start) {
      Quit();
      // The store holds twips, 15 to an unscaled pixel: 4545 at scale 1 and 3030 at 1.5.
      EXPECT_EQ(store.Read()["Left"], std::to_string(std::lround(303 * 15 / scale)));
      Start();
      AwaitGeometry(chosen);
      OpenOptions();
      desktop.Keys({"Escape"});
      AwaitClock();
      AwaitGeometry(chosen);
    }
    Quit();
  }
}

TEST_P(UnderEachWindowManager, PlacesThatAWindowManagerDislikesAreKept) {
  // Stored sizes include 8 pixels of frame in width and 24 in height, while the geometry does not.
  // 19200 / 15 - 8 is 1272 and 15300 / 15 - 24 is 996; 135 and 375 leave a single pixel each way.
  const std::pair<Entries, QRect> cases[] = {
      {{{"Left", "-900"}}, {-60, 33, 162, 192}},
      {{{"Left", "0"}, {"Top", "0"}, {"Width", "19200"}, {"Height", "15300"}}, {0, 0, 1272, 996}},
      {{{"Width", "135"}, {"Height", "375"}}, {33, 33, 1, 1}},
  };
  for (const auto& [entries, geometry] : cases) {
    store.Write(entries);
    Start();
    AwaitGeometry(geometry);
    Quit();
    EXPECT_EQ(store.Read(), With(kDefaults, entries));
  }

  // 60000 twips are 4000 pixels. Only the stored value is checked here, not where the window ends
  // up.
  const Entries offScreen = With(kDefaults, {{"Left", "60000"}});
  store.Write(offScreen);
  Start();
  Quit();
  EXPECT_EQ(store.Read(), offScreen);
}

class UnderAPlacingWindowManager : public Program {
 protected:
  UnderAPlacingWindowManager()
      : Program(kOpenbox +
                QStringList{"--config-file", QFINDTESTDATA("support/placing_openbox.xml")}) {}
};

// This window manager puts the clock at (400, 60) whatever the store says. That must not be saved
// as the user's choice, whereas the later move is: 500 * 15 is 7500 and 60 * 15 is 900.
TEST_F(UnderAPlacingWindowManager, OnlyAMoveByTheUserChangesTheStoredPlace) {
  Start();
  AwaitThreeTicks();
  AwaitGeometry({400, 60, 162, 192});
  Quit();
  EXPECT_EQ(store.Read(), kDefaults);

  Start();
  AwaitThreeTicks();
  desktop.Run({"xdotool", "windowmove", clock, "500", "60"});
  AwaitGeometry({500, 60, 162, 192});
  Quit();
  EXPECT_EQ(store.Read(), With(kDefaults, {{"Left", "7500"}, {"Top", "900"}}));
}

TEST_P(UnderEachWindowManager, OnlyTheClockIsResizableAndInTheTaskBar) {
  Start();
  EXPECT_FALSE(desktop.Property(clock, "_NET_WM_STATE").contains("SKIP_TASKBAR"));
  EXPECT_TRUE(desktop.Property(clock, "_NET_WM_ALLOWED_ACTIONS").contains("RESIZE"));

  const WindowId dialog = OpenOptions();
  EXPECT_TRUE(desktop.Property(dialog, "_NET_WM_STATE").contains("SKIP_TASKBAR"));
  EXPECT_FALSE(desktop.Property(dialog, "_NET_WM_ALLOWED_ACTIONS").contains("RESIZE"));
  const QRect geometry = desktop.Geometry(dialog);
  EXPECT_EQ(geometry.size(), QSize(462, 303));
  // Allows 30 pixels, across and down together, around the middle of a 1280 x 1024 screen.
  EXPECT_LT((geometry.center() - QPoint(640, 512)).manhattanLength(), 30);

  desktop.PressCloseBox(dialog);
  AwaitClock();
  desktop.PressCloseBox(clock);
  EXPECT_EQ(program->ExitStatus(), 0);
}

TEST_P(UnderEachWindowManager, OkBringsTheNewLookAndTheNextStartKeepsIt) {
  Start();
  OpenOptions();
  EditTheLook();
  desktop.Keys({"alt+o"});
  AwaitClock();
  for (const bool restarted : {false, true}) {
    if (restarted) Start();
    // With the dial at its smallest, a point 28 pixels from the centre shows the background.
    AwaitPixel(kDialCenter + QPoint(20, 20), Qt::blue);
    EXPECT_TRUE(IsOnTop());
    EXPECT_EQ(desktop.Geometry(clock), kFirstGeometry);
    Quit();
  }
  // Blue is the highest of the three colour bytes: 255 * 65536 is 16711680.
  EXPECT_EQ(store.Read(), With(kDefaults, {{"ClockTopMost", "True"},
                                           {"ClockSizePercentage", "0"},
                                           {"ClockBackgroundColor", "16711680"}}));

  Start();
  OpenOptions();
  // The same way to the check box as before; the space now switches staying on top off again.
  desktop.Keys({"Tab", "Tab", "Left", "Left", "Left", "Left", "Left", "Tab", "space", "alt+o"});
  AwaitClock();
  EXPECT_FALSE(IsOnTop());
  Quit();
}

TEST_F(Program, EscLeavesTheLookAsItWas) {
  const Entries before = With(kDefaults, {{"ClockBackgroundColor", "65280"}});
  store.Write(before);
  Start();
  OpenOptions();
  EditTheLook();
  desktop.Keys({"Escape"});
  AwaitClock();
  for (const bool restarted : {false, true}) {
    if (restarted) Start();
    AwaitPixel(kBesideTheDial, Qt::green);
    EXPECT_FALSE(IsOnTop());
    Quit();
    EXPECT_EQ(store.Read(), before);
  }
}

// Alt+O means OK in the dialog and Options in the clock. While the keys stay down, their repeats
// reach the clock, which must not open the dialog again; a fresh press afterwards must.
TEST_F(Program, AHeldAccessKeyPressesNoButtonInTheNextWindow) {
  Start();
  OpenOptions();
  desktop.Run({"xdotool", "keydown", "alt+o"});
  AwaitClock();
  EXPECT_NO_THROW(AwaitThreeTicks()) << "the clock's window has not stayed";
  desktop.Run({"xdotool", "keyup", "alt+o"});
  OpenOptions();
}

TEST_F(Program, TakesItsSessionIdFromTheCommandLineAndNothingElse) {
  Start({"-name", "other", "-session", "id_key", "-platform", "none"});
  // The property ends in the leader's window id, so the last word is taken. The session id belongs
  // to that window, not to the clock's own.
  const WindowId leader = desktop.Property(clock, "WM_CLIENT_LEADER").section(' ', -1);
  EXPECT_TRUE(desktop.Property(leader, "SM_CLIENT_ID").endsWith(R"("id")"));
  EXPECT_FALSE(desktop.Property(clock, "WM_CLASS").contains("other"));
  Quit();
  // An option without its value must not keep the program from starting.
  Start({"-session"});
  Quit();
}

TEST_F(Program, ASignalClosesTheClockLikeItsCloseBox) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // Emptied each time, so that the defaults found afterwards were saved by this very run.
    store.Write({});
    Start();
    program->Signal(signal);
    EXPECT_EQ(program->ExitStatus(), 0) << signal;
    EXPECT_EQ(store.Read(), kDefaults) << signal;
  }
}

TEST_F(Program, ASignalDuringEditingDropsTheEditsAndEndsTheProgram) {
  for (const bool inColorDialog : {false, true}) {
    Start();
    OpenOptions();
    EditTheLook();
    if (inColorDialog) {
      desktop.Keys({"alt+d"});
      desktop.AwaitWindow("Farbe wählen");
    }
    program->Signal(SIGTERM);
    EXPECT_EQ(program->ExitStatus(), 0);
    // The defaults come from the clock, which saves before it opens the options.
    EXPECT_EQ(store.Read(), kDefaults);
  }
}

TEST_P(UnderEachWindowManager, ThePlaceIsKeptWhenTheWindowManagerLeavesFirstAtLogout) {
  Start();
  AwaitPixel(QPoint(81, 12), Qt::white);
  desktop.StopWindowManager();
  const QStringList listTopLevels{"xwininfo", "-children", "-root"};
  // Only direct children of the root are listed. While the clock sits in a frame, the frame is
  // listed with its larger size; 162x192 appears once the clock itself is a child of the root.
  WaitUntil("the frame is gone", [&] { return desktop.Run(listTopLevels).contains("162x192+"); });
  program->Signal(SIGTERM);
  EXPECT_EQ(program->ExitStatus(), 0);
  EXPECT_EQ(store.Read(), kDefaults);
}

TEST_F(Program, SavesWhenTheSessionEndsByStoppingTheServer) {
  Start();
  desktop.StopServer();
  EXPECT_EQ(program->ExitStatus(), 0);
  EXPECT_EQ(store.Read(), kDefaults);
}

TEST(WithoutADisplay, TheProgramSaysSoInOneLineAndLeavesTheStoreAlone) {
  const TemporaryStore store;
  for (const bool deadServer : {false, true}) {
    QProcessEnvironment environment;
    environment.insert("XDG_CONFIG_HOME", store.Folder().c_str());
    if (deadServer) environment.insert("DISPLAY", ":4711");
    // The shell sends the error output to where ReadLine can see it. Because of exec the program
    // takes the shell's place, so the exit status is its own.
    Process program({"/bin/sh", "-c", R"(exec "$0" 2>&1)", VELMORA_PROGRAM}, environment);
    EXPECT_EQ(program.ReadLine().toStdString(), "Velmora: Es kann kein Display geöffnet werden.");
    EXPECT_EQ(program.ReadLine().toStdString(), "");
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_FALSE(std::filesystem::exists(store.File()));
  }
}

}  // namespace

/*
 * Runs WriteStore and ReadStore against real files in a temporary folder that is new for each
 * test. Saves that may be killed or need other rights go through SaveAndExit in a forked child, so
 * that its limits and changed user end with it. The parent then judges by the exit code and the
 * file left behind.
 */
#include "forms/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/temporary_store.h"

namespace forms {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
 protected:
  static std::string Read(const char* key) {
    std::vector<StoreEntry> entries{{key, "default"}};
    ReadStore("Velmora", "Settings", entries);
    return entries[0].Text;
  }
  static bool Save() { return WriteStore("Velmora", "Settings", {{"A", "new"}, {"B", "added"}}); }

  // For the child of a death test: exits with 1 if the save succeeds, else with 0.
  [[noreturn]] static void SaveAndExit() { _exit(Save() ? 1 : 0); }

  // A save here comes to 25 bytes, so the limit cuts it short. The kernel then raises SIGXFSZ,
  // which kills the child by default; if it is ignored, the write fails instead. The core limit
  // keeps a killed child from leaving a dump.
  [[noreturn]] static void SaveWithRoomForFourBytes(sighandler_t whenFull) {
    std::signal(SIGXFSZ, whenFull);
    const rlimit none{0, 0};
    const rlimit fourBytes{4, 4};
    setrlimit(RLIMIT_CORE, &none);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    SaveAndExit();
  }

  // Root passes permission checks, so it must become a plain user first. Exit code 2 keeps a
  // failed switch apart from both outcomes of a save.
  [[noreturn]] static void SaveAsOrdinaryUser() {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    SaveAndExit();
  }

  const std::string old = "[Settings]\nA=old\n";
  TemporaryStore store;
};

TEST_F(Store, ReadingMakesNoFileAndTheFirstSaveDoes) {
  EXPECT_EQ(Read("A"), "default");
  EXPECT_FALSE(fs::exists(store.Folder()));
  EXPECT_TRUE(Save());
  EXPECT_EQ(store.Content(), "[Settings]\nA=new\nB=added\n");
}

TEST_F(Store, AValueIsOnlyEverText) {
  for (const char* text :
       {"", "12,5", "a;b#c", "@Variant(\\0)", "\"x\"", "  42 ", "a=[b]", "\xFF"}) {
    ASSERT_TRUE(WriteStore("Velmora", "Settings", {{"A", text}}));
    EXPECT_EQ(Read("A"), text);
  }
}

TEST_F(Store, ReadsAFileEditedByHand) {
  // The later A wins despite the spaces around its name. Neither the commented B nor the one in
  // another section counts.
  store.SetContent("\xEF\xBB\xBF[Settings]\r\nA=1\r\n;B=2\r\n A =3\r\n[Other]\r\nA=4\r\nB=5");
  EXPECT_EQ(Read("A"), "3");
  EXPECT_EQ(Read("B"), "default");
}

TEST_F(Store, ASaveKeepsWhatIsNotOurs) {
  // The first A in the section takes the new value, its duplicate goes, and B lands before the
  // blank line.
  store.SetContent("; note\nA=top\n[Settings]\nA=1\nTheirs=x\nA=2\n\n[Other]\nA=3\nB=4");
  EXPECT_TRUE(Save());
  EXPECT_EQ(store.Content(),
            "; note\nA=top\n[Settings]\nA=new\nTheirs=x\nB=added\n\n[Other]\nA=3\nB=4\n");
}

TEST_F(Store, ASaveFollowsALinkedFile) {
  store.SetContent(old);
  fs::rename(store.File(), store.Folder() / "elsewhere");
  fs::create_symlink("elsewhere", store.File());
  EXPECT_TRUE(Save());
  EXPECT_TRUE(fs::is_symlink(store.File()));
  EXPECT_EQ(Read("A"), "new");
}

TEST_F(Store, BeingKilledOrRunningOutOfRoomInASaveLeavesTheOldFile) {
  store.SetContent(old);
  EXPECT_EXIT(SaveWithRoomForFourBytes(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(store.Content(), old);
  EXPECT_EXIT(SaveWithRoomForFourBytes(SIG_IGN), testing::ExitedWithCode(0), "");
  EXPECT_EQ(store.Content(), old);
}

TEST_F(Store, WithoutPermissionASaveFailsAndChangesNothing) {
  // An unreadable file stops the save although it is writable, and so does a read-only folder
  // around a writable file.
  const struct {
    mode_t folder, file;
    int exitCode;
  } cases[] = {{0777, 0222, 0}, {0555, 0666, 0}, {0777, 0666, 1}};
  // QTemporaryDir lets in only its owner, so the other user could not even reach the store.
  chmod(store.Folder().parent_path().c_str(), 0755);
  for (const auto& [folder, file, exitCode] : cases) {
    store.SetContent(old);
    chmod(store.File().c_str(), file);
    chmod(store.Folder().c_str(), folder);
    EXPECT_EXIT(SaveAsOrdinaryUser(), testing::ExitedWithCode(exitCode), "");
    chmod(store.Folder().c_str(), 0700);
    chmod(store.File().c_str(), 0600);
    EXPECT_EQ(store.Content() == old, exitCode == 0);
  }
}

TEST_F(Store, AnEndlessOrEnormousFileIsNeitherReadNorReplaced) {
  constexpr auto kGigabyte = 1U << 30;
  store.SetContent(old);
  fs::resize_file(store.File(), kGigabyte);
  EXPECT_EQ(Read("A"), "default");
  EXPECT_FALSE(Save());
  EXPECT_EQ(fs::file_size(store.File()), kGigabyte);

  fs::remove(store.File());
  // Opening a pipe that has no writer blocks, so a plain open for reading would hang here.
  ASSERT_EQ(mkfifo(store.File().c_str(), 0600), 0);
  EXPECT_EQ(Read("A"), "default");
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace forms

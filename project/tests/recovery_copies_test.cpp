// The recovery copies' names, which of them are offered, and their writing and adoption.
#include "project/core/recovery_copies.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

// Process numbers above any the system gives out: those runs have surely ended.
constexpr long kEnded = 2147483640;

TEST(RecoveryCopies, OnlyCopyNamesCarryAProcessNumber) {
  struct Case {
    const char* name;
    long process;
  };
  for (const Case& c : {Case{"recovery-1234.bvdata", 1234}, Case{"recovery-0.bvdata", -1}, Case{"recovery-.bvdata", -1},
                        Case{"recovery-12a.bvdata", -1}, Case{"recovery--5.bvdata", -1},
                        Case{"recovery-12.bvdata.tmp", -1}, Case{".recovery-12.bvdata.x1y2z3.tmp", -1},
                        Case{"story.bvdata", -1}, Case{"recovery-99999999999999999999.bvdata", -1}}) {
    EXPECT_EQ(RecoveryCopyProcess(c.name), c.process) << c.name;
  }
}

TEST(RecoveryCopies, StaleCopiesAreThoseOfEndedRunsNewestFirst) {
  TemporaryFolder folder;
  const RecoveryCopies copies(folder.path(), CurrentProcess());
  ASSERT_TRUE(copies.Write("own"));
  const auto older = folder.Write("recovery-" + std::to_string(kEnded) + ".bvdata", "older");
  const auto newer = folder.Write("recovery-" + std::to_string(kEnded + 1) + ".bvdata", "newer");
  std::filesystem::last_write_time(older, std::filesystem::last_write_time(newer) - std::chrono::minutes(5));
  // A copy of a run that still goes on belongs to another open window.
  const RecoveryCopies parent(folder.path(), static_cast<long>(getppid()));
  ASSERT_TRUE(parent.Write("parent"));
  folder.Write("notes.txt", "not a copy");

  const std::vector<StaleRecoveryCopy> stale = copies.StaleCopies();
  ASSERT_EQ(stale.size(), 2u);
  EXPECT_EQ(stale[0].path, newer);
  EXPECT_EQ(stale[1].path, older);

  ASSERT_TRUE(copies.Adopt(stale[0]));
  EXPECT_EQ(TemporaryFolder::Read(copies.OwnCopy()), "newer");
  EXPECT_FALSE(std::filesystem::exists(newer));
  copies.RemoveOwn();
  EXPECT_FALSE(std::filesystem::exists(copies.OwnCopy()));
  copies.RemoveOwn();  // nothing left to remove is no error
}

TEST(RecoveryCopies, TheFolderIsMadeOnTheFirstWriteBelowTheUsersDataFolder) {
  TemporaryFolder folder;
  const RecoveryCopies copies(RecoveryCopies::FolderBelow(folder.path()), 77);
  EXPECT_EQ(copies.OwnCopy(), folder.path() / "Boravin" / "recovery" / "recovery-77.bvdata");
  EXPECT_TRUE(copies.StaleCopies().empty()) << "no folder yet is no error";
  ASSERT_TRUE(copies.Write("bytes"));
  EXPECT_EQ(TemporaryFolder::Read(copies.OwnCopy()), "bytes");

  // A data folder that is a file: the reason is told, nothing is written.
  const RecoveryCopies blocked(folder.Write("plain-file", "x") / "recovery", 78);
  std::string reason;
  EXPECT_FALSE(blocked.Write("bytes", &reason));
  EXPECT_FALSE(reason.empty());
}

TEST(RecoveryCopies, ARunIsKnownByItsProcess) {
  EXPECT_TRUE(ProcessRuns(CurrentProcess()));
  EXPECT_FALSE(ProcessRuns(kEnded));
  EXPECT_FALSE(ProcessRuns(0));
  EXPECT_FALSE(ProcessRuns(-3));
}

}  // namespace
}  // namespace boravin

// The runtime's files under damage and interruption: the settings store on
// damaged text, things that are no file, writes that never share a
// temporary name, and two writers killed at random.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "runtime/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// --- The settings store on damaged text --------------------------------------------

struct IniCase {
  const char* name;
  std::string text;
  // What the store must hold afterwards (section, key, value); "-" for a
  // key that must be missing.
  std::vector<std::tuple<std::string, std::string, std::string>> expect;
};

// Each text is read twice, once as given and once from what text() writes for it, so damage must
// neither confuse the reader nor change on the way back.
TEST(IniStore, ReadsDamagedTextSanely) {
  // In the NUL case the explicit length 25 takes the literal past the NUL up to its closing quote;
  // a plain conversion would stop after P. The value cut short keeps its opening quote, as no
  // closing one pairs with it.
  const std::vector<IniCase> cases = {
      {"empty", "", {{"Settings", "language", "-"}}},
      {"byte-order mark before the first section",
       "\xEF\xBB\xBF[Axs]\nET=\"3f\"\n[Settings]\nlanguage=\"PT\"\n",
       {{"Axs", "ET", "3f"}, {"Settings", "language", "PT"}}},
      {"CRLF", "[Settings]\r\nlanguage=\"PT\"\r\nmusicVolume=\"0.5\"\r\n",
       {{"Settings", "language", "PT"}, {"Settings", "musicVolume", "0.5"}}},
      {"lone CR", "[Settings]\rlanguage=\"PT\"\rmusicVolume=\"0.5\"\r",
       {{"Settings", "language", "PT"}, {"Settings", "musicVolume", "0.5"}}},
      {"cut inside a value", "[Settings]\nlanguage=\"P", {{"Settings", "language", "\"P"}}},
      {"cut inside a header", "[Settings]\nlanguage=\"PT\"\n[Ax", {{"Settings", "language", "PT"}}},
      {"NUL inside a value", std::string("[Settings]\nlanguage=\"P\0T\"\n", 25),
       {{"Settings", "language", std::string("P\0T", 3)}}},
      {"garbage", "\x01\xFF\xFE=\n]]\n[\n==\n", {{"Settings", "language", "-"}}},
      {"a key twice keeps the last value", "[S]\nk=\"1\"\nk=\"2\"\n", {{"S", "k", "2"}}},
      {"a section twice is one section", "[S]\na=\"1\"\n[T]\n[S]\nb=\"2\"\n", {{"S", "a", "1"}, {"S", "b", "2"}}},
      {"a huge value", "[S]\nk=\"" + std::string(1 << 20, 'x') + "\"\n", {{"S", "k", std::string(1 << 20, 'x')}}},
  };
  for (const IniCase& c : cases) {
    SCOPED_TRACE(c.name);
    const rt::IniFile ini = rt::IniFile::fromText(c.text);
    for (const auto& [sec, key, value] : c.expect) {
      if (value == "-")
        EXPECT_FALSE(ini.keyExists(sec, key));
      else
        EXPECT_EQ(ini.readString(sec, key, "default"), value);
    }
    // What it writes back reads the same.
    const rt::IniFile again = rt::IniFile::fromText(ini.text());
    // Both sides use the same default, so a key missing from only one of the stores shows up as a
    // difference.
    for (const auto& [sec, key, value] : c.expect)
      EXPECT_EQ(again.readString(sec, key, "-"), ini.readString(sec, key, "-"));
  }
}

// The mark sits in front of [Axs]. A reader that took it for part of the header would miss that
// section, and the rewrite for the new key would then drop ET and SM from the disk.
TEST(IniStore, AByteOrderMarkLosesNoSectionOnTheNextWrite) {
  testsupport::TempDir dir;
  dir.write("settings.ini", "\xEF\xBB\xBF[Axs]\nET=\"3f2a\"\nSM=\"aa\"\n");
  {
    rt::IniFile ini(dir.file("settings.ini"));
    ini.writeString("Settings", "language", "PT");
    ASSERT_TRUE(ini.close());
  }
  rt::IniFile back(dir.file("settings.ini"));
  EXPECT_EQ(back.readString("Axs", "ET", ""), "3f2a");
  EXPECT_EQ(back.readString("Axs", "SM", ""), "aa");
  EXPECT_EQ(back.readString("Settings", "language", ""), "PT");
}

TEST(IniStore, ManyKeysKeepTheirOrderAndTheirFirstPlace) {
  std::string text = "[Axs]\n";
  for (int i = 0; i < 40000; ++i) text += "k" + std::to_string(i) + "=\"" + std::to_string(i) + "\"\n";
  // k7 comes a second time after all the others. It replaces the value at index 7 and adds no
  // entry, so the count stays 40000 and k39999 stays last.
  text += "k7=\"again\"\n";
  const rt::IniFile ini = rt::IniFile::fromText(text);
  ASSERT_EQ(ini.sections().size(), 1u);
  const auto& entries = ini.sections()[0].entries;
  ASSERT_EQ(entries.size(), 40000u);
  EXPECT_EQ(entries[7].first, "k7");
  EXPECT_EQ(entries[7].second, "again");
  EXPECT_EQ(entries[39999].first, "k39999");
}

// Removing the first entry moves b from place 1 to 0 and c from 2 to 1. A lookup that remembers
// places has to follow that shift.
TEST(IniStore, DeletingAKeyKeepsTheOthersFindable) {
  rt::IniFile ini = rt::IniFile::fromText("[S]\na=\"1\"\nb=\"2\"\nc=\"3\"\n");
  ini.deleteKey("S", "a");
  EXPECT_FALSE(ini.keyExists("S", "a"));
  EXPECT_EQ(ini.readString("S", "b", ""), "2");
  EXPECT_EQ(ini.readString("S", "c", ""), "3");
  ini.writeString("S", "a", "4");
  // The key written again goes to the end, not to its old place, and text() closes the section
  // with an empty line.
  EXPECT_EQ(ini.text(), "[S]\nb=\"2\"\nc=\"3\"\na=\"4\"\n\n");
}

// --- Things that are no file -----------------------------------------------------------

TEST(Files, AFolderIsNoReadableFile) {
  testsupport::TempDir dir;
  fs::create_directory(dir.file("settings.ini"));
  // Filled beforehand to show that a failed read leaves the caller's string as it was.
  std::string bytes = "untouched";
  EXPECT_FALSE(rt::readWholeFile(dir.file("settings.ini"), bytes));
  EXPECT_EQ(bytes, "untouched");
  EXPECT_EQ(rt::readFile(dir.file("settings.ini"), bytes), rt::ReadResult::Unreadable);
  EXPECT_EQ(rt::readFile(dir.file("missing"), bytes), rt::ReadResult::Missing);
  rt::TextReader r;
  EXPECT_FALSE(r.open(dir.file("settings.ini")));
  EXPECT_EQ(rt::md5File(dir.file("settings.ini")), "");
}

TEST(Files, AFileThatCannotBeReadIsNeverWrittenOver) {
  testsupport::TempDir dir;
  // Bigger than any file of ours (sparse: it takes no room on the disk).
  {
    // The unnamed stream closes at the end of this statement, so the text is in the file before it
    // is resized.
    std::ofstream(dir.file("settings.ini")) << "[Axs]\nET=\"1\"\n";
    fs::resize_file(dir.file("settings.ini"), rt::kMaxFileBytes + 1);
  }
  std::string bytes;
  EXPECT_EQ(rt::readFile(dir.file("settings.ini"), bytes), rt::ReadResult::Unreadable);
  rt::IniFile ini(dir.file("settings.ini"));
  ini.writeString("Settings", "language", "PT");
  // The store could not load the old content, so saving its one new key would wipe out the rest.
  // close() reports the refusal, and the unchanged size shows that nothing was written.
  EXPECT_FALSE(ini.close());
  EXPECT_EQ(fs::file_size(dir.file("settings.ini")), rt::kMaxFileBytes + 1);
}

// --- Writes ----------------------------------------------------------------------------

std::vector<std::string> leftovers(const testsupport::TempDir& dir, const std::string& name) {
  // The directory iterator promises no order, so callers should expect at most one name or sort
  // the result.
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename() != name) out.push_back(e.path().filename().string());
  return out;
}

TEST(Files, AWriteLeavesOnlyItsFileAndAFailedOneLeavesTheOldFile) {
  testsupport::TempDir dir;
  ASSERT_TRUE(rt::writeFileAtomic(dir.file("savefile1"), "one\n"));
  ASSERT_TRUE(rt::writeFileAtomic(dir.file("savefile1"), "two\n"));
  EXPECT_EQ(dir.read("savefile1"), "two\n");
  EXPECT_TRUE(leftovers(dir, "savefile1").empty());
  // A folder in the way of the rename: the write fails and tidies up.
  fs::create_directories(dir.file("blocked/inside"));
  EXPECT_FALSE(rt::writeFileAtomic(dir.file("blocked"), "x"));
  EXPECT_TRUE(fs::is_directory(dir.file("blocked")));
  // Only the folder remains beside savefile1, so the failed write has removed its temporary.
  EXPECT_EQ(leftovers(dir, "savefile1"), std::vector<std::string>{"blocked"});
}

TEST(Files, AStaleTemporaryOfAKilledWriterIsSweptAway) {
  testsupport::TempDir dir;
  dir.write("settings.ini.tmp-old123", "half a fi");
  dir.write("settings.ini.tmp-new456", "being writ");
  const auto now = fs::file_time_type::clock::now();
  // Age separates the two temporaries. The test fixes no exact limit, only that an hour is past it
  // and a fresh file is not.
  fs::last_write_time(dir.file("settings.ini.tmp-old123"), now - std::chrono::hours(1));
  ASSERT_TRUE(rt::writeFileAtomic(dir.file("settings.ini"), "[S]\n"));
  EXPECT_FALSE(fs::exists(dir.file("settings.ini.tmp-old123")));
  // One another process may be writing right now stays.
  EXPECT_TRUE(fs::exists(dir.file("settings.ini.tmp-new456")));
}

// A settings file that tells whether it is whole: section [Check] holds its
// key count and that many keys.
std::string checkedSettings(int writer, int round, int keys) {
  rt::IniFile ini = rt::IniFile::fromText("");
  ini.writeString("Check", "writer", std::to_string(writer) + "/" + std::to_string(round));
  for (int k = 0; k < keys; ++k) ini.writeString("Axs", "k" + std::to_string(k), std::string(40, 'a' + k % 26));
  ini.writeString("Check", "count", std::to_string(keys));
  return ini.text();
}

// Bytes pass when [Axs] holds as many entries as the count in [Check] says. An empty file has no
// count and fails at once; one without [Axs] fails at the end, so checkedSettings() needs at least
// one key for its text to pass.
bool whole(const std::string& bytes) {
  const rt::IniFile ini = rt::IniFile::fromText(bytes);
  const std::string count = ini.readString("Check", "count", "");
  if (count.empty()) return false;
  for (const auto& s : ini.sections())
    if (s.name == "Axs") return std::to_string(s.entries.size()) == count;
  return false;
}

// Body of a forked writer. It never returns, so the child cannot run on into the test's own loop;
// a signal ends it.
[[noreturn]] void writeForever(const std::string& path, int writer) {
  // Should the test itself end early, its writers end with it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::mt19937 rng(static_cast<unsigned>(writer * 7919 + getpid()));
  for (int round = 0;; ++round) {
    rt::IniFile ini(path);
    // The extra key goes into [Check], whose entries whole() does not count, so it cannot upset
    // the check.
    ini.writeString("Check", "seen", std::to_string(whole(ini.text())));
    // Between 200 and 3199 keys, so files written one after another usually differ in length.
    const std::string text = checkedSettings(writer, round, 200 + static_cast<int>(rng() % 3000));
    rt::writeFileAtomic(path, text);
  }
}

TEST(Files, TwoWritersKilledAtRandomNeverLeaveAnEmptyOrPartialFile) {
  testsupport::TempDir dir;
  const std::string path = dir.file("settings.ini");
  // The loop asserts from its first read, so a whole file must be there before any writer starts.
  ASSERT_TRUE(rt::writeFileAtomic(path, checkedSettings(0, 0, 10)));
  std::mt19937 rng(20240517);
  int reads = 0;
  for (int round = 0; round < 25; ++round) {
    // Zero marks a slot without a child, which the Reaper skips: kill() with pid 0 would signal
    // the test's whole process group, and with the -1 of a failed fork every process it may
    // signal.
    pid_t writers[2] = {0, 0};
    // However the round ends, both writers are gone at its end.
    struct Reaper {
      pid_t* p;
      // A failed ASSERT returns from the test in mid-round, and the destructor still runs then.
      ~Reaper() {
        for (int w = 0; w < 2; ++w)
          if (p[w] > 0) {
            kill(p[w], SIGKILL);
            waitpid(p[w], nullptr, 0);
          }
      }
    } reaper{writers};
    for (int w = 0; w < 2; ++w) {
      writers[w] = fork();
      ASSERT_GE(writers[w], 0);
      if (writers[w] == 0) writeForever(path, w + 1);
    }
    // Read while they write, then kill each at its own random moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(2000 + rng() % 20000);
    const auto killSecond = std::chrono::microseconds(rng() % 3000);
    while (std::chrono::steady_clock::now() < until) {
      std::string bytes;
      ASSERT_TRUE(rt::readWholeFile(path, bytes)) << "round " << round;
      ASSERT_TRUE(whole(bytes)) << "round " << round << ": " << bytes.size() << " bytes";
      ++reads;
    }
    kill(writers[0], SIGKILL);
    std::this_thread::sleep_for(killSecond);
    kill(writers[1], SIGKILL);
    // Reaped ids go back to 0, since the system may reuse them and the Reaper would then kill a
    // stranger.
    for (pid_t& p : writers) {
      waitpid(p, nullptr, 0);
      p = 0;
    }
    // With both writers gone nobody can replace the file any more, so this read sees what the
    // kills left behind.
    std::string bytes;
    ASSERT_TRUE(rt::readWholeFile(path, bytes));
    ASSERT_TRUE(whole(bytes)) << "after round " << round;
  }
  EXPECT_GT(reads, 25);
}

}  // namespace

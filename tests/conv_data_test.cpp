// The data checker over the game's own data files, and over a copy of them
// with deliberate faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "conversation/data_check.h"
#include "support/temp_dir.h"

using namespace velsor;

namespace {

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

bool mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
    return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
  });
}

}  // namespace

TEST(DataCheck, TheGamesDataFilesPassInBothLanguages) {
  const std::vector<std::string> problems = checkDataFiles(std::string(VELSOR_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(DataCheck, ABrokenCopyReportsEveryFault) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const fs::path root = dir.path();
  fs::copy(std::string(VELSOR_SOURCE_DIR) + "/assets", root, fs::copy_options::recursive);
  fs::copy(std::string(VELSOR_SOURCE_DIR) + "/tests/fixtures/broken_data", root,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const std::vector<std::string> p = checkDataFiles(root.string());
  const std::string cvs = "convs/PT/cvs1_PT.qvd.gm";
  EXPECT_TRUE(mentions(p, cvs, "<garcia> <conv1>: line 2: unknown action code \"12\"")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "answer of question 0 (\"40\") is no line of the record")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "crowd cue at \"99\" is no line of the record")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<bot> <conv1>: line 1: code 11 but no other speaker for line 2")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<bot> <conv2>: the record has no closing <other> section")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<agente1> <conv1> is missing")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<garcia> <conv1> differs from convs/EN_us/cvs1_EN_us.qvd.gm")) << joined(p);
  EXPECT_TRUE(mentions(p, "misc_PT.qvd.gm", "of a conversation record starts the phrase list of \"bob\"")) << joined(p);
  EXPECT_TRUE(mentions(p, "taxi_EN_us.qvd.gm", "holds 3 taxi remarks, fewer than 16")) << joined(p);
  EXPECT_TRUE(mentions(p, "convs/itms_PT.qvd.gm", "no item text for \"knife\"")) << joined(p);
  EXPECT_TRUE(mentions(p, "convs/itms_PT.qvd.gm", "key \"knife\" is missing")) << joined(p);
  // Nothing else of the untouched files is blamed.
  for (const std::string& line : p) {
    const bool touched = line.find("cvs1_PT") != std::string::npos || line.find("misc_PT") != std::string::npos ||
                         line.find("taxi_EN_us") != std::string::npos || line.find("itms_PT") != std::string::npos;
    EXPECT_TRUE(touched) << line;
  }
}

TEST(DataCheck, AMissingFileIsReported) {
  testsupport::TempDir dir;
  std::filesystem::copy(std::string(VELSOR_SOURCE_DIR) + "/assets", dir.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.file("qsts/PT/qst2_PT.qvd.gm"));
  const std::vector<std::string> p = checkDataFiles(dir.path());
  EXPECT_TRUE(mentions(p, "qsts/PT/qst2_PT.qvd.gm", "missing or unreadable")) << joined(p);
}

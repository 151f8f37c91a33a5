// The data-file digest check: the runtime's MD5, the check over a small folder of
// files, and the manifest the build makes of our own data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "conversation/data_files.h"
#include "conversation/digest_check.h"
#include "runtime/files.h"
#include "support/game_boot.h"
#include "support/temp_dir.h"

using namespace velsor;
namespace fs = std::filesystem;

TEST(Md5, GivesTheDigestsOfRfc1321) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [text, digest] : vectors) EXPECT_EQ(rt::md5String(text), digest) << '"' << text << '"';
}

namespace {

// A folder of three data files and the manifest of their digests, the files
// holding RFC 1321's inputs so that the digests are known.
struct DigestFolder : ::testing::Test {
  testsupport::TempDir dir;
  std::vector<DigestEntry> manifest;
  void SetUp() override {
    fs::create_directories(dir.file("convs/EN_us"));
    dir.write("convs/EN_us/cvs1_EN_us.qvd.gm", "abc");
    dir.write("misc_PT.qvd.gm", "message digest");
    dir.write("taxi_PT.qvd.gm", "a");
    manifest = parseDigestManifest(
        "900150983cd24fb0d6963f7d28e17f72  convs/EN_us/cvs1_EN_us.qvd.gm\n"
        "f96b697d7cb7938d525a2f31aaf161d0  misc_PT.qvd.gm\n"
        "0cc175b9c0f1b6a831c399e269772661  taxi_PT.qvd.gm\n");
  }
  int check() {
    return checkHashes(manifest, [this](const std::string& name) { return dir.file(name); });
  }
};

}  // namespace

TEST_F(DigestFolder, AllGoodOneChangedByteOneMissingFile) {
  ASSERT_EQ(manifest.size(), 3u);
  EXPECT_EQ(check(), 1);

  dir.write("misc_PT.qvd.gm", "message digesT");
  EXPECT_EQ(check(), 0);
  dir.write("misc_PT.qvd.gm", "message digest");
  EXPECT_EQ(check(), 1);

  fs::remove(dir.file("taxi_PT.qvd.gm"));
  EXPECT_EQ(check(), 0);
}

TEST_F(DigestFolder, ARefusedNameOrANothingManifestNeverPasses) {
  EXPECT_EQ(checkHashes(manifest, [](const std::string&) { return std::string(); }), 0);
  EXPECT_EQ(checkHashes({}, [this](const std::string& n) { return dir.file(n); }), 0);
  // Lines that are no "digest  name" are not entries.
  EXPECT_TRUE(parseDigestManifest("nonsense\nD41D8CD98F00B204E9800998ECF8427E  x\n"
                                  "d41d8cd98f00b204e9800998ecf8427e x\n")
                  .empty());
}

TEST(DigestManifest, TheBuildCoversEveryDataFileAndTheShippedFilesPass) {
  std::string text;
  ASSERT_TRUE(rt::readWholeFile(std::string(VELSOR_ASSET_ROOT) + "/" + kDigestManifest, text));
  std::set<std::string> listed;
  for (const DigestEntry& e : parseDigestManifest(text)) listed.insert(e.file);
  std::set<std::string> onDisk;
  const fs::path root(VELSOR_ASSET_ROOT);
  for (const auto& f : fs::recursive_directory_iterator(root)) {
    const std::string name = f.path().filename().string();
    if (f.is_regular_file() && name.size() > 7 && name.ends_with(".qvd.gm"))
      onDisk.insert(fs::relative(f.path(), root).generic_string());
  }
  EXPECT_EQ(listed, onDisk);
  for (const std::string& lang : dataLanguages()) {
    EXPECT_TRUE(listed.count(actConvFile(lang, 1))) << lang;
    EXPECT_TRUE(listed.count(act2ExtraFile(lang))) << lang;
    EXPECT_TRUE(listed.count(itemConvFile(lang, true))) << lang;
    EXPECT_TRUE(listed.count(taxiFile(lang))) << lang;
  }

  // The game's own check, in either language: the files as shipped pass.
  for (const char* language : {"en", "pt"}) {
    testsupport::BootOptions o;
    o.language = language;
    testsupport::GameBoot game(o);
    EXPECT_EQ(checkHashes(), 1) << language;
  }
}

// Damaged files give a sane game: a settings file, a save slot and a data
// file each empty, cut short, garbage, huge, with a byte-order mark, CRLF or
// lone-CR line ends, values of the wrong kind, NUL bytes, or a folder in
// their place. The game reaches its menu, plays on, never stalls, and writes
// back files it can read.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "exploration/verrin.h"
#include "runtime/files.h"
#include "saving/slot_screen.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/menu_buttons.h"
#include "shell/options.h"
#include "shell/sound.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/player.h"
#include "support/slots.h"
#include "support/temp_dir.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

namespace fs = std::filesystem;

std::string garbage(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

std::string crlf(std::string s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string loneCr(std::string s) {
  for (char& c : s)
    if (c == '\n') c = '\r';
  return s;
}

std::string withNuls(std::string s) {
  for (size_t i = 7; i < s.size(); i += 23) s[i] = '\0';
  return s;
}

struct Damage {
  const char* name;
  std::string content;  // "<folder>": a folder in the file's place
};

std::vector<Damage> damagesOf(const std::string& good, const std::string& wrongTypes) {
  std::string huge;
  for (int i = 0; i < 80000; ++i) huge += "k" + std::to_string(i) + "=\"" + std::to_string(i) + "\"\n";
  return {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 3)},
      {"garbage", garbage(4096, 3)},
      {"huge", good + huge + std::string(2 << 20, '1')},
      {"a byte-order mark", "\xEF\xBB\xBF" + good},
      {"CRLF", crlf(good)},
      {"lone CR", loneCr(good)},
      {"wrong types", wrongTypes},
      {"NUL bytes", withNuls(good)},
      {"a folder", "<folder>"},
  };
}

void putInPlace(const GameBoot& game, const std::string& name, const std::string& content) {
  const std::string path = game.userDir().file(name);
  std::error_code ec;
  fs::remove_all(path, ec);
  if (content == "<folder>")
    fs::create_directories(path + "/inside");
  else
    game.userDir().write(name, content);
}

// The game in play explores: whatever it starts on its own is tapped
// through, then the detective walks where the floor is tapped.
void expectExploresAndWalks(GameBoot& game) {
  testsupport::Player p(game);
  for (int i = 0; i < 80 && g.normalMode == 0; ++i) {
    p.tapRoom(rt::view().x + 30, 30);
    game.step(10);
  }
  ASSERT_EQ(g.normalMode, 1) << "the game never let the detective explore: room " << rt::roomName() << ", conversation "
                             << g.conversationMode << ", curtains " << rt::instanceNumber<Curtain>();
  Verrin* v = rt::instanceFirst<Verrin>();
  ASSERT_NE(v, nullptr);
  const double x0 = v->x;
  const double target = x0 < rt::view().x + rt::view().w / 2 ? x0 + 120 : x0 - 120;
  ASSERT_TRUE(p.tapFloor(target));
  game.step(40);
  EXPECT_GT(std::abs(v->x - x0), 20) << "the detective did not walk";
}

const char* kGoodSettings =
    "[Settings]\nlanguage=\"PT\"\nstandUp=\"on\"\nmusicVolume=\"0.7\"\nsoundsVolume=\"0.4\"\n\n"
    "[Axs]\nET=\"c395c383\"\n\n[Saves]\nsaveDate1=\"7-3-2025\"\nsaveTime1=\"9h5\"\n\n";
const char* kWrongSettings =
    "[Settings]\nlanguage=\"klingon\"\nstandUp=\"maybe\"\nmusicVolume=\"loud\"\nsoundsVolume=\"-3e400\"\n"
    "[Axs]\nET=\"not hex at all\"\n[Saves]\nsaveDate1=\"\x01\x02\"\n";

}  // namespace

TEST(DamagedFiles, ASettingsFileOfAnyDamageGivesASaneGameThatWritesItBackReadable) {
  for (const Damage& d : damagesOf(kGoodSettings, kWrongSettings)) {
    SCOPED_TRACE(d.name);
    GameBoot again;
    putInPlace(again, "settings.ini", d.content);
    // A fresh start reads it.
    again.engine().restartGame();
    again.step();
    ASSERT_TRUE(testsupport::toMainMenu(again));
    EXPECT_TRUE(g.language == "EN_us" || g.language == "PT");
    ASSERT_NE(soundManager(), nullptr);
    for (double v : {soundManager()->_musicVolume, soundManager()->_soundsVolume}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1);
    }
    // A volume step and Back write the file.
    again.step(30);
    testsupport::tapOn(again, rt::instanceFirst<ButtonOptionsMenu>());
    ASSERT_GE(again.stepUntil([] { return rt::instanceExists<VolumeMusicDown>(); }, 20), 0);
    testsupport::tapOn(again, rt::instanceFirst<VolumeMusicDown>());
    testsupport::tapOn(again, rt::instanceFirst<ButtonBackSounds>());
    ASSERT_GE(again.stepUntil([] { return !rt::instanceExists<ButtonBackSounds>(); }, 20), 0);
    const std::string path = again.userDir().file("settings.ini");
    if (d.content == "<folder>") {
      EXPECT_TRUE(fs::is_directory(path));  // never replaced; the game played on
      continue;
    }
    std::string bytes;
    ASSERT_TRUE(rt::readWholeFile(path, bytes));
    const rt::IniFile back = rt::IniFile::fromText(bytes);
    EXPECT_NEAR(back.readReal("Settings", "musicVolume", -1), soundManager()->_musicVolume, 1e-9);
    // What the damaged file still held is kept (the achievement of the good
    // text survives every damage that leaves it readable).
    const rt::IniFile before = rt::IniFile::fromText(d.content);
    if (before.keyExists("Axs", "ET")) EXPECT_EQ(back.readString("Axs", "ET", ""), before.readString("Axs", "ET", "x"));
  }
}

namespace {

std::string goodSave() {
  std::string text;
  EXPECT_TRUE(rt::readWholeFile(std::string(VELSOR_SOURCE_DIR) + "/fuzz/corpus/fuzz_save/act3_with_items", text));
  return text;
}

}  // namespace

TEST(DamagedFiles, ASaveSlotOfAnyDamageLoadsAPlayableGameOrNothing) {
  const std::string good = goodSave();
  ASSERT_FALSE(good.empty());
  for (const Damage& d : damagesOf(good, "set99\nyes\nknife\nknife\n#\nmany\n#\n-4\n#\n1e99\n")) {
    SCOPED_TRACE(d.name);
    GameBoot game;
    putInPlace(game, "savefile1", d.content);
    ASSERT_TRUE(testsupport::toMainMenu(game));
    const bool loaded = testsupport::loadFromSlot(game, 1);
    if (!loaded) {
      // Nothing to load: the slot screen is still up and Back works.
      EXPECT_TRUE(d.content.empty() || d.content == "<folder>") << "a slot with something in it did not load";
      ASSERT_NE(rt::instanceFirst<ButtonSlotBack>(), nullptr);
      testsupport::tapOn(game, rt::instanceFirst<ButtonSlotBack>());
      EXPECT_GE(game.stepUntil([] { return rt::instanceExists<ButtonNewGame>() && rt::instanceFirst<ButtonNewGame>()->visible; }, 20), 0);
      continue;
    }
    // A loaded game plays.
    EXPECT_GE(g.act, 1);
    EXPECT_LE(g.act, 6);
    expectExploresAndWalks(game);
  }
}

namespace {

// An asset root that is the build's, but for one data file.
struct DamagedRoot {
  testsupport::TempDir dir;
  DamagedRoot(const std::string& relative, const std::string& content) {
    const fs::path src = VELSOR_ASSET_ROOT;
    // Every folder on the way to the file is made; everything else links to
    // the build's.
    std::vector<fs::path> way;
    for (fs::path p = fs::path(relative).parent_path(); !p.empty(); p = p.parent_path()) way.insert(way.begin(), p);
    auto onTheWay = [&](const fs::path& rel) {
      for (const fs::path& w : way)
        if (w == rel) return true;
      return false;
    };
    std::vector<fs::path> todo = {fs::path()};
    while (!todo.empty()) {
      const fs::path rel = todo.back();
      todo.pop_back();
      fs::create_directories(fs::path(dir.path()) / rel);
      for (const auto& e : fs::directory_iterator(src / rel)) {
        const fs::path r = rel / e.path().filename();
        if (r == fs::path(relative)) continue;
        if (e.is_directory() && onTheWay(r))
          todo.push_back(r);
        else
          fs::create_symlink(e.path(), fs::path(dir.path()) / r);
      }
    }
    const fs::path target = fs::path(dir.path()) / relative;
    if (content == "<folder>")
      fs::create_directories(target / "inside");
    else
      dir.write(relative, content);
  }
};

}  // namespace

TEST(DamagedFiles, ADamagedConversationFileNeverStallsTheGame) {
  const std::string rel = "convs/EN_us/cvs1_EN_us.qvd.gm";
  std::string good;
  ASSERT_TRUE(rt::readWholeFile(std::string(VELSOR_ASSET_ROOT) + "/" + rel, good));
  std::string wrong = good;
  for (size_t i = 0; i + 1 < wrong.size(); ++i)
    if (wrong[i] >= '0' && wrong[i] <= '9') wrong[i] = 'z';
  for (const Damage& d : damagesOf(good, wrong)) {
    SCOPED_TRACE(d.name);
    DamagedRoot root(rel, d.content);
    GameBoot game(testsupport::BootOptions{}, root.dir.path());
    ASSERT_TRUE(testsupport::toMainMenu(game));
    ASSERT_TRUE(testsupport::startNewGame(game));
    // The opening runs from the damaged file; before long the detective
    // explores and walks.
    expectExploresAndWalks(game);
  }
}

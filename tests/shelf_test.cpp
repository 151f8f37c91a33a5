// The trophy shelf in the office: the small trophies of the unlocked
// achievements, the overlay its use opens, the trophies' balloon with the
// robot's or the detective's text, the close button, and the posts to the
// online service.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "conversation/rings.h"
#include "runtime/draw.h"
#include "shell/ach_shelf.h"
#include "shell/achievements.h"
#include "shell/corner_button.h"
#include "shell/globals.h"
#include "shell/online.h"
#include "shell/trophy_overlay.h"
#include "shell/lookup.h"
#include "shell/seams.h"
#include "shell/view.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;
using testsupport::tapOn;

namespace {

class FakeService : public OnlineService {
 public:
  bool on = true;
  std::vector<std::string> posts;
  bool networkConnected() const override { return on; }
  bool signedIn() const override { return on; }
  bool available() const override { return on; }
  void startSignIn() override {}
  void postAchievement(const std::string& id, int) override { posts.push_back(id); }
  void postScore(const std::string&, long long) override {}
  void showLeaderboards() override {}
};

struct Office : ::testing::Test {
  FakeService* service = nullptr;
  std::unique_ptr<GameBoot> game;
  AchShelf* shelf = nullptr;

  void SetUp() override {
    auto s = std::make_unique<FakeService>();
    service = s.get();
    setOnlineService(std::move(s));
    game = std::make_unique<GameBoot>();
    ASSERT_TRUE(testsupport::startExploring(*game, "savefile1"));
    game->step(2);
  }
  void TearDown() override {
    game.reset();
    setOnlineService(nullptr);
  }
  void unlock(const std::vector<int>& slots) {
    for (int s : slots) unlockAch(achievementTable()[s].code);
  }
  // Enters the office, whose set-up puts up the shelf.
  void enterOffice() {
    game->engine().gotoRoom("set01");
    game->step();
    shelf = rt::instanceFirst<AchShelf>();
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(rt::instances<AchShelf>().size(), 1u);
    game->step();
  }
  // Selects the shelf and uses it; the detective walks there first.
  bool useShelf() {
    tapOn(*game, shelf);
    ButtonsInteract* use = nullptr;
    for (ButtonsInteract* b : rt::instances<ButtonsInteract>())
      if (b->kind == RingButton::Use) use = b;
    if (!use) return false;
    game->step(3);
    tapOn(*game, use);
    return game->stepUntil([] { return rt::instanceExists<ImgAchs>(); }, 300) >= 0;
  }
  // The small trophies the shelf draws, by picture.
  std::set<std::string> minisDrawn() {
    std::set<std::string> out;
    for (const rt::DrawCmd& c : game->engine().lastFrameCommands())
      if (c.owner == "achShelf" && c.kind == rt::DrawCmd::Sprite &&
          rt::spriteName(c.sprite).rfind("spr_miniTrophy", 0) == 0)
        out.insert(rt::spriteName(c.sprite));
    return out;
  }
};

}  // namespace

struct ShelfCase {
  const char* name;
  std::vector<int> unlocked;
};

class ShelfWith : public Office, public ::testing::WithParamInterface<ShelfCase> {};

TEST_P(ShelfWith, ShowsOneTrophyPerUnlockedAchievementAndCloses) {
  const ShelfCase& c = GetParam();
  unlock(c.unlocked);
  enterOffice();
  std::set<std::string> minis;
  for (int s : c.unlocked) {
    char name[32];
    std::snprintf(name, sizeof name, "spr_miniTrophy%02d", s + 1);
    minis.insert(name);
  }
  // Slot 0 comes by itself with the other fourteen.
  if (c.unlocked.size() == 14) minis.insert("spr_miniTrophy01");
  EXPECT_EQ(minisDrawn(), minis);

  ASSERT_TRUE(useShelf());
  EXPECT_EQ(g.conversationMode, 1);
  EXPECT_EQ(g.normalMode, 0);
  const double cx = viewCentreX();
  std::set<int> ids;
  for (Trophy* t : rt::instances<Trophy>()) {
    ids.insert(t->_id);
    EXPECT_DOUBLE_EQ(t->x, cx - 512 + AchShelf::_shelfPos[t->_id].x);
    EXPECT_DOUBLE_EQ(t->y, AchShelf::_shelfPos[t->_id].y);
    EXPECT_EQ(t->sprite_index, achManager()->_achSprites[t->_id]);
  }
  EXPECT_EQ(ids.size(), minis.size());
  auto* close = rt::instanceFirst<ButtonCloseAchs>();
  ASSERT_NE(close, nullptr);
  EXPECT_DOUBLE_EQ(close->x, viewRight() - 75);

  // A press and release anywhere else leave the overlay up; the close
  // button ends it, and exploring comes back 2 frames later.
  testsupport::pressNowhere(*game);
  testsupport::releaseNowhere(*game);
  EXPECT_TRUE(rt::instanceExists<ImgAchs>());
  tapOn(*game, close);
  EXPECT_FALSE(rt::instanceExists<ImgAchs>());
  EXPECT_FALSE(rt::instanceExists<Trophy>());
  EXPECT_FALSE(rt::instanceExists<ButtonCloseAchs>());
  game->step(2);
  EXPECT_EQ(g.conversationMode, 0);
  EXPECT_EQ(g.normalMode, 1);
}

INSTANTIATE_TEST_SUITE_P(Shelf, ShelfWith,
                         ::testing::Values(ShelfCase{"None", {}}, ShelfCase{"Some", {1, 5, 12}},
                                           ShelfCase{"All", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                                             12, 13, 14}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Office, ATrophysBalloonTellsWhoExplainsIt) {
  unlock({1, 6});
  enterOffice();
  ASSERT_TRUE(useShelf());
  // Alone, the detective wonders; the corner pause button is away meanwhile.
  for (ButtonVerrinEsc* b : rt::instances<ButtonVerrinEsc>()) EXPECT_FALSE(b->visible);
  auto trophy = [](int id) {
    for (Trophy* t : rt::instances<Trophy>())
      if (t->_id == id) return t;
    return static_cast<Trophy*>(nullptr);
  };
  ASSERT_NE(trophy(1), nullptr);
  tapOn(*game, trophy(1));
  auto* d = rt::instanceFirst<TrophyDesc>();
  ASSERT_NE(d, nullptr);
  const AchManager* a = achManager();
  EXPECT_EQ(d->_title, a->_achTitle_EN[1]);
  EXPECT_EQ(d->_str, a->_achDescVerrin_EN[1]);
  EXPECT_DOUBLE_EQ(d->y, rt::roomHeight() - rt::spriteHeight(rt::sprite("spr_baloon_answerer")));

  // A second trophy moves the one balloon and gives it its texts.
  tapOn(*game, trophy(6));
  ASSERT_EQ(rt::instances<TrophyDesc>().size(), 1u);
  d = rt::instanceFirst<TrophyDesc>();
  EXPECT_EQ(d->_title, a->_achTitle_EN[6]);
  EXPECT_DOUBLE_EQ(d->y, rt::spriteHeight(rt::sprite("spr_baloon_answerer")));

  // A press off the trophies takes it away.
  testsupport::pressNowhere(*game);
  testsupport::releaseNowhere(*game);
  EXPECT_FALSE(rt::instanceExists<TrophyDesc>());

  // With the robot along, the same trophy has his text under the same title.
  g.hasBot = 1;
  g.language = "PT";
  tapOn(*game, trophy(6));
  d = rt::instanceFirst<TrophyDesc>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_title, a->_achTitle_PT[6]);
  EXPECT_EQ(d->_str, a->_achDesc_PT[6]);
  // Close while it shows: the balloon goes with the rest.
  tapOn(*game, rt::instanceFirst<ButtonCloseAchs>());
  EXPECT_FALSE(rt::instanceExists<TrophyDesc>());
}

TEST_F(Office, EachUnlockedTrophyIsPostedOnceASessionFromTheShelf) {
  service->on = false;
  unlock({3, 9});
  service->posts.clear();
  // Signed out: nothing goes.
  enterOffice();
  EXPECT_TRUE(service->posts.empty());
  // Signed in on the next visit: each goes once, and never again.
  service->on = true;
  enterOffice();
  const std::vector<std::string> once = service->posts;
  EXPECT_EQ(once, (std::vector<std::string>{achManager()->_achIds[3], achManager()->_achIds[9]}));
  enterOffice();
  enterOffice();
  EXPECT_EQ(service->posts, once);
}

TEST_F(Office, TheShelfKeepsOutOfTheWayWhereItMust) {
  struct Case {
    const char* name;
    void (*set)();
    double x;
    bool opens;
  };
  const Case cases[] = {
      {"Free", [] {}, AchShelf::kRoomX, true},
      {"OutsideTheViewsMargin", [] {}, -1, false},
      {"Act3BeforeLoveWithTheRobot", [] { g.act = 3; g.loveSpoken = 0; g.hasBot = 1; }, AchShelf::kRoomX, false},
      {"Act3AfterLove", [] { g.act = 3; g.loveSpoken = 1; g.hasBot = 1; }, AchShelf::kRoomX, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    enterOffice();
    if (g.hasBot == 1 && g.bot) g.bot->visible = true;
    if (c.x < 0) shelf->x = rt::view().x + g.frameValue / 2;
    tapOn(*game, shelf);
    EXPECT_EQ(rt::instanceExists<ButtonsInteract>(), c.opens);
    clearButtons();
    g.objClicked.reset();
    clearInteractableMarks();
    g.normalMode = 1;
    g.interactAllowed = 1;
    g.playerAllowMove = 1;
    game->step(2);
  }
}

// A new game, the act machine behind the curtains, title cards and the story
// pictures.
#include <gtest/gtest.h>

#include "runtime/files.h"
#include "exploration/bot.h"
#include "interview/portraits.h"
#include "saving/level.h"
#include "shell/achievements.h"
#include "shell/acts.h"
#include "shell/curtains.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/newgame.h"
#include "shell/titles.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/slots.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// Gives each test its own booted game that has already gone through the main menu and a new game.
// Both steps are fatal assertions, so a boot that fails in SetUp keeps the test body from running
// on a half-started game.
struct InGame : ::testing::Test {
  GameBoot game;
  void SetUp() override {
    ASSERT_TRUE(testsupport::toMainMenu(game));
    ASSERT_TRUE(testsupport::startNewGame(game));
  }
};

// --- New game ---------------------------------------------------------------------

TEST(NewGame, ResetsTheStoryAndKeepsTheRunsOneShots) {
  GameBoot game;
  ASSERT_TRUE(testsupport::toMainMenu(game));
  // A finished game in this run: every story value off its start.
  for (auto& [name, p] : storyValues()) *p = 7;
  // The story values hold 7, the counters 5 and the flags 1. None of these equals the reset value
  // checked for it later, so a value the reset misses shows up.
  g.vhsArray.fill(1);
  for (const char* k : kConvKeys) g.convsInds.set(k, 5);
  for (const char* k : kQuestKeys) g.questsInds.set(k, 5);
  g.garciaEntered = g.loveImage = g.zibbetTailed = g.catchKey = 1;
  g.itemsList.push_back(rt::Ref<>(rt::instanceCreate<rt::Instance>(0, 0)));
  // Achievement progress and the unlock are set up side by side because they must part ways: the
  // progress strings go back to "0", while the unlocked slot stays.
  AchManager* a = achManager();
  ASSERT_NE(a, nullptr);
  ach3Pros("garcia");
  ach4Pros();
  a->_ach8Progress[2][3] = "1";
  a->_ach10Progress = "4";
  unlockAch("DB");

  ASSERT_TRUE(testsupport::startNewGame(game));

  for (auto& [name, p] : storyValues()) {
    // Two values open at 1 and all other story values at 0, so a reset that zeroed everything
    // would fail here.
    int start = std::string(name) == "act" || std::string(name) == "tutorial" ? 1 : 0;
    EXPECT_EQ(*p, start) << name;
  }
  for (int v : g.vhsArray) EXPECT_EQ(v, 0);
  for (const char* k : kConvKeys) {
    // These two conversation counters outlive a new game: they keep the 5 written above, while
    // every other key goes back to 1.
    bool kept = std::string(k) == "marisa" || std::string(k) == "zibbet";
    EXPECT_EQ(g.convsInds.get(k), kept ? 5 : 1) << k;
  }
  for (const char* k : kQuestKeys) EXPECT_EQ(g.questsInds.get(k), 1) << k;
  // The sizes catch a reset that adds or drops a key, which the loops over the known keys would
  // not notice.
  EXPECT_EQ(g.convsInds.size(), 15u);
  EXPECT_EQ(g.questsInds.size(), 13u);
  // The sum is a short check that all four flags still stand at 1; one flag put back to 0 would
  // make it 3.
  EXPECT_EQ(g.garciaEntered + g.loveImage + g.zibbetTailed + g.catchKey, 4);
  EXPECT_TRUE(g.itemsList.empty());
  EXPECT_EQ(a->_achGarcia, "0");
  EXPECT_EQ(a->_ach4Value, "0");
  EXPECT_EQ(a->_ach8Progress[2][3], "0");
  EXPECT_EQ(a->_ach10Progress, "0");
  EXPECT_EQ(getAchievement(5), 1);  // unlocked slots belong to the installation

  // In the bedroom with the curtains open: saving waits for the act-1 card.
  EXPECT_EQ(rt::roomName(), "set00");
  EXPECT_EQ(g.currentRoom, "set00");
  EXPECT_EQ(g.cantSave, 1);
  EXPECT_EQ(g.curtainMode, 0);
  EXPECT_EQ(g.openingAct, 0);
  EXPECT_EQ(g.mainMenuMode, 0);
  ASSERT_TRUE(g.player);
  ASSERT_TRUE(g.bot);
  EXPECT_DOUBLE_EQ(g.player->x, 560);
  // Made at (560 - 60, y + 10), hidden; hidden, it rides at the detective.
  EXPECT_DOUBLE_EQ(g.bot->x, g.player->x);
  EXPECT_DOUBLE_EQ(g.bot->y, g.player->y);
  EXPECT_FALSE(g.bot->visible);
  EXPECT_FALSE(rt::instanceNamedExists("button_newGame"));
}

TEST(NewGame, AUsedSlotAsksFirstAndNoLeavesItAlone) {
  GameBoot game;
  // The save is written before the menu comes up, so the slot already counts as used. Its text is
  // compared later to show that the file was left alone.
  game.userDir().write("savefile1", "rm_park\n");
  ASSERT_TRUE(testsupport::toMainMenu(game));
  // Answering No makes the helper return false. The prompt and both its buttons must then be gone
  // and the room unchanged.
  EXPECT_FALSE(testsupport::newGameInSlot(game, 1, /*overwrite=*/false));
  EXPECT_FALSE(rt::instanceNamedExists("makeSurePrompt"));
  EXPECT_FALSE(rt::instanceNamedExists("button_makeSure_yes"));
  EXPECT_FALSE(rt::instanceNamedExists("button_makeSure_no"));
  EXPECT_EQ(rt::roomName(), "rm_menu");
  EXPECT_EQ(game.userDir().read("savefile1"), "rm_park\n");
  // No puts the slots up again.
  EXPECT_NE(testsupport::slotOnScreen(1), nullptr);

  // The second try starts from the main menu again, so the slots are left through the back button,
  // with four steps for the new-game button to show.
  testsupport::tapOn(game, rt::instanceNamed("button_back"));
  game.step(4);
  ASSERT_TRUE(rt::instanceNamed("button_newGame")->visible);
  ASSERT_TRUE(testsupport::newGameInSlot(game, 1));
  EXPECT_EQ(rt::roomName(), "set00");
  EXPECT_EQ(g.act, 1);
  EXPECT_FALSE(rt::instanceNamedExists("makeSurePrompt"));
  // The old game stays until the new one's first save.
  EXPECT_EQ(game.userDir().read("savefile1"), "rm_park\n");
}

TEST(NewGame, CleanObjectsWithNothingToCleanDoesNothing) {
  GameBoot game;
  ASSERT_TRUE(testsupport::toMainMenu(game));
  // Two calls in a row must leave the count as it was. The step before the second count lets in
  // any change that would only show a frame later.
  size_t before = game.engine().instanceCount();
  clean_objects();
  clean_objects();
  game.step();
  EXPECT_EQ(game.engine().instanceCount(), before);
}

TEST(NewGame, LeavingAnInterviewFreesItsPortraitsOnce) {
  // Both acts run the same steps, each in its own boot, because the freeing must not depend on the
  // act.
  for (int act : {3, 4}) {
    GameBoot game;
    ASSERT_TRUE(testsupport::toMainMenu(game));
    ASSERT_TRUE(testsupport::startNewGame(game));
    g.act = act;
    g.interviewMode = 1;
    int n = 0;
    // Registers one sprite under its own name, portrait0 to portrait21, marks it as loaded at
    // runtime and stores its id in the given global. The list below has 11 portraits and their 11
    // _super partners, hence the 22 expected from the first free.
    auto load = [&](rt::SpriteId& s) {
      rt::SpriteInfo info;
      info.name = "portrait" + std::to_string(n++);
      info.loaded_at_runtime = true;
      s = game.engine().assets().addSprite(info);
    };
    for (rt::SpriteId* s : {&g.angry, &g.wrong, &g.right, &g.cracked, &g.cracks,
                            &g.crazy_talks, &g.crazy_idle, &g.suspicious_talks,
                            &g.suspicious_idle, &g.normal_talks, &g.normal_idle, &g.angry_super,
                            &g.wrong_super, &g.right_super, &g.cracked_super, &g.cracks_super,
                            &g.crazy_talks_super, &g.crazy_idle_super, &g.suspicious_talks_super,
                            &g.suspicious_idle_super, &g.normal_talks_super,
                            &g.normal_idle_super})
      load(*s);
    // The id is copied before the free, so the sprite can still be looked up whatever g.angry
    // holds afterwards.
    rt::SpriteId first = g.angry;
    // Whatever was loaded is freed, in any act.
    EXPECT_EQ(freeInterviewPortraits(), 22);
    // A second call finds nothing left to free and returns 0, so leaving twice can't free a sprite
    // twice.
    EXPECT_EQ(freeInterviewPortraits(), 0);
    EXPECT_EQ(game.engine().assets().spriteInfo(first), nullptr);
    clean_objects();
    EXPECT_FALSE(rt::instanceNamedExists("verrin"));
    EXPECT_FALSE(rt::instanceNamedExists("bot"));
  }
}

TEST_F(InGame, LoadLevelGoesOnlyToRoomsTheGameHas) {
  struct Case {
    const char* currentRoom;
    const char* room;
  };
  for (Case c : {Case{"rm_level3", "rm_level"}, Case{"rm_park", "rm_park"},
                 Case{"../savefile1", "set00"}, Case{"", "set00"}}) {
    // The saved name is not used as it stands: rm_level3 leads to the shared rm_level, while a
    // path-like or empty name falls back to set00.
    g.currentRoom = c.currentRoom;
    loadLevel();
    game.step();
    EXPECT_EQ(rt::roomName(), c.room) << c.currentRoom;
  }
  // With act 5 reached and free play not yet begun, loading into set00 must raise openingAct
  // again. It is cleared first so that the 1 can only come from loadLevel.
  g.act = 5;
  g.freePlaying = 0;
  g.openingAct = 0;
  g.currentRoom = "set00";
  loadLevel();
  EXPECT_EQ(g.openingAct, 1);
}

// --- Acts -------------------------------------------------------------------------

struct ActCase {
  int act;             // the act that ends
  const char* room;    // where the next act begins
  const char* card;    // its title card, or "" for none
};

// WithParamInterface adds only the parameter. InGame already derives from the test base, which a
// second TestWithParam base would duplicate.
class ActMachine : public InGame, public ::testing::WithParamInterface<ActCase> {};

TEST_P(ActMachine, CloseActThenTimer4LandsInTheNextActsFirstRoom) {
  const ActCase& c = GetParam();
  g.act = c.act;
  g.saveSlot = "savefile2";
  g.hasBot = 1;
  // Story fields the robot may carry out of act 3; act 4 opens without them.
  Bot* bot = theBot();
  ASSERT_NE(bot, nullptr);
  if (c.act == 3) bot->stay = bot->storyMoving = bot->hasInterview = 1;
  closeAct();
  EXPECT_EQ(g.openingAct, 1);
  EXPECT_EQ(g.normalMode, 0);
  ASSERT_EQ(rt::instancesNamed("curtainLeft").size(), 1u);
  // The wait is 120 frames. After 119 the act and room are still the old ones, frame 120 raises
  // the act, and the room follows one frame later.
  game.step(119);
  EXPECT_EQ(g.act, c.act);
  EXPECT_EQ(rt::roomName(), "set00");
  game.step(1);
  EXPECT_EQ(g.act, c.act + 1);
  game.step(1);
  EXPECT_EQ(rt::roomName(), c.room);
  EXPECT_EQ(g.currentRoom, c.room);
  // The curtains open on the act's first scene.
  ASSERT_GE(game.stepUntil([] { return !rt::instanceNamedExists("curtain"); }, 200), 0);
  EXPECT_EQ(g.openingAct, 0);
  // An empty card name marks an act that opens without a title, so there is nothing to look up.
  // Where there is a card, saving stays locked while it is up.
  if (*c.card) {
    auto* card = rt::instanceFirst<RoomTitle>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->key, c.card);
    EXPECT_EQ(g.cantSave, 1);
  }
  if (c.act + 1 == 4) {
    // The robot pointer taken before closeAct is read again here, so this relies on the same robot
    // instance living through the room change.
    EXPECT_EQ(bot->stay, 0);
    EXPECT_EQ(bot->storyMoving, 0);
    EXPECT_EQ(bot->hasInterview, 0);
  }
  // Act 3 sends the robot away: the corner pause button stands at once.
  EXPECT_EQ(rt::instanceNamedExists("button_verrinEsc"), c.act + 1 == 3);
  if (c.act + 1 == 6) {
    EXPECT_EQ(g.conversationMode, 1);  // the robot's quest conversation
    // The path is checked first because a missing file proves nothing if the path itself came back
    // empty.
    EXPECT_FALSE(rt::userPath("savefile2").empty());
    EXPECT_FALSE(rt::fileExists(rt::userPath("savefile2")));  // no save at act 6
  } else {
    EXPECT_TRUE(rt::fileExists(rt::userPath("savefile2")));  // the act's autosave
  }
}

// Acts 4 and 6 are left out because they end differently, through the credits and the main menu,
// and have their own tests below.
INSTANTIATE_TEST_SUITE_P(Acts, ActMachine,
                         ::testing::Values(ActCase{1, "set03", "act2"},
                                           ActCase{2, "set01", "act3"},
                                           ActCase{3, "rm_police", "act4"},
                                           ActCase{5, "set01", ""}),
                         [](const auto& info) { return "FromAct" + std::to_string(info.param.act); });

TEST_F(InGame, ActFiveRollsTheCreditsBehindClosedCurtainsThenWakesInTheBedroom) {
  g.act = 4;
  g.saveSlot = "savefile1";
  // Starting from rm_police separates the two room values: during the credits the game still
  // stands in rm_police, while currentRoom already says set00.
  rt::gotoRoom("rm_police");
  game.step();
  closeAct();
  game.step(121);
  EXPECT_EQ(g.act, 5);
  EXPECT_EQ(rt::roomName(), "rm_police");
  EXPECT_TRUE(rt::instanceNamedExists("credits"));
  EXPECT_EQ(getAchievement(2), 1);  // "MQ"
  EXPECT_EQ(g.currentRoom, "set00");
  EXPECT_EQ(rt::instancesNamed("curtainLeft").size(), 1u);
  // No skip in the first 90 frames.
  game.engine().pointerDownAt(300, 200);
  // The press is held throughout. After 80 frames the roll must still be there; 15 more make 95,
  // past the limit of 90, and soon after the release both the roll and its music are gone.
  game.step(80);
  EXPECT_TRUE(rt::instanceNamedExists("credits"));
  game.step(15);
  game.engine().pointerUpAt(300, 200);
  game.step(2);
  EXPECT_FALSE(rt::instanceNamedExists("credits"));
  EXPECT_FALSE(rt::instanceNamedExists("credits_MUS"));
  ASSERT_GE(game.stepUntil([] { return !rt::instanceNamedExists("curtain"); }, 200), 0);
  EXPECT_EQ(rt::roomName(), "set00");
  // The curtains' opening starts the robot's conversation.
  EXPECT_EQ(g.conversationMode, 1);
  EXPECT_EQ(g.openingAct, 0);
}

TEST_F(InGame, EscapeSkipsTheInGameRollButTheBackKeyDoesNot) {
  g.act = 4;
  closeAct();
  game.step(121);
  ASSERT_TRUE(rt::instanceNamedExists("credits"));
  // Waiting out the 90 frames first means that Backspace is ignored for being the wrong key, not
  // for coming too early.
  game.step(90);
  game.tapKey(rt::Key::Backspace);
  EXPECT_TRUE(rt::instanceNamedExists("credits"));
  EXPECT_EQ(g.pauseMode, 0);
  game.tapKey(rt::Key::Escape);
  EXPECT_FALSE(rt::instanceNamedExists("credits"));
  EXPECT_EQ(g.pauseMode, 0);  // no pause menu over the roll
  ASSERT_GE(game.stepUntil([] { return !rt::instanceNamedExists("curtain"); }, 200), 0);
  EXPECT_EQ(rt::roomName(), "set00");
}

TEST_F(InGame, TheEpiloguesCurtainsReturnToTheMainMenu) {
  g.act = 6;
  closeAct();
  // The act stays 6 because this ending goes straight to the menu instead of counting up to a next
  // act.
  ASSERT_GE(game.stepUntil([] { return rt::instanceNamedExists("button_newGame"); }, 200), 0);
  EXPECT_EQ(g.mainMenuMode, 1);
  EXPECT_FALSE(rt::instanceNamedExists("verrin"));
  EXPECT_TRUE(rt::instanceNamedExists("curtainLeft"));
  EXPECT_EQ(g.act, 6);  // timer 4 never ran
}

TEST_F(InGame, EscapeDoesNothingBetweenCloseActAndTheNextAct) {
  g.act = 1;
  closeAct();
  // Ten frames in, the 120-frame wait is still running. Escape must neither open the pause menu
  // nor bring up a second pair of curtains.
  game.step(10);
  game.tapKey(rt::Key::Escape);
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_EQ(rt::instancesNamed("curtainLeft").size(), 1u);
}

// --- Title cards ------------------------------------------------------------------

struct CardCase {
  const char* key;
  RoomTitle::Kind kind;
  bool locksSaving;
};

class TitleCards : public InGame, public ::testing::WithParamInterface<CardCase> {};

TEST_P(TitleCards, HoldTheirFrameAndEndOnTime) {
  const CardCase& c = GetParam();
  // A new game leaves both values at 1, so they are cleared to let the card's own lock on saving
  // be seen.
  g.cantSave = 0;
  g.tutorial = 0;
  // The reference turns false once the card is destroyed, which is what the loop below watches
  // for.
  rt::Ref<RoomTitle> card(putUpTitle(c.key));
  ASSERT_TRUE(card);
  EXPECT_EQ(card->kind, c.kind);
  EXPECT_EQ(g.cantSave, c.locksSaving ? 1 : 0);
  int frame = 0, holdAt = -1, shownAt = -1;
  int holdFrame = c.kind == RoomTitle::Kind::Act ? 16
                  : c.kind == RoomTitle::Kind::Quest ? 14 : 10;
  // The limit of 400 keeps a card that never ends from hanging the test; the assertion after the
  // loop then fails.
  while (card && frame < 400) {
    game.step();
    ++frame;
    if (!card) break;
    // Visibility in the first step is not counted, so only a later appearance is recorded. Place
    // cards must then show at step 31.
    if (shownAt < 0 && card->visible && frame > 1) shownAt = frame;
    // The hold begins at the first step where the animation stands still on exactly the kind's
    // hold image. A card stopped on another image leaves holdAt at -1.
    if (holdAt < 0 && card->image_speed == 0 && card->image_index == holdFrame) holdAt = frame;
  }
  ASSERT_FALSE(card);
  switch (c.kind) {
    case RoomTitle::Kind::Place:
      EXPECT_EQ(shownAt, 31);  // hidden for its first 30 frames
      // A hold first seen in step 100 would mean that the card is gone in step 160.
      EXPECT_EQ(frame - holdAt, 60);
      break;
    case RoomTitle::Kind::Act:
      EXPECT_EQ(frame, 151);  // however long its animation
      EXPECT_GT(holdAt, 0);
      break;
    case RoomTitle::Kind::Quest:
    case RoomTitle::Kind::QuestEnd:
      ASSERT_GT(holdAt, 0);
      // The hold must begin before the cutoff at 151, which otherwise ends a quest card that is
      // still animating.
      EXPECT_LT(holdAt, 151);
      EXPECT_EQ(frame - holdAt, 60);
      break;
    case RoomTitle::Kind::None:
      // An unknown key still makes a card, and it goes away at the general limit without locking
      // saving.
      EXPECT_EQ(frame, 151);
      break;
  }
  EXPECT_EQ(g.cantSave, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, TitleCards,
    ::testing::Values(CardCase{"office", RoomTitle::Kind::Place, false},
                      CardCase{"arcade", RoomTitle::Kind::Place, false},
                      CardCase{"act1", RoomTitle::Kind::Act, false},
                      CardCase{"act3", RoomTitle::Kind::Act, true},
                      CardCase{"quest02", RoomTitle::Kind::Quest, true},
                      CardCase{"questEnd2", RoomTitle::Kind::QuestEnd, true},
                      CardCase{"nonsense", RoomTitle::Kind::None, false}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(InGame, AQuestCardStillAnimatingAtFrame151EndsThen) {
  rt::Ref<RoomTitle> card(putUpTitle("quest01"));
  // Slowed down so far that the card can't finish its animation in time, which leaves the cutoff
  // as the only thing to end it.
  card->image_speed = 0.05;
  game.step(150);
  EXPECT_TRUE(card);
  game.step();
  EXPECT_FALSE(card);
}

TEST_F(InGame, CardEndsRunTheirStorySteps) {
  g.tutorial = 0;
  putUpTitle("act5");
  // An act card lasts exactly 151 frames, so this count runs it to its end and its closing step.
  game.step(151);
  EXPECT_EQ(g.freePlaying, 1);
  EXPECT_EQ(g.cantSave, 0);

  putUpTitle("act4");
  game.step(151);
  EXPECT_DOUBLE_EQ(g.player->x, 772);
  EXPECT_TRUE(g.bot->visible);
  EXPECT_EQ(g.playerMoveNPC, 1);
  EXPECT_EQ(g.normalMode, 1);

  // Set to 5 so that the 2 expected after the card is a visible change.
  g.convsInds.set("bot", 5);
  putUpTitle("policeStreet");
  ASSERT_GE(game.stepUntil([] { return !rt::instanceNamedExists("room_title"); }, 300), 0);
  EXPECT_EQ(g.convsInds.get("bot"), 2);
  EXPECT_EQ(g.conversationMode, 1);
}

// --- Story pictures ---------------------------------------------------------------

TEST_F(InGame, TheHugEndsWithOneApplause) {
  // Emptied first, so the single applause counted below comes from this picture alone.
  game.engine().clearPlayLog();
  rt::Ref<> hug(showMoment("spr_hug_img"));
  g.normalMode = 0;
  // The picture lasts 120 frames: it is still there after 119, and the next step removes it and
  // gives exploring back.
  game.step(119);
  EXPECT_TRUE(hug);
  game.step();
  EXPECT_FALSE(hug);
  EXPECT_EQ(testsupport::plays(game, "snd_applaud"), 1);
  EXPECT_EQ(g.normalMode, 1);
}

TEST_F(InGame, TheTentaclesLeaveExploringToTheRobot) {
  // normalMode is still 0 after the 90 frames, unlike after the hug. The end of this picture shows
  // in the robot's animation speed instead.
  g.normalMode = 0;
  rt::Ref<> t(showMoment("spr_chutlu_img"));
  game.step(90);
  EXPECT_FALSE(t);
  EXPECT_EQ(g.normalMode, 0);
  EXPECT_DOUBLE_EQ(g.bot->image_speed, 0.2644);
}

}  // namespace

// The audience strip's timelines, crowd cues, animation cues and the
// one-balloon messages (hints and jokes).
#include <gtest/gtest.h>

#include "conversation/cues.h"
#include "conversation/messages.h"
#include "shell/acts.h"
#include "shell/find.h"
#include "support/conv_fixture.h"
#include "support/stand_ins.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

namespace {
Crowd* strip() { return static_cast<Crowd*>(g.crowd.get()); }
}  // namespace

TEST_F(WorldFixture, LaughShowsAfter30MurmursAfter90AndSlidesAway30) {
  crowd_laugh(1);
  ASSERT_NE(strip(), nullptr);
  EXPECT_FALSE(strip()->visible);
  step(29);
  EXPECT_FALSE(strip()->visible);
  step();
  EXPECT_TRUE(strip()->visible);
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_laugh");
  EXPECT_DOUBLE_EQ(strip()->image_xscale, 2);
  step(89);
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_laugh");
  step();
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_murmur");
  EXPECT_EQ(strip()->hide, 1);
  step(29);
  ASSERT_NE(strip(), nullptr);
  EXPECT_NEAR(strip()->y, 58, 2.01);  // 2 px a frame
  step();
  EXPECT_EQ(strip(), nullptr);  // gone 150 frames after the cue; the global is empty again
  EXPECT_TRUE(g.crowd.empty());

  // An older strip that goes away leaves the newer one addressed.
  crowd_laugh(1);
  step(100);
  rt::Ref<Crowd> older = strip();
  ASSERT_NE(older.get(), nullptr);
  crowd_applaud();
  Crowd* newer = strip();
  ASSERT_NE(newer, older.get());
  step(51);
  EXPECT_EQ(older.get(), nullptr) << "the older strip has gone";
  EXPECT_EQ(strip(), newer);
}

TEST_F(WorldFixture, ApplauseClaps110ThenGoes30LaterAndSurvivesARoomChange) {
  crowd_applaud();
  ASSERT_NE(strip(), nullptr);
  EXPECT_TRUE(strip()->visible);
  EXPECT_TRUE(strip()->persistent);
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_clap");
  EXPECT_EQ(plays("snd_applaud"), 1);
  engine->gotoRoom("set00");
  step(109);
  ASSERT_NE(strip(), nullptr);
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_clap");
  step();
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_murmur");
  step(30);
  EXPECT_EQ(strip(), nullptr);

  // No applause sound under a story picture.
  engine->create<testsupport::Inert<ImgMoment>>(0, 0);
  crowd_applaud();
  EXPECT_EQ(plays("snd_applaud"), 1);
}

TEST_F(WorldFixture, TutorialLaughWakesTheDetectiveWhenTheStripGoes) {
  engine->gotoRoom("set00");
  step();
  makeActors(300, 300);
  g.tutorial = 1;
  g.hasBot = 0;
  crowd_laugh(0);
  step(149);
  EXPECT_EQ(verrin->alarm[5], -1);
  step();
  EXPECT_EQ(verrin->alarm[5], 1);
}

TEST_F(WorldFixture, ALaughOnASlidingStripIsNotLost) {
  crowd_laugh(2);
  step(125);  // sliding away
  crowd_laugh(3);
  step(30);
  ASSERT_NE(strip(), nullptr);
  EXPECT_EQ(spriteOf(strip()), "spr_crowd_uh");
  EXPECT_DOUBLE_EQ(strip()->y, 0);
  EXPECT_EQ(strip()->hide, 0);
}

TEST_F(WorldFixture, CrowdCuesOfALineFireInOrderAndOnlyForThatLine) {
  makeActors(300, 240);
  auto* garcia = makeCharacter("garcia", 400);
  auto* conv = engine->create<UniConv>(0, 0);
  conv->crowdList = {{"4", "8"}, {"5", "7"}, {"4", "1"}, {"4", "9"}};
  g.uniConv = conv;
  search_for_crowd(4);
  EXPECT_EQ(spriteOf(bot), "spr_bot_laugh");
  EXPECT_EQ(spriteOf(garcia), "spr_si_laugh");
  EXPECT_NE(spriteOf(verrin), "spr_verrinLaughs");
  ASSERT_NE(strip(), nullptr);
  EXPECT_EQ(strip()->laughType, "1");

  // "9" with no garcia, and a type that is not a number, do nothing.
  rt::instanceDestroy(garcia);
  fireCrowdCue("9");
  fireCrowdCue("x");
  // "10" twice gives the robot its pose back.
  bot->setSprite(rt::sprite("spr_bot_idle"));
  fireCrowdCue("10");
  EXPECT_EQ(spriteOf(bot), "spr_bot_will");
  fireCrowdCue("10");
  EXPECT_EQ(spriteOf(bot), "spr_bot_idle");
}

TEST_F(WorldFixture, AnimationCuesHoldOrResumeWithTheirCode) {
  makeActors(300, 240);
  g.hasBot = 1;
  auto* brian = makeCharacter("brian", 400);
  brian->withLamp = 1;
  g.npcClicked = brian;
  auto* conv = makeController();
  conv->convArray = {"0", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  conv->mapArray = {"0", "0", "0", "0", "0", "6", "6", "6", "6", "6"};
  conv->cont = 6;
  conv->allowed = 0;
  conv->animationList = {{"5", "anim_noLamp"}, {"5", "anim_quest01_start"}, {"7", "anim_toze_rising"},
                         {"8", "secondFlash"}, {"9", "no_such_cue"}};
  // As code 6 hands a line to its cue.
  auto cue = [&](int line) {
    g.onAnim = 1;
    searchForAnimation(line);
  };

  // Resumes at once with code 2 (brian says the line), gate untouched, and
  // only the first cue of the line runs.
  cue(5);
  EXPECT_EQ(brian->withLamp, 0);
  EXPECT_EQ(shown(), "six");
  EXPECT_EQ(spriteOf(brian), "spr_si_talk");
  EXPECT_EQ(g.nextLineAnim, 2);
  EXPECT_EQ(conv->allowed, 0);
  // Resumes at once and opens the gate.
  conv->cont = 7;
  cue(7);
  EXPECT_EQ(conv->allowed, 1);
  EXPECT_EQ(shown(), "seven");
  // The flash holds the gate and hands back with code 8 when it is white.
  conv->cont = 8;
  cue(8);
  EXPECT_EQ(g.nextLineAnim, 8);
  EXPECT_EQ(conv->allowed, 0);
  ASSERT_TRUE(rt::instanceNamedExists("fade_out"));
  step(6);
  EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
  EXPECT_EQ(conv->allowed, 1);
  EXPECT_EQ(shown(), "eight");
  // A card holds the gate; its end hands back with code 0.
  conv->cont = 4;
  searchAnimationIndex("anim_quest02_start");
  EXPECT_EQ(g.nextLineAnim, 0);
  EXPECT_EQ(conv->allowed, 0);
  g.onAnim = 1;
  resumeConversation();
  EXPECT_EQ(conv->allowed, 1);
  EXPECT_EQ(shown(), "four");
  ASSERT_NE(verrinBalloon(), nullptr);
  EXPECT_TRUE(verrinBalloon()->visible);  // code 0: the detective speaks
  // An unknown name does nothing.
  g.onAnim = 0;
  const int cont = conv->cont;
  searchForAnimation(9);
  EXPECT_EQ(conv->cont, cont);
  EXPECT_EQ(shown(), "four");
}

// --- Hints and jokes -------------------------------------------------------------------

TEST(Help, HintByActAndFlags) {
  struct Case {
    int act;
    void (*flags)();
    int hint;
  } cases[] = {
      {2, [] {}, 0},
      {2, [] { g.garciaSpoken = 1; }, 1},
      {2, [] { g.garciaSpoken = 1; g.garciaHotelRoom = 1; }, 2},
      {2, [] { g.convsInds.set("brian", 3); g.manuelInterviewed = 1; }, 4},
      {2, [] { g.loveInterviewed2 = 1; g.serafimJailed = 1; }, 11},
      {2, [] { g.serafimJailed = 1; g.vilaLobosInterviewed = 1; }, 13},
      {2, [] { g.manuelJailed = 1; g.loveReady = 1; }, 12},
      {4, [] {}, 13},
      {4, [] { g.loveReady = 1; g.brianReady = 1; }, 16},
      {4, [] { g.brianJailed = 1; g.loveReady = 1; }, 18},
      {5, [] { g.brianJailed = 1; }, 19},
      // No hint of its own: nothing to add, never -1.
      {3, [] { g.loveReady = 1; }, 13},
      {6, [] {}, 13},
      {1, [] {}, 13},
  };
  for (const Case& c : cases) {
    resetGlobals();
    g.act = c.act;
    c.flags();
    EXPECT_EQ(getHelpIndex(), c.hint) << "act " << c.act;
  }
}

TEST(Help, TwentyHintsInBothLanguages) {
  auto en = helpLinesFor("EN_us");
  auto pt = helpLinesFor("PT");
  for (int i = 0; i < kHelpLines; ++i) {
    EXPECT_FALSE(en[i].empty());
    EXPECT_FALSE(pt[i].empty());
    EXPECT_NE(en[i], pt[i]);
  }
}

TEST_F(WorldFixture, HelpBringsTheDetectiveBackFromTheShoeShine) {
  makeActors(300, 240);
  g.hasBot = 1;
  g.act = 3;
  auto* tony = makeCharacter("tony", 320);
  tony->setSprite(rt::sprite("spr_si_talk"));
  verrin->shining = 1;
  verrin->visible = false;
  show_help();
  EXPECT_EQ(verrin->shining, 0);
  EXPECT_TRUE(verrin->visible);
  EXPECT_EQ(spriteOf(tony), "spr_si_idle");
  EXPECT_EQ(shown(), bot->helpArray[kHelpNothingToAdd]);
  EXPECT_EQ(rt::instanceNumber<Baloon>(), 1u);
  EXPECT_EQ(mainTimer(1), 10);
}

TEST_F(WorldFixture, JokeDrawsFromTheListAndSurvivesAnEmptyOne) {
  makeActors(300, 240);
  g.hasBot = 1;
  show_joke();  // nothing loaded
  EXPECT_EQ(rt::instanceNumber<Baloon>(), 1u);
  EXPECT_EQ(shown(), noJokeLine());
  EXPECT_EQ(g.crowd.get(), nullptr);
  EXPECT_EQ(mainTimer(1), 1);

  rt::instanceDestroyAll<Baloon>();
  g.botJokes = {"Why did the robot cross the road? Bzzt!", "Beep."};
  g.jokesMax = 5;  // a count larger than the list is not trusted
  for (int i = 0; i < 20; ++i) {
    show_joke();
    ASSERT_EQ(rt::instanceNumber<Baloon>(), 1u);
    const std::string said = rt::instanceFirst<Baloon>()->str;
    EXPECT_TRUE(said == g.botJokes[0] || said == g.botJokes[1]) << said;
    rt::instanceDestroyAll<Baloon>();
  }
  ASSERT_NE(g.crowd.get(), nullptr);
  EXPECT_EQ(static_cast<Crowd*>(g.crowd.get())->laughType, "1");
}

TEST(Balloons, PopInSizeCountsCharacters) {
  EXPECT_EQ(balloonPopInSprite(std::string(49, 'a'), false), "spr_balloon_small_anim");
  EXPECT_EQ(balloonPopInSprite(std::string(50, 'a'), true), "spr_balloonBot_med_anim");
  EXPECT_EQ(balloonPopInSprite(std::string(105, 'a'), false), "spr_balloon_med_anim");
  EXPECT_EQ(balloonPopInSprite(std::string(106, 'a'), true), "spr_balloonBot_big_anim");
  // 47 characters in 55 bytes.
  EXPECT_EQ(balloonPopInSprite("Não há nada. Ação, emoção, coração, João, ali!!", false),
            "spr_balloon_small_anim");
}

// Every cue of the show's table hands the following line on with its own
// code; the engine's table agrees.
TEST_F(WorldFixture, EveryKnownCueSetsItsNextCode) {
  makeActors(300, 240);
  g.hasBot = 1;
  struct Cue {
    const char* name;
    int next;
  };
  const Cue table[] = {
      {"anim_bot_box", 1},          {"anim_bot_open", 1},       {"anim_analepse", 1},
      {"anim_noLamp", 2},           {"anim_verrin_noPhone", 0}, {"anim_garcia_phone_off", 2},
      {"anim_quest01_start", 1},    {"anim_quest02_start", 0},  {"anim_quest03_start", 1},
      {"anim_quest01_end", 1},      {"firstFlash", 1},          {"secondFlash", 8},
      {"anim_toze_rising", 2},      {"verrinExits", 1},         {"anim_verrin_turns", 1},
      {"anim_verrin_waking", 1},    {"anim_verrin_rising", 3},
  };
  for (const Cue& c : table) {
    SCOPED_TRACE(c.name);
    int engineNext = -1;
    ASSERT_TRUE(animationCueNext(c.name, engineNext));
    EXPECT_EQ(engineNext, c.next);
    makeController();
    g.nextLineAnim = -1;
    searchAnimationIndex(c.name);
    EXPECT_EQ(g.nextLineAnim, c.next);
    endConv();
  }
}

// A line that follows a cue fires its crowd cues once, whether the cue hands
// it on later (the flash) or at once (Tozé rising), and shows with the cue's
// code.
TEST_F(WorldFixture, TheLineAfterACueFiresItsCrowdCuesOnce) {
  writeActConversations(
      1, convtest::record("bot", 1, "0", {{"Look!", "6"}, {"So bright!", "6"}, {"Up!", "3"}},
                          worldtest::animations({{"1", "firstFlash"}, {"2", "anim_toze_rising"}}) +
                              "\t<crowd>\n\t\t2\n\t\t3\n\t</>\n\ttypes\n\t\t5\n\t\t5\n\t</>\n"));
  makeActors(300, 240);
  g.hasBot = 1;
  bot->startConversation();
  step(5);
  EXPECT_EQ(shown(), "Look!");
  EXPECT_EQ(plays("snd_catch"), 0);
  engine->tapAt(10, 370);
  ASSERT_TRUE(rt::instanceNamedExists("fade_out"));
  for (int i = 0; i < 10 && rt::instanceNamedExists("fade_out"); ++i) step();
  EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
  EXPECT_EQ(shown(), "So bright!");
  ASSERT_NE(npcBalloon(), nullptr);
  EXPECT_TRUE(npcBalloon()->robotStyle());  // code 1: the robot says it
  EXPECT_EQ(plays("snd_catch"), 1);
  step(5);
  engine->tapAt(10, 370);
  EXPECT_EQ(shown(), "Up!");
  EXPECT_EQ(plays("snd_catch"), 2);
  step(5);
  EXPECT_EQ(plays("snd_catch"), 2);
}

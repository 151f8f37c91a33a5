// Speech balloons: the size by the length in characters, the pop-in on every
// line, the fitting to the view and what a balloon draws.
#include <gtest/gtest.h>

#include "conversation/balloons.h"
#include "conversation/uniconv.h"
#include "runtime/text.h"
#include "shell/globals.h"
#include "support/conv_fixture.h"

using namespace velsor;
using namespace convtest;

namespace {

// Here n counts copies, not bytes: repeat("ç", 49) gives 49 characters in 98 bytes. Zero or a
// negative n gives the empty string.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Keeps the texts of the last frame in the order they were drawn. The owner is matched by its
// exact spelling with one l, and texts drawn by other owners are left out.
std::vector<rt::DrawCmd> balloonTexts(const rt::Engine& e) {
  std::vector<rt::DrawCmd> out;
  for (const rt::DrawCmd& c : e.lastFrameCommands())
    if (c.kind == rt::DrawCmd::Text && c.owner == "baloon") out.push_back(c);
  return out;
}

}  // namespace

// Both limits are tested from either side: 49 characters are small, 50 to 105 medium, and 106 big.
// The accented rows would move up a size if bytes were counted.
TEST(BalloonSize, CountsCharactersNotBytes) {
  struct Case {
    std::string text;
    BalloonSize size;
  } cases[] = {
      {repeat("a", 49), BalloonSize::Small},  {repeat("a", 50), BalloonSize::Medium},
      {repeat("a", 105), BalloonSize::Medium}, {repeat("a", 106), BalloonSize::Big},
      // 49 Portuguese letters are 98 bytes: still the small balloon.
      {repeat("ç", 49), BalloonSize::Small},   {repeat("ã", 105), BalloonSize::Medium},
      {repeat("é", 106), BalloonSize::Big},    {repeat("#", 50), BalloonSize::Medium},
  };
  for (const Case& c : cases) EXPECT_EQ(balloonSizeFor(c.text), c.size) << rt::utf8Length(c.text);
}

struct BalloonRun : ConvFixture {};

// The rows cover the three sizes: the first text has 58 characters (medium), "Olá!" has 4 (small)
// and the repeated one 5 x 27 = 135 (big).
TEST_F(BalloonRun, AShownTextPopsInThenStandsStillInItsSize) {
  struct Case {
    std::string text;
    bool robot;
    const char* popIn;
    const char* still;
    double yPos, limit;
  } cases[] = {
      {"Não sei, chefe. Talvez o cozinheiro saiba mais do que diz.", true, "spr_balloonBot_med_anim",
       "spr_balloon_med", 49, 200},
      {"Olá!", false, "spr_balloon_small_anim", "spr_balloon_small", 35, 160},
      {repeat("Às vezes a verdade demora. ", 5), false, "spr_balloon_big_anim", "spr_baloon_big", 59, 240},
  };
  for (const Case& c : cases) {
    Arrow* t = makeArrow(200, 100);
    Baloon* b = makeBalloon(200, 100);
    b->show(c.text, c.robot);
    EXPECT_EQ(rt::spriteName(b->sprite_index), c.popIn);
    EXPECT_EQ(b->still, 0);
    // Twenty frames are enough for the pop-in of each size to end, which is what sets still to 1
    // and swaps the sprite.
    engine->stepFrames(20);
    EXPECT_EQ(b->still, 1);
    EXPECT_EQ(rt::spriteName(b->sprite_index), c.still);
    EXPECT_EQ(b->image_index, c.robot ? 1 : 0);
    EXPECT_EQ(t->image_index, c.robot ? 1 : 0);
    EXPECT_DOUBLE_EQ(b->yPos, c.yPos);
    EXPECT_DOUBLE_EQ(b->limit, c.limit);
    EXPECT_TRUE(t->visible);
    // The tail was made at the balloon's own height, 100, and ends up 8 below it.
    EXPECT_DOUBLE_EQ(t->y, 108);
    const auto texts = balloonTexts(*engine);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    // yPos is how far above the balloon's y the text starts: 100 - 49 = 51 for the medium one, 65
    // for the small and 41 for the big.
    EXPECT_DOUBLE_EQ(texts[0].y, 100 - c.yPos);
    EXPECT_DOUBLE_EQ(texts[0].sep, 17);
    EXPECT_DOUBLE_EQ(texts[0].width, c.limit);
    EXPECT_EQ(texts[0].colour, rt::c_black);
    EXPECT_EQ(texts[0].halign, rt::HAlign::Center);
    // The next case expects exactly one balloon text in the frame, so this balloon has to go
    // first.
    destroyBalloons();
  }
}

// Both lines belong to the detective: the record opens with speaker 0, and code 0 gives him the
// second line too. The same balloon must still restart its pop-in.
TEST_F(BalloonRun, EveryLinePopsInAgainEvenForTheSameSpeaker) {
  actors();
  g.act = 1;
  write("convs/EN_us/cvs1_EN_us.qvd.gm", record("garcia", 1, "0", {{"One.", "0"}, {"Two.", "3"}}));
  g.npcClicked = character("garcia", 300);
  startUniConv(0, -1);
  settle();
  EXPECT_EQ(verrinBalloon()->still, 1);
  tap();
  EXPECT_EQ(verrinBalloon()->still, 0);
  EXPECT_EQ(verrinBalloon()->str, "Two.");
  EXPECT_FALSE(tail()->visible);  // until the pop-in ends
  settle();
  EXPECT_EQ(verrinBalloon()->still, 1);
  EXPECT_TRUE(tail()->visible);
}

// A speaker at 412 gets a balloon 50 further left, at 362, with a mirrored tail at 387. One at 100
// gets it 50 further right, with the tail at 125. At 256 nothing moves and the tail stands at 271.
TEST_F(BalloonRun, ASpeakerNearAnEdgeGetsItsBalloonMovedInwards) {
  struct Case {
    double speakerX, balloonX, tailScale, tailOffset;
  } cases[] = {{412, 362, -1, 25}, {100, 150, 1, -25}, {256, 256, 1, 15}};
  for (const Case& c : cases) {
    Arrow* t = makeArrow(0, 0);
    Baloon* b = makeBalloon(c.speakerX, 100);
    b->show("Over here, boss!", true);
    fitBalloon(*b, t, c.speakerX);
    engine->stepFrames(20);
    EXPECT_DOUBLE_EQ(b->x, c.balloonX) << c.speakerX;
    EXPECT_DOUBLE_EQ(t->image_xscale, c.tailScale);
    EXPECT_DOUBLE_EQ(t->x, c.balloonX + c.tailOffset);
    destroyBalloons();
  }
}

// In interview mode the tail's own _distance of -25 does not place it. It lands at 300 + 15 = 315,
// not at 275.
TEST_F(BalloonRun, DuringAnInterviewTheTailStandsBesideTheBalloon) {
  g.interviewMode = 1;
  Arrow* t = makeArrow(0, 0);
  t->_distance = -25;
  Baloon* b = makeBalloon(300, 100);
  b->show("Confess!", false);
  engine->stepFrames(20);
  EXPECT_DOUBLE_EQ(t->x, 315);
}

// The tail's x of 420 is set by hand and must survive the frames, while its y still follows the
// balloon: 144 + 8 = 152.
TEST_F(BalloonRun, TheQuestionBalloonDrawsNoTextAndLeavesItsTail) {
  Arrow* t = makeArrow(0, 0);
  t->x = 420;
  Baloon* b = makeBalloon(400, 144);
  b->showQuestion();
  engine->stepFrames(20);
  EXPECT_EQ(b->still, 1);
  EXPECT_EQ(rt::spriteName(b->sprite_index), "spr_balloon_question");
  EXPECT_TRUE(balloonTexts(*engine).empty());
  EXPECT_DOUBLE_EQ(t->x, 420);
  EXPECT_DOUBLE_EQ(t->y, 152);
}

// The text is cleared by a step taken while the balloon is hidden, so one step runs with it shown
// and one with it hidden.
TEST_F(BalloonRun, AHiddenBalloonForgetsItsText) {
  Baloon* b = makeBalloon(300, 100);
  b->show("Bye.", false);
  engine->step();
  b->visible = false;
  engine->step();
  EXPECT_EQ(b->str, "");
}

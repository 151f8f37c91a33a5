// The pause menu over an interview: no press made while it is up, or just
// after it closes, counts on the interview screen; a game loaded from it
// takes the interview away and frees its portraits once.
#include <gtest/gtest.h>

#include "interview/entry.h"
#include "interview/interview.h"
#include "interview/portraits.h"
#include "interview/question_list.h"
#include "shell/globals.h"
#include "shell/menu_buttons.h"
#include "shell/pause.h"
#include "support/game_boot.h"
#include "support/interview_play.h"
#include "support/lifecycle.h"
#include "support/slots.h"

using namespace testsupport;
using velsor::g;

namespace {

// Goes through every sprite id and skips those without info. In these tests the count is
// kPortraitStrips while an interview's portraits are loaded and 0 once they are freed.
int liveRuntimeSprites(GameBoot& game) {
  const rt::AssetTable& t = game.engine().assets();
  int n = 0;
  for (size_t i = 0; i < t.sprites().size(); ++i) {
    const rt::SpriteInfo* s = t.spriteInfo(rt::SpriteId{static_cast<int>(i)});
    if (s && s->loaded_at_runtime) ++n;
  }
  return n;
}

// Looks a line up by its questionID, so the order in which the lines were made does not matter.
velsor::QuestionInterview* line(int i) {
  for (auto* q : rt::instances<velsor::QuestionInterview>())
    if (q->questionID == i) return q;
  return nullptr;
}

// Waits for the return button and not just for pauseMode, so that callers can tap the button
// straight away.
void openPause(GameBoot& game) {
  game.tapKey(rt::Key::Escape);
  game.stepUntil([] { return rt::instanceExists<velsor::ButtonReturnGame>(); }, 120);
}

}  // namespace

TEST(InterviewPause, PressesUnderThePauseAndJustAfterItCountForNothing) {
  GameBoot game;
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.begin(velsor::kDetective));
  velsor::Interview* iv = velsor::currentInterview();
  ASSERT_TRUE(iv);

  openPause(game);
  ASSERT_EQ(g.pauseMode, 1);
  // The same line is tapped three times in this test, so the two refusals and the final choice
  // differ only in when the tap comes. While nothing is chosen, questionAsked is -1.
  tapOn(game, line(1));
  EXPECT_EQ(iv->questionAsked, -1) << "a question chosen under the pause menu";
  tapOn(game, rt::instanceFirst<velsor::ButtonReturnGame>());
  // Four steps on, the pause is still closing; the wait for pauseMode 0 comes only after this tap.
  game.step(4);
  tapOn(game, line(1));
  EXPECT_EQ(iv->questionAsked, -1) << "a question chosen as the pause closed";
  ASSERT_GE(game.stepUntil([] { return g.pauseMode == 0; }, 200), 0);
  // A few steps more are let pass, because presses just after the pause has closed are not counted
  // either.
  game.step(11);
  tapOn(game, line(1));
  EXPECT_EQ(iv->questionAsked, 1);

  // The verdict waits for a press of the player's own, not the one that
  // closes the pause.
  ASSERT_TRUE(play.tapEvidence("badge"));
  ASSERT_TRUE(play.tapGo());
  ASSERT_GE(game.stepUntil([&] { return !play.questionBalloon().empty(); }, 200), 0);
  openPause(game);
  tapOn(game, rt::instanceFirst<velsor::ButtonReturnGame>());
  // Time enough for the closing tap to have moved the interview on, had it counted. The question
  // still in the balloon and reactionStep still at 1 show that it did not.
  game.step(40);
  EXPECT_EQ(play.questionBalloon(), "Since when do the police need a private detective?");
  EXPECT_EQ(iv->reactionStep, 1);
  EXPECT_NE(play.verdictAnswer().find("police business"), std::string::npos);
}

TEST(InterviewPause, ALoadFromThePauseMenuFreesThePortraitsOnce) {
  GameBoot game;
  SceneSpec spec;
  // Gives the load further down a slot to read.
  spec.saveSlot = 1;
  InterviewScene scene(game, spec);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  EXPECT_EQ(liveRuntimeSprites(game), velsor::kPortraitStrips);
  ASSERT_TRUE(play.chooseAsker(velsor::kRobot));
  // Saving is refused during an interview; loading is not.
  openPause(game);
  auto* save = rt::instanceFirst<velsor::ButtonSaveGame>();
  ASSERT_TRUE(save);
  EXPECT_EQ(static_cast<int>(save->image_index), 3);
  tapOn(game, rt::instanceFirst<velsor::ButtonReturnGame>());
  ASSERT_GE(game.stepUntil([] { return g.pauseMode == 0; }, 200), 0);
  ASSERT_TRUE(loadFromSlot(game, 1));
  EXPECT_EQ(rt::roomName(), "set02");
  EXPECT_EQ(g.interviewMode, 0);
  EXPECT_FALSE(velsor::currentInterview());
  EXPECT_EQ(liveRuntimeSprites(game), 0);
  // The load has freed the strips, so a second call finds none. The ids in g must be cleared with
  // them, or they would go on naming freed sprites.
  EXPECT_EQ(velsor::freeInterviewPortraits(), 0);
  EXPECT_FALSE(g.angry.valid());
  EXPECT_FALSE(g.normal_idle.valid());
  // Steps on in the loaded game, so that a timer left over from the interview would have time to
  // put its question list up.
  game.step(30);
  EXPECT_FALSE(rt::instanceExists<velsor::QuestionInterview>());
}

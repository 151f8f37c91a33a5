// Interviews played as the player plays them: taps on the asker buttons, the
// question lines, the evidence and Go, and taps anywhere to move on; the
// assertions are on what the screen shows.
#include <gtest/gtest.h>

#include "interview/interview.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/interview_play.h"
#include "support/lifecycle.h"

using namespace testsupport;
using velsor::g;

TEST(InterviewWalk, TutorialCrackedByTheDetective) {
  GameBoot game;
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  ASSERT_TRUE(play.chooseAsker(velsor::kDetective));
  EXPECT_EQ(play.questions(), (std::vector<std::string>{"You came all this way for my coffee?",
                                                        "Since when do the police need a private detective?",
                                                        "You knocked for an hour just to say hello?"}));
  ASSERT_TRUE(play.putQuestion("Since when do the police need a private detective?", "badge"));
  EXPECT_EQ(play.questionBalloon(), "Since when do the police need a private detective?");
  EXPECT_NE(play.verdictAnswer().find("I'm here on police business"), std::string::npos);
  play.moveOn();
  game.step(2);
  EXPECT_EQ(play.roundBanner(), "spr_round_2_EN");
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("Why are you squinting at me like I'm a menu?", "glasses"));
  EXPECT_NE(play.verdictAnswer().find("I lost my glasses"), std::string::npos);
  play.moveOn();
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("And what's in the folder marked CONFIDENTIAL?", "dossier"));
  play.tapAnywhere();
  ASSERT_GE(game.stepUntil([&] { return play.crackedShown(); }, 60), 0);
  ASSERT_GE(game.stepUntil([&] { return !play.answerBalloon().empty(); }, 200), 0);
  EXPECT_NE(play.answerBalloon().find("found dead in room 302"), std::string::npos);
  play.moveOn();
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");
}

TEST(InterviewWalk, TutorialCrackedByTheRobotInPortuguese) {
  BootOptions o;
  o.language = "pt";
  GameBoot game(o);
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  ASSERT_EQ(g.language, "PT");
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  ASSERT_TRUE(play.chooseAsker(velsor::kRobot));
  ASSERT_TRUE(play.putQuestion("Porque é que um polícia visita um detetive \"só como amigo\"?", "badge"));
  EXPECT_NE(play.verdictAnswer().find("Estou aqui em serviço"), std::string::npos);
  play.moveOn();
  game.step(2);
  EXPECT_EQ(play.roundBanner(), "spr_round_2_PT");
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("Porque é que leu o diploma da parede quatro vezes?", "glasses"));
  EXPECT_NE(play.verdictAnswer().find("Perdi os óculos"), std::string::npos);
  play.moveOn();
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("O que diz a pasta? Eu leio seiscentas palavras por minuto.", "dossier"));
  play.tapAnywhere();
  ASSERT_GE(game.stepUntil([&] { return play.crackedShown(); }, 60), 0);
  ASSERT_GE(game.stepUntil([&] { return !play.answerBalloon().empty(); }, 200), 0);
  EXPECT_NE(play.answerBalloon().find("apareceu morto no quarto 302"), std::string::npos);
  play.moveOn();
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");
}

TEST(InterviewWalk, TutorialFailedAfterARepeatedFirstRound) {
  GameBoot game;
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  ASSERT_TRUE(play.chooseAsker(velsor::kDetective));
  // The right question with the wrong evidence: "prove it".
  ASSERT_TRUE(play.putQuestion("Since when do the police need a private detective?", "glasses"));
  EXPECT_NE(play.verdictAnswer().find("Prove otherwise"), std::string::npos);
  play.moveOn();
  game.step(2);
  EXPECT_EQ(play.roundBanner(), "spr_round_1_EN");
  ASSERT_TRUE(play.toChoosing());
  // The round starts over with nothing chosen: Go stays dark.
  EXPECT_FALSE(play.tapGo());
  ASSERT_TRUE(play.putQuestion("Since when do the police need a private detective?", "badge"));
  play.verdictAnswer();
  play.moveOn();
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("A tiny formality... about what?", "glasses"));
  EXPECT_NE(play.verdictAnswer().find("you'd need glasses"), std::string::npos);
  play.moveOn();
  game.step(2);
  EXPECT_TRUE(play.failedShown());
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");
  EXPECT_FALSE(play.failedShown());
}

TEST(InterviewWalk, ExitGoesBackToWhereThePairStood) {
  GameBoot game;
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  ASSERT_TRUE(play.chooseAsker(velsor::kRobot));
  ASSERT_TRUE(play.tapExit());
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");
  rt::Instance* p = g.player.get();
  rt::Instance* b = g.bot.get();
  ASSERT_TRUE(p && b);
  EXPECT_TRUE(p->visible);
  EXPECT_TRUE(b->visible);
  EXPECT_DOUBLE_EQ(p->x, scene.playerX);
  EXPECT_DOUBLE_EQ(p->y, scene.playerY);
  EXPECT_DOUBLE_EQ(b->x, scene.botX);
  EXPECT_DOUBLE_EQ(b->y, scene.botY);
}

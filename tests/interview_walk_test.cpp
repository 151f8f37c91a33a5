// Interviews played as the player plays them: taps on the asker buttons, the
// question lines, the evidence and Go, and taps anywhere to move on; the
// assertions are on what the screen shows.
#include <gtest/gtest.h>

#include "characters/npc.h"
#include "interview/answerer.h"
#include "interview/asker_choice.h"
#include "interview/asker_figure.h"
#include "interview/interview.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/interview_play.h"
#include "support/lifecycle.h"

using namespace testsupport;
using velsor::g;

namespace {

// The question has to be the full text in the run's language, since it is compared whole with the
// balloon; of the answer a fragment will do, as it is only searched for.
struct Step {
  const char* question;
  const char* item;
  const char* admits;  // part of the answer
};

// The texts in rounds must be in the language that systemLanguage leads to, and secondBanner is
// the sprite name of the round 2 banner in that language.
struct TutorialRun {
  const char* name;
  const char* systemLanguage;
  int asker;
  Step rounds[3];
  const char* secondBanner;
};

class InterviewTutorialWalk : public ::testing::TestWithParam<TutorialRun> {};

}  // namespace

// The first interview, cracked, with either asker and in either language.
TEST_P(InterviewTutorialWalk, CracksGarcia) {
  const TutorialRun& run = GetParam();
  BootOptions o;
  // Set before the boot, because the language is chosen at start-up. With no settings file "pt"
  // gives Portuguese and anything else English.
  o.language = run.systemLanguage;
  GameBoot game(o);
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.begin(run.asker));
  EXPECT_EQ(game.backend().mouseSets_, 0) << "the desktop pointer is the player's own";
  // Moving on is done at the top of the next pass and not at the end of this one, so that the
  // second banner can be looked at before the wait for the questions runs past it.
  for (int r = 0; r < 3; ++r) {
    const Step& step = run.rounds[r];
    SCOPED_TRACE(step.question);
    if (r == 1) {
      play.moveOn();
      game.step(2);
      EXPECT_EQ(play.roundBanner(), run.secondBanner);
    } else if (r == 2) {
      play.moveOn();
    }
    // begin has already brought round 1 to its questions, so only the later rounds wait here.
    if (r > 0) ASSERT_TRUE(play.toChoosing());
    ASSERT_TRUE(play.putQuestion(step.question, step.item));
    EXPECT_EQ(play.questionBalloon(), step.question);
    if (r < 2) {
      EXPECT_NE(play.verdictAnswer().find(step.admits), std::string::npos) << play.answerBalloon();
      continue;
    }
    // In round 3 the tap brings the cracked picture first and the answer after it, so the two are
    // awaited in that order instead of through verdictAnswer.
    play.tapAnywhere();
    ASSERT_GE(game.stepUntil([&] { return play.crackedShown(); }, 60), 0);
    ASSERT_GE(game.stepUntil([&] { return !play.answerBalloon().empty(); }, 200), 0);
    EXPECT_NE(play.answerBalloon().find(step.admits), std::string::npos) << play.answerBalloon();
  }
  play.moveOn();
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");
}

// Both runs use badge, glasses and dossier, but the questions differ, because each asker has a
// right question of its own in each round: numbers 1, 0 and 2 for the detective, 2, 1 and 0 for
// the robot.
INSTANTIATE_TEST_SUITE_P(
    Runs, InterviewTutorialWalk,
    ::testing::Values(
        TutorialRun{"DetectiveInEnglish", "en", velsor::kDetective,
                    {{"Since when do the police need a private detective?", "badge", "I'm here on police business"},
                     {"Why are you squinting at me like I'm a menu?", "glasses", "I lost my glasses"},
                     {"And what's in the folder marked CONFIDENTIAL?", "dossier", "found dead in room 302"}},
                    "spr_round_2_EN"},
        TutorialRun{"RobotInPortuguese", "pt", velsor::kRobot,
                    {{"Porque é que um polícia visita um detetive \"só como amigo\"?", "badge", "Estou aqui em serviço"},
                     {"Porque é que leu o diploma da parede quatro vezes?", "glasses", "Perdi os óculos"},
                     {"O que diz a pasta? Eu leio seiscentas palavras por minuto.", "dossier",
                      "apareceu morto no quarto 302"}},
                    "spr_round_2_PT"}),
    [](const ::testing::TestParamInfo<TutorialRun>& i) { return std::string(i.param.name); });

TEST(InterviewWalk, TheTutorialListsTheDetectivesFirstQuestions) {
  GameBoot game;
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.begin(velsor::kDetective));
  // The order matters: the right question is known by its place in the list, and the one at place
  // 1 here is the one the badge goes with in round 1.
  EXPECT_EQ(play.questions(), (std::vector<std::string>{"You came all this way for my coffee?",
                                                        "Since when do the police need a private detective?",
                                                        "You knocked for an hour just to say hello?"}));
}

// The same kind of mistake has two outcomes. In round 1 a wrong step starts the round again; in
// round 2 it ends the tutorial as failed and leads back to the room.
TEST(InterviewWalk, TutorialFailedAfterARepeatedFirstRound) {
  GameBoot game;
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.begin(velsor::kDetective));
  // The right question with the wrong evidence: "prove it".
  ASSERT_TRUE(play.putQuestion("Since when do the police need a private detective?", "glasses"));
  EXPECT_NE(play.verdictAnswer().find("Prove otherwise"), std::string::npos);
  play.moveOn();
  game.step(2);
  // Still the first round's banner: the wrong evidence has not moved the interview on.
  EXPECT_EQ(play.roundBanner(), "spr_round_1_EN");
  ASSERT_TRUE(play.toChoosing());
  // The round starts over with nothing chosen: Go stays dark.
  EXPECT_FALSE(play.tapGo());
  ASSERT_TRUE(play.putQuestion("Since when do the police need a private detective?", "badge"));
  play.verdictAnswer();
  play.moveOn();
  ASSERT_TRUE(play.toChoosing());
  // This time the evidence is right and the question wrong. The glasses belong to the question
  // about squinting, so this step is enough to fail round 2.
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
  ASSERT_TRUE(play.begin(velsor::kRobot));
  ASSERT_TRUE(play.tapExit());
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");
  // The pair is looked up through g after the return, and both are checked before their fields are
  // read.
  rt::Instance* p = g.player.get();
  rt::Instance* b = g.bot.get();
  ASSERT_TRUE(p && b);
  EXPECT_TRUE(p->visible);
  EXPECT_TRUE(b->visible);
  // Compared with the positions the scene noted, so landing merely near the old place would not
  // pass.
  EXPECT_DOUBLE_EQ(p->x, scene.playerX);
  EXPECT_DOUBLE_EQ(p->y, scene.playerY);
  EXPECT_DOUBLE_EQ(b->x, scene.botX);
  EXPECT_DOUBLE_EQ(b->y, scene.botY);
}

namespace {

std::string backgroundNow(GameBoot& game) { return rt::spriteName(game.engine().background()); }

// Without an answerer this gives an empty string, in which no folder name can be found, so the
// check fails with a message instead of reading a null pointer.
std::string answererStrip() {
  auto* a = rt::instanceFirst<velsor::Answerer>();
  return a ? rt::spriteName(a->sprite_index) : "";
}

// Empty when no asker is on screen, which does not begin with any expected picture name and so
// fails the comparison too.
std::string askerPicture() {
  auto* a = rt::instanceFirst<velsor::AskerFigure>();
  return a ? rt::spriteName(a->sprite_index) : "";
}

// Steps until the asker has come in for the next round and the round's
// widgets are up.
bool nextRound(GameBoot& game, InterviewPlay& play, const std::string& banner) {
  // The banner is awaited by name before toChoosing runs, because that wait could go past it
  // unseen. stepUntil gives a negative number when the 200 steps run out, and the round then
  // counts as not reached.
  play.moveOn();
  if (game.stepUntil([&] { return play.roundBanner() == banner; }, 200) < 0) return false;
  return play.toChoosing();
}

}  // namespace

TEST(InterviewWalk, DoubleInterviewSwapsTheSuspectsAndTheAskers) {
  GameBoot game;
  SceneSpec spec;
  // Act 4, the jail and Brian together give the double interview. Love is not named in the spec,
  // yet she is the first to be questioned.
  spec.act = 4;
  spec.room = "rm_jail";
  spec.suspect = "brian";
  // One item for each of the six rounds, in the order of the table below.
  spec.items = {"brianPhoto", "knife", "will", "soutien", "ticket", "hotelKey"};
  spec.tutorial = 0;
  InterviewScene scene(game, spec);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  EXPECT_EQ(backgroundNow(game), "bg_rm_interview_act4");
  // An asker button only plays; Ready starts, here with the robot opening.
  tapOn(game, rt::instanceFirst<velsor::ButtonVerrin>());
  // Long enough for the asker's figure to have appeared if the button had started the interview.
  game.step(60);
  EXPECT_FALSE(rt::instanceExists<velsor::AskerFigure>());
  ASSERT_TRUE(play.chooseStarterAndReady(1));
  EXPECT_EQ(g.asker, velsor::kRobot);

  struct Round {
    const char* banner;
    const char* asker;     // the asker's picture while the widgets are away
    const char* suspect;   // the folder of the suspect's portraits
    const char* background;
    const char* question;
    const char* item;
    const char* admits;
  };
  // Robot and Love have the odd rounds, detective and Brian the even ones, and the background
  // changes with the suspect. The third banner breaks the naming pattern of the others, so the
  // names are written out and not built from the number.
  const Round rounds[] = {
      {"spr_round_1_EN", "spr_bot_int", "chr_lo", "bg_rm_interview_act4", "What is between you and Brian the coach?",
       "brianPhoto", "Brian and I are lovers"},
      {"spr_round_2_EN", "spr_verrinInt", "chr_br", "bg_rm_interview_brian", "Do you know this knife?", "knife",
       "up my sleeve"},
      {"spr_round_3_super_EN", "spr_bot_int", "chr_lo", "bg_rm_interview_act4", "What did your husband say at table 7?",
       "will", "rubber bands"},
      {"spr_round_4_EN", "spr_verrinInt", "chr_br", "bg_rm_interview_brian",
       "When did you last see her before the murder?", "soutien", "now or never"},
      {"spr_round_5_EN", "spr_bot_int", "chr_lo", "bg_rm_interview_act4", "Where will you be next Monday?", "ticket",
       "Santa Maria"},
      {"spr_round_6_EN", "spr_verrinInt", "chr_br", "bg_rm_interview_brian", "Who cut the power on Friday night?",
       "hotelKey", "I stabbed him"},
  };
  for (size_t i = 0; i < 6; ++i) {
    const Round& r = rounds[i];
    SCOPED_TRACE(r.banner);
    if (i > 0) ASSERT_TRUE(nextRound(game, play, r.banner));
    EXPECT_EQ(backgroundNow(game), r.background);
    // Putting the question takes the widgets away, and only then are the two pictures compared
    // with the table.
    ASSERT_TRUE(play.putQuestion(r.question, r.item));
    // Only the beginning of the asker's sprite name has to match, while the suspect's folder may
    // stand anywhere in the strip's path.
    EXPECT_EQ(askerPicture().rfind(r.asker, 0), 0u) << askerPicture();
    EXPECT_NE(answererStrip().find(r.suspect), std::string::npos) << answererStrip();
    if (i < 5) {
      EXPECT_NE(play.verdictAnswer().find(r.admits), std::string::npos) << play.answerBalloon();
    } else {
      // Round 6 ends in the crack, so there is a cracked picture to wait for before the answer.
      play.tapAnywhere();
      ASSERT_GE(game.stepUntil([&] { return play.crackedShown(); }, 60), 0);
      ASSERT_GE(game.stepUntil([&] { return !play.answerBalloon().empty(); }, 200), 0);
      EXPECT_NE(play.answerBalloon().find(r.admits), std::string::npos) << play.answerBalloon();
    }
  }
  play.moveOn();
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "rm_jail");
  // The outcome goes to Brian, who shows again once his timer has run.
  game.step(2);
  EXPECT_TRUE(scene.suspect->visible);
  EXPECT_EQ(static_cast<velsor::Npc*>(scene.suspect)->interviewed, 1);
  // The robot opened and is still the asker kept here, although the detective put the question of
  // round 6.
  EXPECT_EQ(g.asker, velsor::kRobot);
}

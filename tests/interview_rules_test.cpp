// The interview's rules: the verdict on a question and its evidence for
// each asker and round, who can crack whom, and whom a wrong step riles.
#include <gtest/gtest.h>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "interview/answerer.h"
#include "interview/interview.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/interview_play.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

struct Verdict {
  int phase, asker, question;
  const char* item;
  int correctInterviewer;
  int timer;        // the answerer's timer the verdict arms
  int interviewed;  // the suspect's outcome afterwards
};

rt::Instance* held(const std::string& key) {
  for (const rt::Ref<>& r : g.itemsList)
    if (itemKey(r.get()) == key) return r.get();
  return nullptr;
}

class InterviewVerdict : public ::testing::TestWithParam<Verdict> {};

}  // namespace

// The tutorial's phase table: round 1 detective 1 / robot 2 with the badge,
// round 2 detective 0 / robot 1 with the glasses, round 3 detective 2 /
// robot 0 with the dossier.
TEST_P(InterviewVerdict, FollowsThePhaseTable) {
  const Verdict& v = GetParam();
  GameBoot game;
  testsupport::InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  testsupport::InterviewPlay play(game);
  ASSERT_TRUE(play.begin(v.asker));
  Interview* iv = currentInterview();
  Answerer* s = theAnswerer();
  ASSERT_TRUE(iv && s);
  iv->phase = v.phase;
  iv->correctInterviewer = v.correctInterviewer;
  iv->questionAsked = v.question;
  iv->chosenItem = held(v.item);
  check_correct_item();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(s->alarm[t], t == v.timer ? 30 : -1) << "answerer timer " << t;
  EXPECT_EQ(static_cast<Npc*>(scene.suspect)->interviewed, v.interviewed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterviewVerdict,
    ::testing::Values(
        // Round 1: the right question with the right item, for each asker.
        Verdict{1, kDetective, 1, "badge", 1, kAnswerRight, 0},
        Verdict{1, kRobot, 2, "badge", 1, kAnswerRight, 0},
        // The right question with the wrong item, the wrong question with the right item.
        Verdict{1, kDetective, 1, "glasses", 1, kAnswerWrong, 0},
        Verdict{1, kDetective, 0, "badge", 1, kAnswerWrong, 0},
        // The other asker's right number is no right number for this one.
        Verdict{1, kRobot, 1, "badge", 1, kAnswerWrong, 0},
        Verdict{2, kDetective, 0, "glasses", 1, kAnswerRight, 0},
        Verdict{2, kRobot, 1, "dossier", 1, kAnswerWrong, 0},
        // The last round: the crack for the asker who can crack him, the
        // angry answer for the other, and the outcome won either way.
        Verdict{3, kDetective, 2, "dossier", 1, kAnswerCrack, 1},
        Verdict{3, kRobot, 0, "dossier", 0, kAnswerWrongAsker, 1},
        Verdict{3, kRobot, 0, "dossier", -1, kAnswerWrongAsker, 1},
        Verdict{3, kDetective, 1, "dossier", 1, kAnswerWrong, 0}));

TEST(InterviewRules, WhoCanCrackWhom) {
  struct Row {
    int act;
    const char* key;
    int detective, robot;
  };
  const Row rows[] = {
      {1, "garcia", 1, 1},    {3, "special", 1, 1},   {4, "brian", 1, 1},     {4, "garcia", 1, 1},
      {2, "garcia", 1, 0},    {2, "serafim", 1, 0},   {5, "vilaLobos", 1, 0}, {2, "manuel", 0, 1},
      {2, "manuel1", 0, 1},   {2, "love", 0, 1},      {5, "love1", 0, 1},     {2, "brian", -1, -1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(correctInterviewerFor(r.act, r.key, kDetective), r.detective) << r.act << " " << r.key;
    EXPECT_EQ(correctInterviewerFor(r.act, r.key, kRobot), r.robot) << r.act << " " << r.key;
  }
}

TEST(InterviewRules, AWrongStepRilesTheSuspectByItsCharacterKey) {
  // In the double interview by the round; elsewhere by the character, so
  // Love's and Manel's second interviews count for them.
  EXPECT_EQ(riledKey(true, 1, "brian"), "love");
  EXPECT_EQ(riledKey(true, 4, "brian"), "brian");
  EXPECT_EQ(riledKey(true, 5, "love"), "love");
  EXPECT_EQ(riledKey(false, 2, "love1"), "love");
  EXPECT_EQ(riledKey(false, 1, "manuel1"), "manuel");
  EXPECT_EQ(riledKey(false, 3, "serafim"), "serafim");
  EXPECT_EQ(riledKey(false, 1, "special"), "special");

  GameBoot game;
  testsupport::InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  testsupport::InterviewPlay play(game);
  ASSERT_TRUE(play.begin(kDetective));
  AchManager* a = achManager();
  ASSERT_TRUE(a);
  static_cast<Npc*>(scene.suspect)->name = "love1";
  Interview* iv = currentInterview();
  iv->questionAsked = 0;
  iv->chosenItem = held("badge");
  check_correct_item();
  EXPECT_EQ(*a->suspectHolder("love"), suspectMarker("love"));
}

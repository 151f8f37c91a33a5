// The interview controller `interview`: the rounds of question and evidence
// on the interview screen.
//
// In each round the asker (the detective or the robot) puts one of three
// questions with one item of the inventory as evidence; the pair is right
// when both match the round's phase record. A right pair moves the suspect a
// stage on (calm, suspicious, agitated, cracking) and the last right round
// wins; a wrong pair repeats round 1, and fails the interview from round 2
// on. The double interview of act 4 has six rounds: Love in the odd ones,
// Brian in the even ones, and the two askers take turns.
//
// One round, as the controller steps through it:
//   the round banner plays        -> timer 3 (4 in the double interview)
//   the widgets come in           -> the player chooses and presses Go
//   the figures come back         -> the asker puts the question
//   the verdict press             -> reaction, 30 frames: the answer
//   5 frames later                -> the next press moves on
#pragma once

#include <array>
#include <string>
#include <vector>

#include "interview/interview_data.h"
#include "runtime/engine.h"

namespace velsor {

// Asker numbers, as `asker` holds them.
constexpr int kDetective = 0;
constexpr int kRobot = 1;

// Controller timers.
enum InterviewTimer {
  kRightAnswerReady = 0,
  kWrongAnswerReady = 1,
  kFiguresEnter = 2,
  kWidgetsOrSwap = 3,
  kWidgetsDouble = 4,
  kPressesBack = 5,
  kEndInterview = 6,
};

class Interview : public rt::Instance {
  RT_OBJECT(Interview, rt::Instance, "interview")
 public:
  int phase = -1;
  int asker = -1;
  int super = 0;
  int starter = 0;
  int verrinPhase = 1;
  int botPhase = 1;
  int questionAsked = -1;
  rt::Ref<> chosenItem;  // empty: none chosen
  rt::Ref<> lastChosen;  // the grid box drawn as chosen
  int reactionStep = 0;
  int wrongAnswer = 0;
  int correctAnswer = 0;
  int correctInterviewer = -1;
  int changeRoom = 0;
  int clickAllowed = 1;
  double playerLastX = 0, playerLastY = 0, botLastX = 0, botLastY = 0;
  bool playerWasVisible = true, botWasVisible = true;

  std::vector<std::string> verrinArray, botArray, answersArray;
  std::vector<std::array<std::string, 3>> correctArray;
  std::vector<std::array<std::string, 4>> verrinMap, botMap;
  // Whether a readable block was loaded; an interview without one ends
  // through the Exit path as soon as its room opens.
  bool dataOk = false;

  void onCreate() override;
  void onBeginStep() override;
  void onStep() override;
  void onGlobalRelease() override;
  void onAlarm(int n) override;
  void onDraw() override {}

  // Takes the block read for this interview.
  void takeBlock(InterviewBlock b);

  // The asker's own round count (double interview), else the round.
  int stage() const;
  int lastRound() const { return super == 1 ? kDoubleRounds : kOrdinaryRounds; }
  // Question line i (0-2) of the current round for the current asker.
  std::string questionLine(int i) const;
  // The answer text at a column of the current asker's map this round.
  std::string answerText(int askerNo, int column) const;

  // Presses and releases that come right after the tutorial sheet was
  // dismissed belong to that dismissal.
  bool releaseSwallowed() const { return swallowRelease_; }
  void swallowNextRelease() { swallowRelease_ = true; }

  // --- Steps of the round machine (the figures and banners call these) ---------
  void figuresEnter();
  void widgetsIn();
  void startSwap();
  void swapSuspects();
  void putQuestion();
  void answerRight();
  void answerWrong();
  void answerWrongAsker();
  void crack();
  void crackShown();
  void roundBannerDone();
  void failedBannerDone();

 private:
  void nextPress();
  bool pauseSeen_ = false;
  bool swallowRelease_ = false;
};

// The running interview, or nullptr.
Interview* currentInterview();

// Whether the interview screen takes the player's presses now: an interview
// runs, its press gate is open, no pause (or its curtains) is up and no
// tutorial sheet covers the screen.
bool interviewTakesPresses();

// The character being interviewed (`npcClicked`), and its key.
rt::Instance* interviewee();
std::string intervieweeKey();

// Starts the rounds with an asker (the double interview passes -1 and
// takes `starter`).
void loadInterviewRoom(int askerNo);
// The verdict on the question on screen.
void check_correct_item();
// The suspect's answer at a column of the asker's map; with `cue` the
// round's music cue plays as well.
void showAnswer(int askerNo, int column, bool cue);
// The banner of the current round.
void showRound();
void nextPhase();
void nextSuperPhase();
// Whether this asker can crack this suspect (1), cannot (0) or the table
// has no row for it (-1): by act and suspect key.
int correctInterviewerFor(int act, const std::string& key, int askerNo);
// The key the riled-suspects progress is marked under for a wrong step: by
// round in the double interview (Love in the odd rounds, Brian in the even
// ones), else the interviewee's character key ("love1" is Love's).
std::string riledKey(bool doubleInterview, int phase, const std::string& name);

}  // namespace velsor

/*
 * Runs an interview round by round on timers, animation ends and presses. A round goes from the
 * banner to the widgets, then Go, the question, a press that judges it, the reaction, the answer
 * and a press that moves on. Shared state sits in the Interview controller reached through
 * g.interview: phase counts the rounds, reactionStep marks a question waiting for judgement, and
 * wrongAnswer and correctAnswer tell nextPress what the next press means. The double interview
 * swaps suspect and asker between rounds. The round routines at the end look the controller up and
 * return early when there is none.
 */
#include "interview/interview.h"

#include <algorithm>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "interview/answer_balloon.h"
#include "interview/answerer.h"
#include "interview/asker_choice.h"
#include "interview/asker_figure.h"
#include "interview/banners.h"
#include "interview/entry.h"
#include "interview/evidence_grid.h"
#include "interview/go_exit.h"
#include "interview/portraits.h"
#include "interview/question_list.h"
#include "interview/tutorial_sheet.h"
#include "runtime/draw.h"
#include "runtime/text.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// How long a reaction shows before the answer, and the answer before the
// next press is taken.
constexpr int kReactionFrames = 30;
constexpr int kAnswerSettleFrames = 5;

double viewCentre() {
  const rt::View& v = rt::view();
  return v.x + v.w / 2;
}

const std::vector<std::string>& questionsOf(const Interview& iv, int askerNo) {
  return askerNo == kRobot ? iv.botArray : iv.verrinArray;
}

// The evidence box shown in the question balloon, which only shows its item.
void showEvidenceBox(const Interview& iv, double bx, double by) {
  auto* box = rt::instanceCreate<ItemBox>(bx, by);
  // The 0 marks this box so that check_correct_item can remove it; fill takes an inventory index,
  // which the loop finds from the chosen item.
  box->allowed = 0;
  for (size_t i = 0; i < g.itemsList.size(); ++i)
    if (g.itemsList[i] == iv.chosenItem) box->fill(static_cast<int>(i));
  box->image_index = kBoxIdle;
}

// The riled-suspects progress keys the interviewee under its character key:
// the interview blocks "love1" and "manuel1" are Love and Manuel.
std::string characterKeyOf(const std::string& name) {
  if (name == "love1") return "love";
  if (name == "manuel1") return "manuel";
  return name;
}

void musicCue(const Interview& iv) {
  const int r = iv.phase;
  if (iv.super == 1) {
    if (r == 2) play_suspicious();
    if (r == 4) play_crazy();
    return;
  }
  if (r == 1) play_suspicious();
  if (r == 2) play_crazy();
}

}  // namespace

Interview* currentInterview() {
  rt::Instance* i = g.interview.get();
  return i && i->is<Interview>() ? static_cast<Interview*>(i) : nullptr;
}

bool interviewTakesPresses() {
  Interview* iv = currentInterview();
  return iv && iv->clickAllowed == 1 && g.pauseMode == 0 && g.curtainPauseMode == 0 &&
         !rt::instanceExists<InterviewTutorial>();
}

rt::Instance* interviewee() { return g.npcClicked.get(); }

std::string intervieweeKey() {
  CharacterFields* f = characterFields(interviewee());
  return f ? f->name : "";
}

// 1 means the asker suits the suspect, 0 that he does not, and -1 that the key is unknown.
// check_correct_item tests for 1, so -1 is treated like 0.
int correctInterviewerFor(int act, const std::string& key, int askerNo) {
  if (act == 1 || act == 3 || act == 4) return 1;
  if (key == "garcia" || key == "serafim" || key == "vilaLobos") return askerNo == kDetective ? 1 : 0;
  if (key == "manuel" || key == "manuel1" || key == "love" || key == "love1")
    return askerNo == kRobot ? 1 : 0;
  return -1;
}

std::string riledKey(bool doubleInterview, int phase, const std::string& name) {
  if (doubleInterview) return phase % 2 == 1 ? "love" : "brian";
  return characterKeyOf(name);
}

// --- The controller ---------------------------------------------------------------------------

void Interview::onCreate() {
  persistent = true;
  visible = false;
  phase = -1;
  asker = -1;
  questionAsked = -1;
  reactionStep = 0;
  clickAllowed = 1;
  correctInterviewer = -1;
  if (rt::Instance* p = g.player.get()) {
    playerLastX = p->x;
    playerLastY = p->y;
  }
  if (rt::Instance* b = g.bot.get()) {
    botLastX = b->x;
    botLastY = b->y;
  }
  // A box pressed in the evidence grid chooses its item.
  setEvidenceChooser([](int entry, rt::Instance* box) {
    // The chooser captures nothing and finds the controller anew through interviewTakesPresses, so
    // a press after the interview is refused. entry is an inventory index and is checked against
    // the present list.
    if (!interviewTakesPresses()) return false;
    if (entry < 0 || entry >= static_cast<int>(g.itemsList.size())) return false;
    chooseItem(g.itemsList[entry].get(), box);
    show_item_over(entry, box->x, box->y);
    return true;
  });
}

void Interview::takeBlock(InterviewBlock b) {
  dataOk = b.ok;
  if (!b.ok) rt::debugPrint("interview: " + b.fault);
  verrinArray = std::move(b.verrinArray);
  botArray = std::move(b.botArray);
  answersArray = std::move(b.answersArray);
  correctArray = std::move(b.correctArray);
  verrinMap = std::move(b.verrinMap);
  botMap = std::move(b.botMap);
}

// The number of the round as the current asker counts it. With the detective opening the double
// interview, phase 3 is his second turn, so verrinPhase and the result are 2.
int Interview::stage() const {
  if (super != 1) return phase;
  return asker == kRobot ? botPhase : verrinPhase;
}

std::string Interview::questionLine(int i) const {
  const std::vector<std::string>& lines = questionsOf(*this, asker);
  const int n = i + 3 * (stage() - 1);
  return n >= 0 && n < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n)] : "";
}

std::string Interview::answerText(int askerNo, int column) const {
  const auto& map = askerNo == kRobot ? botMap : verrinMap;
  // The row comes from phase, not from stage() as in questionLine, so round 3 of the double
  // interview reads row 2 for either asker.
  const int r = phase - 1;
  if (r < 0 || r >= static_cast<int>(map.size()) || column < 0 || column > kRightStepColumn) return "";
  const std::string& entry = map[static_cast<size_t>(r)][static_cast<size_t>(column)];
  int v = -1;
  double d = 0;
  // The entry is a number written as text that points into answersArray: "5" picks
  // answersArray[5]. Text that is no number, a negative or one past the end gives an empty answer.
  if (rt::parseReal(entry, d) && d >= 0) v = static_cast<int>(d);
  return v >= 0 && v < static_cast<int>(answersArray.size()) ? answersArray[static_cast<size_t>(v)] : "";
}

void Interview::onBeginStep() {
  // A pause shuts the gate at once; its end opens it again ten frames after
  // the menu goes (timer 5, armed by the pause's return).
  const bool paused = g.pauseMode == 1;
  if (paused && !pauseSeen_) {
    clickAllowed = 0;
    // A timer still running from an earlier pause would otherwise open the gate during this one.
    // pauseSeen_ limits this to the first step of a pause.
    alarm[kPressesBack] = -1;
  }
  pauseSeen_ = paused;
}

void Interview::onGlobalRelease() { swallowRelease_ = false; }

void Interview::onStep() {
  if (!rt::mousePressed() || !interviewTakesPresses()) return;
  // A question is on show, so this press judges it. The mark is cleared first; until the answer's
  // timer fires, further presses reach nextPress and do nothing there.
  if (reactionStep == 1) {
    reactionStep = 0;
    check_correct_item();
    return;
  }
  nextPress();
}

void Interview::nextPress() {
  if (wrongAnswer == 1) {
    // Round 1 can be tried again: its banner is shown once more and widgetsIn clears the old
    // choice. In later rounds a wrong answer brings the failed banner, whose end arms
    // kEndInterview.
    if (phase == 1) {
      if (AskerFigure* a = theAskerFigure()) a->pose(asker, true);
      if (Answerer* s = theAnswerer()) s->show(s->idle_array[0]);
      removeAnswerBalloon();
      wrongAnswer = 0;
      showRound();
      play_normal();
    } else if (!rt::instanceExists<FailedBanner>()) {
      removeAnswerBalloon();
      rt::instanceCreate<FailedBanner>(viewCentre(), rt::roomHeight() / 2.0);
      if (Answerer* s = theAnswerer()) {
        s->ending = 1;
        s->moving = s->hiding = 0;
        s->setSpeedDirection(10, 0);
      }
    }
    return;
  }
  if (correctAnswer != 1) return;
  if (phase >= lastRound()) {
    endInterview();
    return;
  }
  if (AskerFigure* a = theAskerFigure()) a->pose(asker, false);
  if (super == 1) {
    if (Answerer* s = theAnswerer()) {
      // Read before nextSuperPhase, which changes both the counts and the asker that stage()
      // depends on.
      const int st = stage();
      s->show(s->idle_array[static_cast<size_t>(std::clamp(st, 0, 3))]);
    }
    correctAnswer = 0;
    nextSuperPhase();
  } else {
    if (Answerer* s = theAnswerer()) s->show(s->idle_array[static_cast<size_t>(std::clamp(phase, 0, 3))]);
    correctAnswer = 0;
    nextPhase();
  }
}

void Interview::onAlarm(int n) {
  switch (n) {
    case kRightAnswerReady: correctAnswer = 1; break;
    case kWrongAnswerReady: wrongAnswer = 1; break;
    case kFiguresEnter: figuresEnter(); break;
    case kWidgetsOrSwap:
      // nextSuperPhase sets changeRoom and uses this timer to start the swap; with changeRoom at 0
      // the same timer brings in the widgets of an ordinary round.
      if (changeRoom == 1)
        startSwap();
      else
        widgetsIn();
      break;
    case kWidgetsDouble: widgetsIn(); break;
    case kPressesBack: clickAllowed = 1; break;
    case kEndInterview: endInterview(); break;
    default: break;
  }
}

// --- Steps of a round ---------------------------------------------------------------------------

void Interview::figuresEnter() {
  auto* a = rt::instanceCreate<AskerFigure>(0, kFigureY);
  a->pose(asker, false);
  a->image_index = 0;
  a->image_speed = 0;
  a->comeIn(kFigureSpeed);
  auto* s = rt::instanceCreate<Answerer>(kAnswererOff, kFigureY);
  load_answerer_sprites(*s, super == 1 ? "love" : intervieweeKey());
  s->show(s->idle_array[0]);
  s->image_speed = 0;
  s->comeIn(kFigureSpeed);
}

void Interview::widgetsIn() {
  // The hover label of the evidence grid waits hidden in a still balloon.
  Baloon* over = makeBalloon(0, 0);
  over->still = 1;
  over->image_speed = 0;
  over->image_index = 0;
  over->visible = false;
  g.overBalloon = over;
  if (AskerFigure* a = theAskerFigure()) a->leave(kFigureQuickSpeed);
  if (Answerer* s = theAnswerer()) s->leave(kFigureQuickSpeed);
  rt::instanceCreate<InterviewBaloon>(kQuestionListX, kQuestionListOffY);
  rt::instanceCreate<Clipboard>(kClipboardX, kClipboardOffY);
  rt::instanceCreate<GoButton>(kButtonsX, kButtonsOffY);
  rt::instanceCreate<ExitInterviewButton>(kButtonsX, kButtonsOffY);
  // Go stays disabled until both are set again, so each round needs a new question and a new item.
  questionAsked = -1;
  chosenItem.reset();
}

void Interview::putQuestion() {
  const std::string text = questionLine(questionAsked);
  Baloon* b = makeBalloon(490, 110);
  makeArrow(450, 118);
  double by = 120, ty = 128, bx = 607, boxY = 57;
  switch (balloonSizeFor(text)) {
    case BalloonSize::Big: by = 125, ty = 133, bx = 625, boxY = 62; break;
    case BalloonSize::Small: by = 110, ty = 118, bx = 580, boxY = 47; break;
    default: break;
  }
  b->y = by;
  if (Arrow* t = tail()) t->y = ty;
  b->show(text, false);
  if (AskerFigure* a = theAskerFigure()) a->pose(asker, true);
  showEvidenceBox(*this, bx, boxY);
  reactionStep = 1;
}

void Interview::answerRight() {
  showAnswer(asker, kRightStepColumn, true);
  if (Answerer* s = theAnswerer()) s->show(s->talk_array[static_cast<size_t>(std::clamp(stage(), 1, 3))]);
  setAlarm(kRightAnswerReady, kAnswerSettleFrames);
}

void Interview::answerWrong() {
  // The column is the number of the question asked, so a wrong answer fits that question; right
  // answers use kRightStepColumn.
  showAnswer(asker, questionAsked, false);
  if (Answerer* s = theAnswerer()) s->show(s->reactArray[kReactAngry]);
  play_defeated();
  setAlarm(kWrongAnswerReady, kAnswerSettleFrames);
}

void Interview::answerWrongAsker() {
  // The right choice was made by the wrong asker: the text is the right one but the suspect looks
  // angry. The timer sets correctAnswer, and as check_correct_item picks this case in the last
  // round, the next press ends the interview.
  showAnswer(asker, kRightStepColumn, true);
  if (Answerer* s = theAnswerer()) s->show(s->reactArray[kReactAngry]);
  play_normal();
  setAlarm(kRightAnswerReady, kAnswerSettleFrames);
}

void Interview::crack() {
  rt::instanceCreate<CrackedBanner>(viewCentre(), rt::roomHeight() / 2.0);
  play_cracks();
  if (CharacterFields* f = characterFields(interviewee())) f->interviewed = 1;
  if (Answerer* s = theAnswerer()) s->show(s->idle_array[static_cast<size_t>(std::clamp(stage(), 0, 3))]);
}

void Interview::crackShown() {
  showAnswer(asker, kRightStepColumn, false);
  play_cracked();
  setAlarm(kRightAnswerReady, 1);
}

void Interview::roundBannerDone() { setAlarm(super == 1 ? kWidgetsDouble : kWidgetsOrSwap, 1); }

void Interview::failedBannerDone() { setAlarm(kEndInterview, 1); }

void Interview::startSwap() {
  changeRoom = 0;
  if (AskerFigure* a = theAskerFigure()) {
    a->changeRoom = 1;
    a->leave(kFigureQuickSpeed);
  }
  if (Answerer* s = theAnswerer()) {
    s->changeRoom = 1;
    s->leave(kFigureQuickSpeed);
  }
}

void Interview::swapSuspects() {
  // Called once the old asker is off screen, after nextSuperPhase has moved phase and asker on.
  // stage() - 1 thus counts the turns finished: in round 3 stage() is 2 and Love comes back with
  // idle_array[1], the picture shown at the end of round 1.
  const bool love = phase % 2 == 1;
  Answerer* s = theAnswerer();
  if (s) load_answerer_sprites(*s, love ? "love" : "brian");
  setInterviewBackground(love ? "love" : "brian");
  if (AskerFigure* a = theAskerFigure()) {
    a->pose(asker, false);
    a->comeIn(kFigureSpeed);
  }
  if (s) {
    s->show(s->idle_array[static_cast<size_t>(std::clamp(stage() - 1, 0, 3))]);
    s->comeIn(kFigureSpeed);
  }
}

// --- The round machine's routines ------------------------------------------------------------------

void loadInterviewRoom(int askerNo) {
  Interview* iv = currentInterview();
  if (!iv) return;
  hideStart();
  // The double interview ignores askerNo and goes by the starter chosen earlier. The asker must be
  // set before correctInterviewerFor reads it below.
  iv->asker = iv->super == 1 ? iv->starter : askerNo;
  g.asker = iv->asker;
  g.askerSet = true;
  iv->setAlarm(kFiguresEnter, 2);
  iv->correctInterviewer = correctInterviewerFor(g.act, intervieweeKey(), iv->asker);
}

void check_correct_item() {
  Interview* iv = currentInterview();
  if (!iv) return;
  destroyBalloons();
  for (ItemBox* b : rt::instances<ItemBox>())
    if (b->allowed == 0) rt::instanceDestroy(b);
  const int r = iv->phase - 1;
  bool right = false;
  // A round without a record counts as wrong. A record holds the detective's question number, the
  // robot's and the item key, as text: question 2 matches "2" but not "02".
  if (r >= 0 && r < static_cast<int>(iv->correctArray.size())) {
    const auto& rec = iv->correctArray[static_cast<size_t>(r)];
    const std::string& question = rec[iv->asker == kRobot ? 1 : 0];
    right = std::to_string(iv->questionAsked) == question && itemKey(iv->chosenItem.get()) == rec[2];
  }
  Answerer* s = theAnswerer();
  if (right) {
    if (s) s->show(s->reactArray[kReactRight]);
    play_correct();
    if (iv->phase >= iv->lastRound()) {
      // The win is recorded here, before the reaction plays, and holds even if the asker was the
      // wrong one.
      if (CharacterFields* f = characterFields(interviewee())) f->interviewed = 1;
      if (s) s->setAlarm(iv->correctInterviewer == 1 ? kAnswerCrack : kAnswerWrongAsker, kReactionFrames);
    } else if (s) {
      s->setAlarm(kAnswerRight, kReactionFrames);
    }
    return;
  }
  std::string name;
  if (CharacterFields* f = characterFields(g.npcInterview.get())) name = f->name;
  ach3Pros(riledKey(iv->super == 1, iv->phase, name));
  if (s) {
    s->show(s->reactArray[kReactWrong]);
    s->setAlarm(kAnswerWrong, kReactionFrames);
  }
  play_wrong();
}

void showAnswer(int askerNo, int column, bool cue) {
  Interview* iv = currentInterview();
  if (!iv) return;
  makeAnswerBalloon(iv->answerText(askerNo, column));
  if (AskerFigure* a = theAskerFigure()) a->pose(askerNo, false);
  if (cue) musicCue(*iv);
}

void showRound() {
  Interview* iv = currentInterview();
  if (!iv) return;
  const std::string s = roundBannerSprite(iv->phase, iv->super == 1);
  auto* b = rt::instanceCreate<RoundBanner>(viewCentre(), 0);
  b->setSprite(rt::sprite(s));
}

void nextPhase() {
  Interview* iv = currentInterview();
  if (!iv) return;
  removeAnswerBalloon();
  iv->correctAnswer = 0;
  rt::flushTextures();
  iv->phase += 1;
  showRound();
}

void nextSuperPhase() {
  Interview* iv = currentInterview();
  if (!iv) return;
  removeAnswerBalloon();
  iv->correctAnswer = 0;
  iv->phase += 1;
  // The count that rises belongs to the asker who has just finished, so it must happen before the
  // asker changes. Opening with the detective, round 1 leaves verrinPhase 2 and botPhase 1; the
  // robot then plays round 2 at stage 1.
  if (iv->asker == kRobot)
    iv->botPhase += 1;
  else
    iv->verrinPhase += 1;
  iv->asker = iv->asker == kRobot ? kDetective : kRobot;
  iv->changeRoom = 1;
  iv->setAlarm(kWidgetsOrSwap, 1);
}

}  // namespace velsor

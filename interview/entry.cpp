/*
 * Carries the game from the exploration rooms into an interview and back. openInterviewFromBanner
 * changes room and makes the controller, which stores what must be put back later;
 * setupInterviewRoom then finds it through g.interview and offers the choice of asker.
 * endInterview restores the pair, arms the suspect's timer and returns to the old room. An
 * ordinary interview has its block loaded with the controller, the double one after the starter is
 * chosen, so the code tests super before it relies on dataOk.
 */
#include "interview/entry.h"

#include "characters/actor_seams.h"
#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "exploration/bot.h"
#include "interview/answer_balloon.h"
#include "interview/answerer.h"
#include "interview/asker_choice.h"
#include "interview/asker_figure.h"
#include "interview/banners.h"
#include "interview/evidence.h"
#include "interview/evidence_grid.h"
#include "interview/go_exit.h"
#include "interview/interview.h"
#include "interview/portraits.h"
#include "interview/question_list.h"
#include "interview/tutorial_sheet.h"
#include "runtime/audio.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

constexpr double kAskerButtonsY = 200;
constexpr double kAskerButtonsDoubleY = 138;
constexpr double kAskerButtonsApart = 120;

std::string nameOf(rt::Instance* i) {
  CharacterFields* f = characterFields(i);
  return f ? f->name : "";
}

// The room the interview began in, as a room of the engine (the hotel
// floors share one room).
std::string roomToReturnTo() {
  std::string room = g.currentRoom;
  // A prefix test: a name such as rm_level3 becomes rm_level. A name the engine does not know, or
  // one that is no game room, falls back to set00.
  if (room.rfind("rm_level", 0) == 0) room = "rm_level";
  if (!rt::Engine::get().findRoom(room) || !isGameRoom(room)) room = "set00";
  return room;
}

void stopTune() {
  if (SoundManager* m = soundManager())
    if (m->_musicPlaying.valid()) rt::audioStop(m->_musicPlaying);
}

// What both kinds of interview do before their controller is made: the
// stinger, the stage cleared of the pair and the cast, the interviewee kept
// across the room change. Returns the controller.
Interview* makeController() {
  play_normal();
  rt::Instance* p = g.player.get();
  rt::Instance* b = g.bot.get();
  // Both flags are read before the pair is hidden further down; endInterview puts them back, so
  // reading them later would leave the pair invisible after the interview.
  const bool playerShown = p && p->visible, botShown = b && b->visible;
  auto* iv = rt::instanceCreate<Interview>(0, 0);
  iv->playerWasVisible = playerShown;
  iv->botWasVisible = botShown;
  g.interview = iv;
  if (p) p->visible = false;
  if (b) b->visible = false;
  if (rt::Instance* s = g.npcClicked.get()) {
    s->persistent = true;
    // A new interview starts unwon: an outcome left from an earlier one must
    // not be read as this one's.
    if (CharacterFields* f = characterFields(s)) f->interviewed = 0;
  }
  for (Npc* n : characters()) n->visible = false;
  g.normalMode = 0;
  // Interview::onCreate has already run with phase at -1 and has saved the pair's positions;
  // rounds count from 1.
  iv->phase = 1;
  iv->wrongAnswer = 0;
  iv->correctAnswer = 0;
  iv->reactionStep = 0;
  iv->questionAsked = -1;
  iv->chosenItem.reset();
  iv->changeRoom = 0;
  iv->super = 0;
  return iv;
}

}  // namespace

// --- Readiness -----------------------------------------------------------------------------

const std::vector<std::string>& questInterviewEvidence(const std::string& key) {
  // Any key but garcia is looked up in quest 2, where just manuel and manuel1 have a list; others
  // get an empty one.
  return interviewEvidence(0, key == "garcia" ? 1 : 2, key);
}

bool readyForInterview(rt::Instance* character, int flag) {
  const std::vector<std::string>* needed = nullptr;
  if (flag == 1) {
    needed = &questInterviewEvidence(nameOf(character));
    // An empty list means there is no such quest interview, so the answer is no, whereas an empty
    // itemsList below counts as ready.
    if (needed->empty()) return false;
  } else if (character && character->is<Npc>()) {
    needed = &static_cast<Npc*>(character)->itemsList;
  } else {
    return true;
  }
  for (const std::string& k : *needed)
    if (search_for_item(k) != 1) return false;
  return true;
}

void showNullInterview() {
  g.conversationMode = 1;
  g.itemsMenuMode = 0;
  Bot* b = theBot();
  if (!b) return;
  showRobotBalloon(b->x, b->y - kBalloonLift, b->nullInterview);
  if (rt::Instance* p = g.player.get()) p->setSprite(rt::sprite("spr_verrinIdle"));
  b->setSprite(rt::sprite("spr_bot_talk"));
}

// --- Into the interview ----------------------------------------------------------------------

void openInterviewFromBanner() {
  g.interviewMode = 1;
  rt::gotoRoom("rm_interview");
  if (nameOf(g.npcClicked.get()) == "brian")
    prepare_super_interview();
  else
    startInterview();
}

void startInterview() {
  rt::Instance* suspect = g.npcClicked.get();
  const std::string key = nameOf(suspect);
  // The kid goes along only for Garcia and only while g.withKid is 1; a persistent instance
  // survives the change of room.
  if (key == "garcia" && g.withKid == 1)
    if (Npc* kid = characterByKey("kid")) kid->persistent = true;
  Interview* iv = makeController();
  g.conversationMode = 0;
  // A block that failed to load is taken too: dataOk is then false and setupInterviewRoom ends the
  // interview.
  iv->takeBlock(loadInterviewBlock(key));
}

void prepare_super_interview() {
  Interview* iv = makeController();
  iv->super = 1;
  iv->starter = 0;
  // Detective and robot count their own rounds here, both from 1, beside the overall phase.
  iv->verrinPhase = 1;
  iv->botPhase = 1;
}

// --- The interview room ------------------------------------------------------------------------

void setInterviewBackground(const std::string& suspect) {
  rt::setBackground(rt::sprite(suspect == "brian" ? "bg_rm_interview_brian" : "bg_rm_interview_act4"),
                    2, 2);
}

void setupInterviewRoom() {
  init_room();
  Interview* iv = currentInterview();
  if (!iv) {
    // Nothing to play here: back to the game.
    g.interviewMode = 0;
    rt::gotoRoom(roomToReturnTo());
    return;
  }
  if (iv->super == 0 && !iv->dataOk) {
    // Nothing to play: out the Exit way, from the room's first frame, so that
    // the suspect's timer runs in the room it comes back to.
    stopTune();
    iv->setAlarm(kEndInterview, 1);
    return;
  }
  // A one-time request for the detective as asker: the buttons are skipped and the flag is cleared
  // so that the next interview offers the choice again.
  if (g.intVerrin == 1) {
    loadInterviewRoom(kDetective);
    g.intVerrin = 0;
    return;
  }
  const double cx = rt::roomWidth() / 2.0;
  auto* verrin = rt::instanceCreate<ButtonVerrin>(cx - kAskerButtonsApart, kAskerButtonsY);
  auto* bot = rt::instanceCreate<ButtonBot>(cx + kAskerButtonsApart, kAskerButtonsY);
  if (iv->super != 1) return;
  // The double interview: who opens it is chosen first.
  setInterviewBackground("love");
  verrin->doubleInterviewForm(kAskerButtonsDoubleY);
  bot->doubleInterviewForm(kAskerButtonsDoubleY);
  rt::instanceCreate<AnswererChoice>(cx, 304);
  rt::instanceCreate<ChoiceBtn>(cx, 296);
  rt::instanceCreate<ReadyBtn>(cx, 352);
}

// --- And back ------------------------------------------------------------------------------------

namespace {

void removeScreenObjects() {
  destroyBalloons();
  removeAnswerBalloon();
  rt::instanceDestroyAll<Answerer>();
  rt::instanceDestroyAll<AskerFigure>();
  rt::instanceDestroyAll<InterviewBaloon>();
  rt::instanceDestroyAll<QuestionInterview>();
  rt::instanceDestroyAll<ItemBox>();
  rt::instanceDestroyAll<ExitInterviewButton>();
  rt::instanceDestroyAll<Clipboard>();
  rt::instanceDestroyAll<ButtonIntUp>();
  rt::instanceDestroyAll<ButtonIntDown>();
  rt::instanceDestroyAll<GoButton>();
  rt::instanceDestroyAll<RoundBanner>();
  rt::instanceDestroyAll<CrackedBanner>();
  rt::instanceDestroyAll<FailedBanner>();
  rt::instanceDestroyAll<InterviewTutorial>();
  rt::instanceDestroyAll<AskerButton>();
  rt::instanceDestroyAll<AnswererChoice>();
  rt::instanceDestroyAll<ChoiceBtn>();
  rt::instanceDestroyAll<ReadyBtn>();
  g.overBalloon.reset();
}

}  // namespace

void endInterview() {
  Interview* iv = currentInterview();
  removeScreenObjects();
  g.interviewMode = 0;
  g.itemsMenuMode = 0;
  // The outcome for the suspect's timer 3 is its interviewed field: 0 from makeController, 1 once
  // the last round is won.
  if (rt::Instance* s = g.npcClicked.get()) s->setAlarm(3, 1);
  if (iv) {
    if (rt::Instance* p = g.player.get()) {
      p->x = iv->playerLastX;
      p->y = iv->playerLastY;
      p->visible = iv->playerWasVisible;
    }
    if (rt::Instance* b = g.bot.get()) {
      b->x = iv->botLastX;
      b->y = iv->botLastY;
      b->visible = iv->botWasVisible;
    }
  }
  rt::gotoRoom(roomToReturnTo());
  freeInterviewPortraits();
  // Destroyed last, after its saved positions have been read. The controller's own onAlarm and
  // nextPress call endInterview, so they must not use its fields once it returns.
  if (iv) rt::instanceDestroy(iv);
  g.interview.reset();
}

void leaveByExit() {
  stopTune();
  endInterview();
}

// Unlike endInterview this changes no room, moves neither the detective nor the robot and does not
// start the suspect's timer.
void removeInterviewScreen() {
  removeScreenObjects();
  rt::instanceDestroyAll<Interview>();
  g.interview.reset();
  freeInterviewPortraits();
}

}  // namespace velsor

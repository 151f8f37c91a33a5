/*
 * Drives an interview through pointer taps and reads it back from the live widgets. InterviewScene
 * prepares the ground: it starts a new game, enters the room, sets up the suspect and the
 * evidence, and makes the banner. From there the calls follow the screen: toAskerChoice(),
 * chooseAsker() or chooseStarterAndReady(), then putQuestion(), verdictAnswer() and moveOn() for a
 * round. Most steps wait for a condition within a frame limit and report a timeout as false or as
 * an empty string.
 */
#include "support/interview_play.h"

#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "interview/answer_balloon.h"
#include "interview/asker_choice.h"
#include "interview/banners.h"
#include "interview/evidence_grid.h"
#include "interview/go_exit.h"
#include "interview/interview_title.h"
#include "interview/question_list.h"
#include "interview/tutorial_sheet.h"
#include "shell/globals.h"
#include "support/lifecycle.h"
#include "support/slots.h"

namespace testsupport {

using velsor::g;

namespace {

// The first visible instance of T, or null; hidden ones are passed over.
template <class T>
T* shown() {
  for (T* i : rt::instances<T>())
    if (i->visible) return i;
  return nullptr;
}

// Go counts as lit only when it exists, has stopped moving and does not have its disabled look.
bool goLit() {
  auto* go = rt::instanceFirst<velsor::GoButton>();
  return go && go->moving == 0 && !go->disabledLook();
}

}  // namespace

bool InterviewPlay::toAskerChoice(int limit) {
  return game_.stepUntil([] {
           return rt::roomName() == "rm_interview" &&
                  (rt::instanceExists<velsor::ButtonVerrin>() || rt::instanceExists<velsor::ReadyBtn>());
         }, limit) >= 0;
}

bool InterviewPlay::chooseAsker(int askerNo) {
  // The cast gives both branches of the conditional one pointer type. Any number other than 1
  // picks the detective.
  rt::Instance* b = askerNo == 1 ? static_cast<rt::Instance*>(rt::instanceFirst<velsor::ButtonBot>())
                                 : rt::instanceFirst<velsor::ButtonVerrin>();
  if (!b) return false;
  tapOn(game_, b);
  return toChoosing();
}

bool InterviewPlay::chooseStarterAndReady(int toggles) {
  // The toggle is looked up afresh for each tap, since tapOn runs two frames in between. With 0
  // toggles the starter stays as it is.
  for (int i = 0; i < toggles; ++i) {
    auto* t = rt::instanceFirst<velsor::ChoiceBtn>();
    if (!t) return false;
    tapOn(game_, t);
  }
  auto* ready = rt::instanceFirst<velsor::ReadyBtn>();
  if (!ready) return false;
  tapOn(game_, ready);
  return toChoosing();
}

bool InterviewPlay::toChoosing(int limit) {
  // All of it must hold in the same frame: exactly three question lines, a clipboard at rest and
  // at least one evidence box. Tapping earlier could miss a widget that is still moving in.
  const int found = game_.stepUntil([] {
    auto* clip = rt::instanceFirst<velsor::Clipboard>();
    return rt::instanceNumber<velsor::QuestionInterview>() == 3 && clip && clip->moving == 0 &&
           rt::instanceExists<velsor::ItemBox>();
  }, limit);
  if (found < 0) return false;
  if (rt::instanceExists<velsor::InterviewTutorial>()) {
    // One frame past kTutorialDeafFrames, so the tap comes after that span.
    game_.step(velsor::kTutorialDeafFrames + 1);
    tapAnywhere();
  }
  // False also when the sheet is still there after the tap.
  return !rt::instanceExists<velsor::InterviewTutorial>();
}

std::vector<std::string> InterviewPlay::questions() const {
  std::vector<std::string> out;
  for (auto* q : rt::instances<velsor::QuestionInterview>()) out.push_back(q->str);
  return out;
}

bool InterviewPlay::tapQuestionLine(const std::string& question) {
  for (auto* q : rt::instances<velsor::QuestionInterview>())
    if (q->str == question) {
      tapOn(game_, q);
      return true;
    }
  return false;
}

// Looks through the boxes on show, then pages down and looks again, for at most 20 pages so that a
// list that never ends cannot hang the test.
bool InterviewPlay::tapEvidence(const std::string& itemKey) {
  for (int page = 0; page < 20; ++page) {
    for (auto* box : rt::instances<velsor::ItemBox>()) {
      // A box may point at no item: with 3 items, an index of -1 or 3 is skipped before it is used
      // on the list.
      if (box->index_obj < 0 || box->index_obj >= static_cast<int>(g.itemsList.size())) continue;
      if (velsor::itemKey(g.itemsList[static_cast<size_t>(box->index_obj)].get()) != itemKey) continue;
      tapOn(game_, box);
      // Returns at once, because the tap has run frames and the list of boxes being walked may be
      // stale.
      return true;
    }
    auto* down = rt::instanceFirst<velsor::ButtonIntDown>();
    // A missing or hidden down button means there is no further page.
    if (!down || !down->visible) return false;
    tapOn(game_, down);
  }
  return false;
}

bool InterviewPlay::tapGo() {
  if (game_.stepUntil(goLit, 30) < 0) return false;
  tapOn(game_, rt::instanceFirst<velsor::GoButton>());
  return true;
}

bool InterviewPlay::tapExit() {
  // Exit takes presses once it has risen.
  if (game_.stepUntil([] {
        auto* e = rt::instanceFirst<velsor::ExitInterviewButton>();
        return e && e->moving == 0;
      }, 60) < 0)
    return false;
  tapOn(game_, rt::instanceFirst<velsor::ExitInterviewButton>());
  return true;
}

bool InterviewPlay::putQuestion(const std::string& question, const std::string& itemKey) {
  // The order matters and the first failure stops the rest, so Go is not tapped unless both the
  // line and the item were found.
  if (!tapQuestionLine(question) || !tapEvidence(itemKey) || !tapGo()) return false;
  return game_.stepUntil([this] { return !questionBalloon().empty(); }, 200) >= 0;
}

// The wait's own result is not checked: on a timeout the balloon has no text to give and the
// caller gets "".
std::string InterviewPlay::verdictAnswer(int limit) {
  tapAnywhere();
  game_.stepUntil([this] { return !answerBalloon().empty(); }, limit);
  return answerBalloon();
}

void InterviewPlay::moveOn() {
  // The answer takes the next press 5 frames after it shows.
  game_.step(6);
  tapAnywhere();
}

std::string InterviewPlay::roundBanner() const {
  auto* b = rt::instanceFirst<velsor::RoundBanner>();
  return b ? rt::spriteName(b->sprite_index) : "";
}

bool InterviewPlay::crackedShown() const { return rt::instanceExists<velsor::CrackedBanner>(); }
bool InterviewPlay::failedShown() const { return rt::instanceExists<velsor::FailedBanner>(); }

// The text counts only once the balloon is still; until then this gives "". That lets
// putQuestion() wait for a non-empty string.
std::string InterviewPlay::questionBalloon() const {
  auto* b = shown<velsor::Baloon>();
  return b && b->still == 1 ? b->str : "";
}

std::string InterviewPlay::answerBalloon() const {
  auto* b = rt::instanceFirst<velsor::BaloonAnswerer>();
  return b && b->still == 1 ? b->str : "";
}

// Measured from the view's corner, so the tap lands at the same spot on screen wherever the view
// has scrolled.
void InterviewPlay::tapAnywhere() {
  const rt::View& v = rt::view();
  game_.engine().tapAt(v.x + 4, v.y + 4);
}

bool InterviewPlay::backInRoom(int limit) {
  return game_.stepUntil([] { return rt::roomName() != "rm_interview" && g.interviewMode == 0; },
                         limit) >= 0;
}

// --- The scene ------------------------------------------------------------------------------

InterviewScene::InterviewScene(GameBoot& game, const SceneSpec& spec) {
  // On an early return `ready` stays false, which is how a test learns that the scene was not set
  // up.
  if (!startExploring(game, "savefile1")) return;
  g.act = spec.act;
  g.tutorial = spec.tutorial;
  g.hasBot = 1;
  if (rt::Instance* b = g.bot.get()) b->visible = true;
  game.enterGameRoom(spec.room);
  g.normalMode = 1;
  // The pair settles where the room put them, the robot beside the detective.
  if (rt::Instance* p = g.player.get())
    if (rt::Instance* b = g.bot.get()) b->x = p->x - g.bot_distance;
  // Waits for both to stand still, at most 120 frames. One that does not exist counts as standing.
  game.stepUntil([] {
    rt::Instance* b = g.bot.get();
    rt::Instance* p = g.player.get();
    return (!b || b->speed == 0) && (!p || p->speed == 0);
  }, 120);
  game.step(2);
  // Takes the character the room already has under this key, and creates one at x only when there
  // is none.
  auto make = [](const std::string& key, double x) {
    velsor::Npc* n = velsor::characterByKey(key);
    if (!n) {
      n = rt::instanceCreate<velsor::Npc>(x, 200);
      n->name = key;
    }
    n->hasInterview = 1;
    return n;
  };
  velsor::Npc* s = make(spec.suspect, 470);
  if (spec.suspect == "brian") make("love", 560);
  s->itemsList = spec.items;
  // The same keys go to the suspect's own list and into the inventory.
  for (const std::string& k : spec.items) velsor::handOverItem(k);
  suspect = s;
  // Saved before the interview flags are set below, so the slot holds the exploring state.
  if (spec.saveSlot > 0 && !saveToSlot(game, spec.saveSlot)) return;
  if (rt::Instance* p = g.player.get()) playerX = p->x, playerY = p->y;
  if (rt::Instance* b = g.bot.get()) botX = b->x, botY = b->y;
  // The last line of the pre-interview talk (code 10).
  g.npcClicked = s;
  g.npcInterview = s;
  g.conversationMode = 1;
  g.normalMode = 0;
  const rt::View& v = rt::view();
  velsor::makeInterviewTitle(v.x + v.w / 2, 0,
                             spec.suspect == "brian" ? velsor::langSprite("spr_interview_super") : "");
  ready = true;
}

}  // namespace testsupport

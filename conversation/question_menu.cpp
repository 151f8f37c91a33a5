/*
 * Turns a row of the conversation's question table into clickable entries and carries the chosen
 * one on to its answer. A page is built by fetchQuestion from the row key and g.lastQuestion, the
 * first column shown; a release on an entry moves the controller's cont to the answer line,
 * records it as heard and lets fetchAnswer show it. The answer line's code then decides whether
 * the menu stays up or the controller's alarm 0 takes the conversation on. Entries are added
 * without removing old ones, so a page has to be destroyed before the next is fetched.
 */
#include "conversation/question_menu.h"

#include <algorithm>

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/uniconv.h"
#include "runtime/text.h"
#include "shell/globals.h"

namespace velsor {

namespace {

constexpr double kMenuDepth = kBalloonDepth - 2;
constexpr rt::Colour kGrey = 0x808080;

// An entry takes the pointer over its drawn text.
bool pointerIn(double x, double y, const std::string& text, double sep) {
  // The measuring calls take no font argument, so the font has to be set first, and to the one
  // onDraw uses, or the hit area would not match the drawn text.
  rt::setFont(rt::font("fnt_balloon_conv"));
  const double w = std::min(rt::textWidth(text), kEntryWidth);
  const double h = std::max(rt::textHeightExt(text, sep, kEntryWidth), sep);
  const double mx = rt::mouseX(), my = rt::mouseY();
  // The 5 taken off y matches the offset in the draw calls. With y 100 and a height of 15 the
  // entry takes 95 up to, but not including, 110.
  return mx >= x && mx < x + w && my >= y - 5 && my < y - 5 + h;
}

bool menuPaused() { return g.pauseMode == 1 || g.curtainPauseMode == 1; }

// Accepts whole numbers from 0 to a million: "12" gives 12, while "-1", "2.5" and empty text fail.
// The range is tested before the cast because converting a double too large for int is undefined.
// On "2.5" out already holds 2, so callers must test the result before using it.
bool parseIndex(const std::string& s, int& out) {
  double v = 0;
  if (s.empty() || !rt::parseReal(s, v) || v < 0 || v > 1e6) return false;
  out = static_cast<int>(v);
  return out == v;
}

void removeArrowsAndExit() {
  rt::instanceDestroyAll<ButtonUp>();
  rt::instanceDestroyAll<ButtonDown>();
  rt::instanceDestroyAll<ConvExit>();
}

// Moves the window by one question, not by a whole page: from 1-3, down gives 2-4.
void turnPage(int delta) {
  UniConv* u = currentUniConv();
  if (!u || menuPaused()) return;
  destroyQuestionMenu();
  g.lastQuestion += delta;
  if (g.lastQuestion < 1) g.lastQuestion = 1;
  // After an answer that kept the menu open, cont points at the answer line, so cont - 1 no longer
  // names the menu's row. The key saved by fetchQuestion still does.
  fetchQuestion(u->menuKey.empty() ? std::to_string(u->cont - 1) : u->menuKey);
}

void chooseQuestion(ButtonQuestion& e) {
  if (e.clickAllowed != 1 || menuPaused()) return;
  // Cleared before anything else, so a further release is ignored until alarm 0 allows the entry
  // again.
  e.clickAllowed = 0;
  UniConv* u = currentUniConv();
  if (!u) return;
  const auto& atq = u->questions.answer_to_question;
  int line = 0;
  if (e.questionID < 0 || e.questionID >= static_cast<int>(atq.size()) || !parseIndex(atq[e.questionID], line)) {
    abortConversation();
    return;
  }
  u->cont = line;
  // What is stored is the answer line's text from the table, not the question's id. fetchQuestion
  // compares the same text, so questions sharing an answer line turn grey together.
  u->questionsGrey.push_back(atq[e.questionID]);
  if (fetchAnswer(e.questionID)) {
    // The menu stays: the entry can be chosen again after its guard.
    e.setAlarm(0, kMenuGuardFrames);
    return;
  }
  // On false fetchAnswer has either aborted or removed the question entries, so e must not be
  // touched from here on. The arrows and the exit are not removed there, hence this call.
  removeArrowsAndExit();
}

void leaveMenu() {
  if (menuPaused()) return;
  // In the tutorial, leaving the robot's first menu leads straight into its next conversation. The
  // partner and the index 2 are set before startUniConv is called.
  if (g.tutorial == 1 && g.convsInds.get("bot") == 1) {
    endConv();
    g.npcClicked = g.bot;
    g.convsInds.set("bot", 2);
    g.conversationMode = 1;
    startUniConv(0, -1);
    return;
  }
  if (g.act == 3 && rt::roomName() == "set01") {
    convLinks().officeExitTaxi();
    g.normalMode = 0;
  }
  endConv();
  armMain(0, 1);
}

}  // namespace

// --- Entries ---------------------------------------------------------------------------------

void ButtonQuestion::onCreate() { depth = kMenuDepth; }

void ButtonQuestion::onAlarm(int n) {
  if (n == 0) clickAllowed = 1;
}

// The separation 15 has to equal the one in onDraw; the exit entry uses 13 in both places for the
// same reason.
bool ButtonQuestion::pointerOver() const { return pointerIn(x, y, str, 15); }

void ButtonQuestion::onGlobalRelease() {
  if (pointerOver()) chooseQuestion(*this);
}

void ButtonQuestion::onDraw() {
  rt::setFont(rt::font("fnt_balloon_conv"));
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
  const rt::Colour c = pointerOver() ? rt::c_white : grey == 1 ? kGrey : rt::c_black;
  rt::drawTextExtColour(x, y - 5, str, 15, kEntryWidth, c, 1);
}

void ConvExit::onCreate() {
  depth = kMenuDepth;
  sprite_index = rt::sprite("spr_conv_exit");
  image_speed = 0;
}

bool ConvExit::pointerOver() const { return pointerIn(x, y, str, 13); }

void ConvExit::onGlobalRelease() {
  if (pointerOver()) leaveMenu();
}

void ConvExit::onDraw() {
  drawSelf();
  rt::setFont(rt::font("fnt_balloon_conv"));
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
  rt::drawTextExtColour(x, y - 5, str, 13, kEntryWidth, pointerOver() ? rt::c_white : rt::c_black, 1);
}

void ButtonUp::onCreate() {
  depth = kMenuDepth;
  sprite_index = rt::sprite("spr_button_up");
  image_speed = 0;
}
void ButtonUp::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }
void ButtonUp::onPress() { turnPage(-1); }

void ButtonDown::onCreate() {
  depth = kMenuDepth;
  sprite_index = rt::sprite("spr_button_down");
  image_speed = 0;
}
void ButtonDown::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }
void ButtonDown::onPress() { turnPage(1); }

// --- Pages -----------------------------------------------------------------------------------

void fetchQuestion(const std::string& key) {
  UniConv* u = currentUniConv();
  Baloon* vb = verrinBalloon();
  if (!u) return;
  const QuestionTable& q = u->questions;
  const int row = q.findRow(key);
  if (row < 0 || !vb) {
    // No menu for this line: nothing could be chosen and nothing left.
    abortConversation();
    return;
  }
  // Saved only once the row is known to exist, for turnPage to rebuild from.
  u->menuKey = key;
  const double ax = vb->x, ay = vb->y;
  const int first = g.lastQuestion;
  // The end is exclusive and column 0 is not shown. With matrixHeight 6 the columns are 1 to 5:
  // first 1 shows 1, 2, 3 and first 3 shows 3, 4, 5.
  const int end = std::min(first + 3, q.matrixHeight);
  for (int j = first; j < end; ++j) {
    const int n = j - first;
    const double ex = ax - kMenuLeft, ey = ay - kMenuTop + kMenuSlot * n;
    const std::string& entry = q.cell(row, j);
    // A skipped column still uses up its slot, since n comes from j, so the entries below it do
    // not move up.
    if (entry == "-2") continue;
    if (entry == "-1") {
      ConvExit* e = rt::instanceCreate<ConvExit>(ex, ey);
      // The exit is numbered as the last column whatever its own position: with matrixHeight 6 it
      // reads "5. " followed by question 4.
      e->str = std::to_string(q.matrixHeight - 1) + ". " + q.question(q.matrixHeight - 2);
      continue;
    }
    int id = 0;
    if (!parseIndex(entry, id) || id >= static_cast<int>(q.npc_questions.size())) continue;
    ButtonQuestion* b = rt::instanceCreate<ButtonQuestion>(ex, ey);
    b->str = std::to_string(j) + ". " + q.question(id);
    b->questionID = id;
    const std::string answer = id < static_cast<int>(q.answer_to_question.size()) ? q.answer_to_question[id] : "";
    const auto& heard = u->questionsGrey;
    b->grey = std::find(heard.begin(), heard.end(), answer) != heard.end() ? 1 : 0;
    b->clickAllowed = 0;
    b->setAlarm(0, kMenuGuardFrames);
  }
  if (first != 1) rt::instanceCreate<ButtonUp>(ax + 200, ay - 100);
  // Shown while a column lies beyond this page: with matrixHeight 6, first 2 gives 6 <= 6 and an
  // arrow, first 3 gives 7 and none.
  if (first + 4 <= q.matrixHeight) rt::instanceCreate<ButtonDown>(ax + 200, ay - 16);
}

bool fetchAnswer(int id) {
  UniConv* u = currentUniConv();
  if (!u) return false;
  rt::Instance* partner = g.npcClicked.get();
  if (!partner || !u->hasLine(u->cont)) {
    abortConversation();
    return false;
  }
  ConvLinks& L = convLinks();
  Baloon* nb = npcBalloon();
  if (!nb) {
    nb = makeBalloon(partner->x, partner->y - kBalloonLift);
    g.npc_baloon = nb;
  }
  const std::string key = keyOf(partner);
  nb->x = partner->x;
  nb->y = partner->y - (g.act == 2 && rt::roomName() == "rm_gafBar" && key == "manuel" ? 26 : kBalloonLift);
  const bool robot = key == "bot";
  nb->show(u->lineAt(u->cont), robot);
  if (Arrow* t = tail()) {
    t->image_index = robot ? 1 : 0;
    t->visible = false;
  }
  if (robot)
    partner->setSprite(rt::sprite("spr_bot_talk"));
  else
    L.talkPose(*partner);
  // Taken once, so the code and the crowd cues refer to the same line.
  const int line = u->cont;
  // An answer line whose code is "3" keeps the menu open: the answer shows
  // over it and the player asks on or leaves.
  const bool menuStays = u->codeAt(line) == "3";
  L.crowdCues(line);
  if (menuStays) return true;
  if (Baloon* vb = verrinBalloon()) vb->hide();
  rt::instanceDestroyAll<ButtonQuestion>();
  // The controller is looked up again instead of reusing u after the calls above.
  if (UniConv* still = currentUniConv()) still->setAlarm(0, 1);
  return false;
}

void questionBalloonReady() {
  UniConv* u = currentUniConv();
  if (!u) return;
  if (u->taxi == 1) {
    convLinks().taxiMenu();
    return;
  }
  fetchQuestion(std::to_string(u->cont - 1));
}

void destroyQuestionMenu() {
  rt::instanceDestroyAll<ButtonQuestion>();
  removeArrowsAndExit();
}

}  // namespace velsor

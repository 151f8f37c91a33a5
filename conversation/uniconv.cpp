// The controller, the start and the end of a conversation, and the reading of
// its record.
#include "conversation/uniconv.h"

#include <cmath>

#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/question_menu.h"
#include "runtime/text.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// How often a conversation file that fails to open is tried again at once.
constexpr int kOpenTries = 3;

// A null instance or one without a valid sprite counts as no match.
bool spriteIs(const rt::Instance* i, const char* name) {
  return i && i->sprite_index.valid() && rt::spriteName(i->sprite_index) == name;
}

void setSpriteNamed(rt::Instance* i, const char* name) {
  if (i) i->setSprite(rt::sprite(name));
}

}  // namespace

// Compares the whole text, so "01" or "1 " is refused. On failure `out` keeps its old value, and
// callers must check the result.
bool parseLineCode(const std::string& text, LineCode& out) {
  static const char* codes[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  for (int c = 0; c < 12; ++c) {
    if (text == codes[c]) {
      out = static_cast<LineCode>(c);
      return true;
    }
  }
  return false;
}

// --- Controller -----------------------------------------------------------------------------

void UniConv::onCreate() {
  visible = false;
  cont = 1;
  // Presses are ignored until alarm 0 sets this to 1.
  allowed = 0;
}

void UniConv::onAlarm(int n) {
  if (n != 0) return;
  allowed = 1;
  g.normalMode = 0;
}

void UniConv::onGlobalPress() {
  if (g.pauseMode == 1 || g.mainMenuMode == 1 || allowed != 1) return;
  ++cont;
  nextUniConv(cont);
}

UniConv* currentUniConv() {
  rt::Instance* u = g.uniConv.get();
  // The type is checked before the cast; an empty or foreign reference gives nullptr, which
  // callers must test for.
  return u && u->is<UniConv>() ? static_cast<UniConv*>(u) : nullptr;
}

UniConv* makeController() {
  if (rt::instanceExists<UniConv>()) {
    // One conversation at a time: the one still running goes with its
    // balloons and its menu.
    destroyQuestionMenu();
    destroyBalloons();
    rt::instanceDestroyAll<UniConv>();
  }
  UniConv* u = rt::instanceCreate<UniConv>(0, 0);
  // currentUniConv() finds the controller through this reference, so it must be set before
  // loadConv or phase 2 runs.
  g.uniConv = u;
  return u;
}

void armMain(int n, int frames) { armMainTimer(n, frames); }

// Ends the conversation and arms main timer 0 for 5 frames. The controller and g.npcClicked are
// gone afterwards, so callers return at once and no longer use pointers to them.
void abortConversation() {
  endConv();
  armMain(0, 5);
}

// --- Reading the record ---------------------------------------------------------------------

ConvSource conversationSource(const std::string& key, int number, int quest, int questNumber, int act,
                              const std::string& room, const std::string& lang) {
  ConvSource s{"", key, number};
  // The order of these tests decides. The alley overrides everything, so any key with number 7
  // becomes "tablet" with number 0, while "marisa" elsewhere keeps her own key and number. A quest
  // outranks the act 2 extras: "love" in act 2 reads the quest file when quest is 1.
  if (key == "marisa" || room == "rm_dlcAlley") {
    s.file = miscFile(lang);
    if (room == "rm_dlcAlley") {
      s.key = "tablet";
      s.number = 0;
    }
  } else if (quest == 1) {
    s.file = questFile(lang, questNumber);
  } else if (act == 2 && (key == "stuart" || key == "love" || key == "vilaLobos")) {
    s.file = act2ExtraFile(lang);
  } else {
    s.file = actConvFile(lang, act);
  }
  return s;
}

void loadConv(const std::string& key, int number, int quest, int questNumber) {
  UniConv* u = currentUniConv();
  if (!u) return;
  const ConvSource src = conversationSource(key, number, quest, questNumber, g.act, rt::roomName(), g.language);
  const std::string path = dataFilePath(src.file);
  std::shared_ptr<const DataLines> f = keptDataLines(path);
  // Starting at 1 counts the read above as the first try, which makes three in all.
  for (int t = 1; t < kOpenTries && !f->ok; ++t) f = keptDataLines(path);
  // Assigns only the ConvRecord base, so what UniConv itself declares keeps its value.
  static_cast<ConvRecord&>(*u) = readConvRecord(*f, src.key, src.number);
  // The partner carries the question data of the record it talks in.
  rt::Instance* partner = g.npcClicked.get();
  if (partner && partner->is<Npc>()) {
    Npc& n = static_cast<Npc&>(*partner);
    n.npc_questions = u->questions.npc_questions;
    n.answer_to_question = u->questions.answer_to_question;
    n.question_to_answer = u->questions.question_to_answer;
    n.matrixWidth = u->questions.matrixWidth;
    n.matrixHeight = u->questions.matrixHeight;
  }
}

// --- Start ------------------------------------------------------------------------------------

void startUniConv(int quest, int questNumber) {
  // Expects g.npcClicked to be set already. It stops the player, switches to conversation mode,
  // settles the poses, makes the controller and loads the record; only a usable record goes on to
  // phase 2.
  ConvLinks& L = convLinks();
  stop_step();
  L.clearButtons();
  g.interactAllowed = 0;
  g.conversationMode = 1;
  g.lastQuestion = 1;

  rt::Instance* det = g.player.get();
  // The sleeping and thinking poses are kept; any other sprite gives way to the idle one.
  if (det && !spriteIs(det, "spr_verrinSleeping") && !spriteIs(det, "spr_verrinThinking"))
    setSpriteNamed(det, "spr_verrinIdle");
  rt::Instance* bot = g.bot.get();
  if (bot && !spriteIs(bot, "spr_bot_wc")) setSpriteNamed(bot, "spr_bot_idle");

  rt::Instance* partner = g.npcClicked.get();
  const std::string key = keyOf(partner);
  if (partner && key == "brian" && rt::roomName() == "rm_brianRoom" && g.convsInds.get("brian") < 2)
    L.lampPose(*partner);

  // Quests and ordinary conversations count their progress separately, each by character key.
  const int number = quest == 1 ? g.questsInds.get(key) : g.convsInds.get(key);
  UniConv* u = makeController();
  u->cont = 1;
  u->taxi = 0;
  u->phone = 0;
  u->quest = quest == 1 ? 1 : 0;
  // Conversation mode is already on here, so a failure must go through abortConversation rather
  // than simply return.
  if (!partner || key.empty()) {
    abortConversation();
    return;
  }
  loadConv(key, number, u->quest, questNumber);
  if (!u->usable()) {
    abortConversation();
    return;
  }
  // The robot makes room only when it is present, is not the partner itself and the act is not 3.
  // On that branch phase 2 is not started from here.
  if (key == "bot")
    startUniConv_phase2();
  else if (g.act != 3 && g.hasBot == 1)
    L.stepAside();
  else
    startUniConv_phase2();
}

void startUniConv_phase2() {
  UniConv* u = currentUniConv();
  if (!u) return;
  ConvLinks& L = convLinks();
  rt::Instance* partner = g.npcClicked.get();
  rt::Instance* det = g.player.get();
  rt::Instance* bot = g.bot.get();
  if (!partner || !u->hasLine(1)) {
    abortConversation();
    return;
  }
  const std::string key = keyOf(partner);

  // Facing.
  const double detX = det ? det->x : partner->x;
  const bool partnerLeft = partner->x < detX;
  const bool lovePresent = findByKey("love") || findByKey("love1");
  // These partners keep the direction they have, as does every partner while "love" or "love1" is
  // present and loveCalled is not 1.
  const bool stays = key == "agente1" || key == "toze" || key == "toze1" || key == "tony" || key == "taxi" ||
                     (lovePresent && g.loveCalled != 1);
  if (!stays) {
    // Only the sign changes, so the partner's size survives. With the partner at 100 and the
    // detective at 300, a scale of -1.5 becomes 1.5 and the detective gets -2.
    const double size = std::fabs(partner->image_xscale);
    partner->image_xscale = partnerLeft ? size : -size;
  }
  // The inequality keeps the fixed scale of 2 from overwriting the partner's own when both are the
  // same instance.
  if (det && det != partner) det->image_xscale = partnerLeft ? -2 : 2;
  if (bot && bot != partner) bot->image_xscale = partnerLeft ? -2 : 2;

  // Two balloons and the tail.
  destroyBalloons();
  Arrow* t = makeArrow(partner->x, partner->y - kBalloonLift);
  Baloon* nb = makeBalloon(partner->x, partner->y - kBalloonLift);
  nb->image_index = key == "bot" ? 1 : 0;
  g.npc_baloon = nb;
  Baloon* vb = det ? makeBalloon(det->x, det->y - kBalloonLift) : makeBalloon(partner->x, partner->y - kBalloonLift);
  g.verrin_baloon = vb;

  const std::string& first = u->lineAt(u->cont);
  // Entry 0 tells who speaks first: "0" the detective, "1" the robot, anything else the partner.
  const std::string& opener = u->convArray[0];
  if (opener == "0") {
    vb->show(first, false);
    if (det) setSpriteNamed(det, L.detectivePhoning() ? "spr_verrinPhone_talk" : "spr_verrinConv");
  } else if (opener == "1") {
    // The robot speaks through the partner's balloon, moved over to it; with no robot the balloon
    // stays above the partner.
    if (bot) nb->x = bot->x;
    nb->show(first, true);
    t->image_index = 1;
    if (bot) setSpriteNamed(bot, "spr_bot_talk");
  } else {
    nb->show(first, key == "bot");
    fitBalloon(*nb, t, partner->x);
    t->image_index = 0;
    L.talkPose(*partner);
  }
  L.crowdCues(u->cont);
  // The controller is looked up again in case the cues ended the conversation. Two frames later
  // the alarm lets presses through.
  if (UniConv* still = currentUniConv()) still->setAlarm(0, 2);
}

// --- End --------------------------------------------------------------------------------------

void endConv() {
  destroyQuestionMenu();
  destroyBalloons();
  rt::instanceDestroyAll<UniConv>();
  convLinks().clearClicked();
  g.npcClicked.reset();
}

// --- Animation cues ---------------------------------------------------------------------------

bool animationCueNext(const std::string& name, int& next) {
  static const struct {
    const char* name;
    int next;
  } cues[] = {{"anim_bot_box", 1},       {"anim_bot_open", 1},       {"anim_analepse", 1},
              {"anim_noLamp", 2},        {"anim_verrin_noPhone", 0}, {"anim_garcia_phone_off", 2},
              {"anim_quest01_start", 1}, {"anim_quest02_start", 0},  {"anim_quest03_start", 1},
              {"anim_quest01_end", 1},   {"firstFlash", 1},          {"secondFlash", 8},
              {"anim_toze_rising", 2},   {"verrinExits", 1},         {"anim_verrin_turns", 1},
              {"anim_verrin_waking", 1}, {"anim_verrin_rising", 3}};
  for (const auto& c : cues) {
    if (name == c.name) {
      next = c.next;
      return true;
    }
  }
  return false;
}

void playCueAtOnce(int line) {
  UniConv* u = currentUniConv();
  if (!u) return;
  const std::string index = std::to_string(line);
  for (const CuePair& c : u->animationList) {
    int next = 0;
    // A pair with the right line but an unknown name is passed over, so a later pair for that line
    // can still play.
    if (c.index == index && animationCueNext(c.value, next)) {
      g.nextLineAnim = next;
      nextUniConv(u->cont + 1);
      // Leaves at once, as the list being walked belongs to the controller and the call above may
      // have changed it.
      return;
    }
  }
  // No known cue for this line: the animation flag is cleared and the conversation ends.
  g.onAnim = 0;
  abortConversation();
}

}  // namespace velsor

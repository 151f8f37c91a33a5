// Look and refusal messages, jokes and hints.
#include "conversation/messages.h"

#include <algorithm>

#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/cues.h"
#include "conversation/interact.h"
#include "conversation/world_scene.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/main_obj.h"

namespace velsor {

namespace {

const std::string& lookOf(rt::Instance* t) {
  static const std::string none;
  if (!t) return none;
  if (t->is<Interact>()) return static_cast<Interact*>(t)->look_string;
  if (CharacterFields* f = characterFields(t)) return f->look_string;
  return none;
}

const std::string& badOf(rt::Instance* t) {
  static const std::string none;
  if (!t) return none;
  if (t->is<Interact>()) return static_cast<Interact*>(t)->bad_string;
  if (CharacterFields* f = characterFields(t)) return f->bad_string;
  return none;
}

// The detective says the message himself.
void detectiveTalks() {
  Verrin* v = detective();
  if (!v) return;
  if (rt::spriteName(v->sprite_index) == "spr_verrinThinking") return;
  v->setSprite(rt::sprite(g.hasHat == 1 ? "spr_verrinConv" : "spr_verrinConv_hatless"));
}

// The robot says it; the detective rests.
void robotTalks() {
  if (Verrin* v = detective()) v->setSprite(rt::sprite("spr_verrinIdle"));
  if (Bot* b = theBot()) b->setSprite(rt::sprite("spr_bot_talk"));
}

// The common steps: conversation mode, a balloon over the robot (which
// rides at the detective's x while hidden) with a new tail.
Baloon* showMessage(const std::string& text, bool robotStyle) {
  g.conversationMode = 1;
  double x = 0, y = 0;
  if (Bot* b = theBot()) {
    x = b->x;
    y = b->y;
  } else if (rt::Instance* p = g.player.get()) {
    x = p->x;
    y = p->y;
  }
  Arrow* tail = makeArrow(x, y - kBalloonLift);
  tail->image_index = robotStyle ? 1 : 0;
  Baloon* b = makeBalloon(x, y - kBalloonLift);
  b->show(text, robotStyle);
  return b;
}

// Whether the robot can say a message: it has joined and is seen. A hidden
// robot rides at the detective's x, so he says it himself.
bool robotCanSpeak() {
  Bot* b = theBot();
  return g.hasBot != 0 && (!b || b->visible);
}

}  // namespace

std::string balloonPopInSprite(const std::string& text, bool robotStyle) {
  return popInSprite(balloonSizeFor(text), robotStyle);
}

LookText lookTextFor(bool targetIsObject, const std::string& key, bool botWith, int act) {
  if (!botWith) {
    if (targetIsObject && key == "roomDoor") return LookText::Look;
    return LookText::Bad;
  }
  if (!targetIsObject && act == 4 && key == "brian") return LookText::Bad;
  return LookText::Look;
}

void show_look_message(rt::Instance* target) {
  const bool robot = robotCanSpeak();
  if (robot)
    robotTalks();
  else
    detectiveTalks();
  showMessage(lookOf(target), robot);
}

void show_bad_message(rt::Instance* target) {
  armMainTimer(kEnterLookMessage, 10);
  if (rt::Instance* p = g.player.get()) p->speed = 0;
  Bot* bot = theBot();
  const bool detectiveSays = !robotCanSpeak() || (bot && bot->stay == 1);
  if (detectiveSays)
    detectiveTalks();
  else
    robotTalks();
  Baloon* b = showMessage(badOf(target), !detectiveSays);
  if (detectiveSays) {
    if (rt::Instance* p = g.player.get()) {
      b->x = p->x;
      if (rt::Instance* t = g.arrow.get()) t->x = p->x;
    }
  }
}

std::string noJokeLine() {
  return tr("Beep... My joke chip is empty, boss.", "Bip... O meu chip de piadas está vazio, chefe.");
}

void show_joke() {
  armMainTimer(kEnterLookMessage, 1);
  const int count = std::min<int>(g.jokesMax, static_cast<int>(g.botJokes.size()));
  robotTalks();
  if (count <= 0) {
    // No joke was loaded: the robot says so, and nobody laughs.
    showMessage(noJokeLine(), true);
    return;
  }
  const int i = rt::irandom(count - 1);
  showMessage(g.botJokes[i], true);
  crowd_laugh(1);
}

int getHelpIndex() {
  int h = -1;
  switch (g.act) {
    case 2:
      h = g.garciaSpoken == 1 ? 1 : 0;
      if (g.garciaHotelRoom) h = 2;
      if (g.manuelInterviewed) h = 3;
      if (g.convsInds.get("brian") >= 3) h = 4;
      if (g.loveReady) h = 5;
      if (g.loveInterviewed1) h = 6;
      if (g.vilaLobosSpoken1) h = 7;
      if (g.serafimSpoken2) h = 8;
      if (g.garciaSpoken1) h = 9;
      if (g.loveInterviewed2) h = 10;
      if (g.serafimJailed) h = 11;
      if (g.manuelJailed) h = 12;
      if (g.vilaLobosInterviewed) h = 13;
      break;
    case 4:
      h = 13;
      if (g.loveReady) h = 14;
      if (g.garciaReady) h = 15;
      if (g.brianReady) h = 16;
      if (g.brianHotel) h = 17;
      if (g.brianJailed) h = 18;
      break;
    case 5:
      h = 19;
      break;
    default:
      break;
  }
  // Acts 3 and 6 offer the help button but have no hint of their own: the
  // robot then has nothing to add.
  return h < 0 ? kHelpNothingToAdd : h;
}

std::string getHelp() {
  const int i = getHelpIndex();
  if (Bot* b = theBot()) return b->helpArray[i];
  return helpLinesFor(g.language)[i];
}

void show_help() {
  armMainTimer(kEnterLookMessage, 10);
  const std::string text = getHelp();
  Verrin* v = detective();
  if (v && v->shining == 1) v->endShine();
  robotTalks();
  showMessage(text, true);
}

}  // namespace velsor

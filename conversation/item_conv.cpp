/*
 * Runs the opening of an object talk and the whole of a one-phrase talk. An object talk gets a
 * controller, which loadItemConv fills from the kept data file; the first line is shown here, and
 * the controller's timer 0 is armed to take over. The phrase talk makes no controller: it draws
 * from a list in the shared game state and shows one balloon. Both stop the detective's walk and
 * switch conversationMode on first.
 */
#include "conversation/item_conv.h"

#include <algorithm>

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/uniconv.h"
#include "runtime/text.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

bool spriteIs(const rt::Instance* i, const char* name) { return i && i->showsSprite(name); }

void setSpriteNamed(rt::Instance* i, const char* name) {
  if (i) i->setSpriteByName(name);
}

// An object conversation that cannot run ends as if its last line said so
// without advancing: the object's hook still puts its look back.
void endBrokenItemConv() {
  // Fetched before endConv so that the hook can still be armed afterwards: main timer 0 gets 5,
  // the object's timer 1 gets 7 and so comes later.
  rt::Instance* o = g.objClicked.get();
  endConv();
  armMain(0, 5);
  if (o) o->setAlarm(1, 7);
  g.objClicked.reset();
}

}  // namespace

int randomStartMax(const std::string& key) {
  if (key == "tvNormal" || key == "shower") return 5;
  if (key == "door_hotel_corr") return 7;
  return 3;
}

void loadItemConv(int act, const std::string& key, int allActs) {
  UniConv* u = currentUniConv();
  if (!u) return;
  const std::string block = allActs == 1 ? "<all>" : "<act" + std::to_string(act) + ">";
  const std::shared_ptr<const DataLines> f = keptDataLines(dataFilePath(itemConvFile(g.language, allActs == 1)));
  // The cast assigns the record part alone, so whatever UniConv adds to ConvRecord keeps its
  // value.
  static_cast<ConvRecord&>(*u) = readItemConvRecord(*f, block, key);
}

void startItemConv(const std::string& key, int randomStart, int allActs) {
  ConvLinks& L = convLinks();
  stop_step();
  g.interactAllowed = 0;
  g.conversationMode = 1;

  rt::Instance* det = g.player.get();
  rt::Instance* bot = g.bot.get();
  rt::Instance* obj = g.objClicked.get();
  setSpriteNamed(bot, g.act == 4 && rt::roomName() == "rm_gafWC" && g.garciaReady == 0 ? "spr_bot_wc"
                                                                                         : "spr_bot_idle");
  if (det && !spriteIs(det, "spr_verrinThinking"))
    setSpriteNamed(det, g.act == 1 && g.hasHat == 0 ? "spr_verrinIdle_hatless" : "spr_verrinIdle");
  // The two turn towards each other: with the detective at 100 and the robot at 160 the scales
  // become 2 and -2. An object can forbid it through objectTurns; with no object selected they
  // turn anyway.
  if (det && bot && bot->visible && (!obj || L.objectTurns(*obj))) {
    const bool detLeft = det->x < bot->x;
    det->image_xscale = detLeft ? 2 : -2;
    bot->image_xscale = detLeft ? -2 : 2;
  }

  // The controller must exist before loadItemConv, which fills the current one and silently does
  // nothing without it.
  UniConv* u = makeController();
  u->taxi = 0;
  u->phone = 0;
  u->cont = 1;
  u->quest = 0;
  loadItemConv(g.act, key, allActs);
  u->crowdList.clear();
  if (!u->usable()) {
    endBrokenItemConv();
    return;
  }
  if (randomStart == 1) {
    const int line = randomStartLine(L.randomInt(randomStartMax(key)));
    u->cont = u->hasLine(line) ? line : 1;
  }

  destroyBalloons();
  // A missing robot borrows the detective's place, and a missing detective counts as 0, 0, so the
  // balloons get a position in every case.
  const double dx = det ? det->x : 0, dy = det ? det->y : 0;
  const double bx = bot ? bot->x : dx, by = bot ? bot->y : dy;
  Baloon* nb = makeBalloon(bx, by - kBalloonLift);
  g.npc_baloon = nb;
  Baloon* vb = makeBalloon(dx, dy - kBalloonLift);
  g.verrin_baloon = vb;
  Arrow* t = makeArrow(bx, by - kBalloonLift);

  const std::string& first = u->lineAt(u->cont);
  if (u->convArray[0] == "0") {
    vb->show(first, false);
    if (det && !spriteIs(det, "spr_verrinThinking")) {
      if (g.hasHat == 1)
        setSpriteNamed(det, L.detectivePhoning() ? "spr_verrinPhone_talk" : "spr_verrinConv");
      else
        setSpriteNamed(det, "spr_verrinConv_hatless");
    }
  } else {
    const bool robot = g.hasBot == 1;
    nb->show(first, robot);
    t->image_index = robot ? 1 : 0;
    if (robot) setSpriteNamed(bot, "spr_bot_talk");
  }
  u->setAlarm(0, 2);
}

// --- Minor characters -------------------------------------------------------------------

const std::vector<std::string>& phraseKeys() {
  static const std::vector<std::string> keys{"tony", "bob",   "estrela", "toze",   "antonio", "kid",  "goofey",
                                             "tavin", "orlo", "breck",   "sevrik", "pell",    "tamsk"};
  return keys;
}

// Gives the live list inside the shared state, not a copy. Every key of phraseKeys has a branch
// here; a new character needs both.
std::vector<std::string>* phraseList(const std::string& key) {
  if (key == "tony") return &g.tonyPhrases;
  if (key == "bob") return &g.bobPhrases;
  if (key == "estrela") return &g.estrelaPhrases;
  if (key == "toze") return &g.tozePhrases;
  if (key == "antonio") return &g.antonioPhrases;
  if (key == "kid") return &g.kidPhrases;
  if (key == "goofey") return &g.goofeyPhrases;
  if (key == "tavin") return &g.tavinPhrases;
  if (key == "orlo") return &g.orloPhrases;
  if (key == "breck") return &g.breckPhrases;
  if (key == "sevrik") return &g.sevrikPhrases;
  if (key == "pell") return &g.pellPhrases;
  if (key == "tamsk") return &g.tamskPhrases;
  return nullptr;
}

std::string getMiscPhrase(const std::string& key) {
  const std::vector<std::string>* list = phraseList(key);
  // A phrase is one of the first four; a shorter list draws from what it has.
  const int count = list ? std::min<int>(4, static_cast<int>(list->size())) : 0;
  if (count == 0) return "";
  ConvLinks& L = convLinks();
  // A repeat is redrawn once and the second draw stands. The memory is one index for all
  // characters, and a redraw leaves it alone: with 2 remembered, draws of 2 and then 0 say phrase
  // 0 and still remember 2.
  int i = L.randomInt(count - 1);
  if (i == g.lastMiscPhrase)
    i = L.randomInt(count - 1);
  else
    g.lastMiscPhrase = i;
  return (*list)[std::clamp(i, 0, count - 1)];
}

void startMiscConv(const std::string& key) {
  stop_step();
  g.conversationMode = 1;
  armMain(1, 10);
  rt::Instance* partner = g.npcClicked.get();
  rt::Instance* det = g.player.get();
  rt::Instance* at = partner ? partner : det;
  const double x = at ? at->x : 0, y = (at ? at->y : 0) - kBalloonLift;
  Baloon* b = makeBalloon(x, y);
  Arrow* t = makeArrow(x, y);
  t->image_index = 0;
  b->show(getMiscPhrase(key), false);
  if (partner) convLinks().talkPose(*partner);
  setSpriteNamed(det, "spr_verrinIdle");
  setSpriteNamed(g.bot.get(), "spr_bot_idle");
}

}  // namespace velsor

// The selectors on the live game: read the state, store the number, carry
// out the effects and start the conversation.
#include <initializer_list>

#include "characters/inventory.h"
#include "characters/manuel.h"
#include "characters/npc.h"
#include "characters/poses.h"
#include "characters/selectors.h"
#include "conversation/item_conv.h"
#include "conversation/uniconv.h"
#include "conversation/world_scene.h"
#include "conversation/world_seams.h"
#include "exploration/verrin.h"
#include "runtime/files.h"
#include "shell/globals.h"

namespace velsor {

namespace {

// Tries the keys in the order given, so that order is a priority: with {"manuel1", "manuel"},
// "manuel" is looked up only when "manuel1" is absent. Returns null when none is present, which
// callers must handle. The cast is unchecked, so pass only keys whose instances are Npcs.
Npc* character(std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (rt::Instance* i = findCharacter(k)) return static_cast<Npc*>(i);
  return nullptr;
}

// The number is stored before the start, because startUniConv is not passed it: the call carries
// just 0 here (1 in quest()) and -1 in place of a quest number.
void story(const char* key, const Pick& p) {
  g.convsInds.set(key, p.number);
  startUniConv(0, -1);
}

// Both the number and `questInterview` are in place before the conversation starts. A pick of {4,
// false, 2} stores 4, sets g.questInterview to 2 and then starts with q.
void quest(const char* key, const Pick& p, int q) {
  g.questsInds.set(key, p.number);
  if (p.questInterview != 0) g.questInterview = p.questInterview;
  startUniConv(1, q);
}

// Tony's stand: the detective steps out and is seen again.
void endShine() {
  Verrin* v = detective();
  if (v && v->shining == 1) v->endShine();
}

}  // namespace

// Act, room and the two flags are copied now, but `held` searches the inventory each time it is
// called, so it follows items gained after the context was built.
StoryContext currentStoryContext() {
  StoryContext c;
  c.act = g.act;
  c.room = rt::roomName();
  c.held = [](const std::string& k) { return search_for_item(k) == 1; };
  c.mariaInRoom = findCharacter("maria") != nullptr;
  c.tozeAllVHS = tozeAllVHS();
  return c;
}

void garcia_startUniConv() {
  story("garcia", pickGarcia(currentStoryContext(), g.convsInds.get("garcia")));
}

void garcia_startQuestConv(int q) {
  quest("garcia", pickGarciaQuest(currentStoryContext(), q, g.questsInds.get("garcia")), q);
}

// `interviewed` travels through a local so that the pick can run, and its flags be written, even
// when Garcia is absent. It is written back before the conversation starts.
void garcia_afterInterview(int cracked) {
  Npc* gc = character({"garcia"});
  int interviewed = gc ? gc->interviewed : 0;
  Pick p = pickGarciaAfterInterview(cracked == 1, interviewed);
  if (gc) gc->interviewed = interviewed;
  g.npcClicked = gc;
  // The tutorial reset below has to follow this call: story() writes p.number to the same "garcia"
  // entry and would overwrite the 2.
  story("garcia", p);
  // A lost tutorial interview: the next talk is the plain one again.
  if (g.tutorial == 1) g.convsInds.set("garcia", 2);
}

void garcia_afterInterviewQuest(int cracked) {
  Npc* gc = character({"garcia"});
  int interviewed = gc ? gc->interviewed : 0;
  Pick p = pickGarciaAfterInterviewQuest(cracked == 1, interviewed);
  if (gc) gc->interviewed = interviewed;
  g.npcClicked = gc;
  quest("garcia", p, 1);
}

void manuel_startUniConv() {
  Pick p = pickManuel(currentStoryContext(), g.convsInds.get("manuel"));
  // The pick is already made here, so handing over the handcuffs cannot change the number stored
  // below.
  if (p.handOverHandcuffs) {
    handOverItem("handcuffs");
    switchStandUpOn();
  }
  story("manuel", p);
}

void manuel_startQuestConv() {
  quest("manuel", pickManuelQuest(currentStoryContext(), g.questsInds.get("manuel")), 2);
}

void manuel_afterInterview(int cracked) {
  // He may be present under either key. Renaming him afterwards makes later matches on `name` find
  // "manuel", the key his numbers are stored under.
  Npc* m = character({"manuel1", "manuel"});
  int interviewed = m ? m->interviewed : 0;
  Pick p = pickManuelAfterInterview(cracked == 1, interviewed);
  if (m) {
    m->interviewed = interviewed;
    m->name = "manuel";
  }
  g.npcClicked = m;
  story("manuel", p);
}

void manuel_afterInterviewQuest(int cracked) {
  Npc* m = character({"manuel1", "manuel"});
  int interviewed = m ? m->interviewed : 0;
  Pick p = pickManuelAfterInterviewQuest(cracked == 1, interviewed);
  if (m) {
    m->interviewed = interviewed;
    m->name = "manuel";
  }
  g.npcClicked = m;
  quest("manuel", p, 2);
}

void serafim_startUniConv() {
  story("serafim", pickSerafim(currentStoryContext(), g.convsInds.get("serafim")));
}

// No rules apply here: the stored number is read and written back unchanged, and the other Pick
// fields keep their defaults, so a stored 4 starts with 4 and no side effects.
void serafim_startQuestConv(int q) { quest("serafim", Pick{g.questsInds.get("serafim")}, q); }

void brian_startUniConv() {
  story("brian", pickBrian(currentStoryContext(), g.convsInds.get("brian")));
}

void brian_startQuestConv() { quest("brian", Pick{g.questsInds.get("brian")}, 1); }

void filomena_startUniConv() {
  story("filomena", pickFilomena(currentStoryContext(), g.convsInds.get("filomena"),
                                 g.convsInds.get("garcia")));
}

void stuart_startUniConv() {
  story("stuart", pickStuart(currentStoryContext(), g.convsInds.get("stuart")));
}

void stuart_startQuestConv() {
  quest("stuart", pickStuartQuest(currentStoryContext(), g.questsInds.get("stuart")), 2);
}

void antonio_startQuestConv() {
  quest("antonio", pickAntonioQuest(currentStoryContext(), g.questsInds.get("antonio")), 2);
}

void tony_startQuestConv() { quest("tony", Pick{g.questsInds.get("tony")}, 2); }

void estrela_startQuestConv() { quest("estrela", Pick{g.questsInds.get("estrela")}, 1); }

void toze_startQuestConv() {
  if (Npc* t = character({"toze1", "toze"})) t->name = "toze";
  Pick p = pickTozeQuest(currentStoryContext(), g.questsInds.get("toze"));
  // `objClicked` changes only if an instance named "tv" exists, and it is set before quest()
  // starts the conversation.
  if (p.tvIsSpeaker)
    if (rt::Instance* tv = rt::instanceNamed("tv")) g.objClicked = tv;
  quest("toze", p, 3);
}

void antonio_startUniConv() { startMiscConv("antonio"); }
void estrela_startUniConv() { startMiscConv("estrela"); }
void toze_startUniConv() { startMiscConv("toze"); }
void tony_startUniConv() {
  // The stand has to end before the phrase starts; endShine() does nothing if there is no
  // detective or he is not shining.
  endShine();
  startMiscConv("tony");
}

}  // namespace velsor

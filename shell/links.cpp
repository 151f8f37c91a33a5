// The life cycle's calls into the other parts of the game. Until those parts
// are in this branch, each call does the least the shell relies on.
#include "shell/links.h"


#include "runtime/files.h"
#include "runtime/system.h"
#include "characters/actor_seams.h"
#include "conversation/cues.h"
#include "conversation/item_conv.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/npc.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/verrin.h"
#include "saving/level.h"
#include "saving/save_file.h"
#include "saving/slot_screen.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/menu_buttons.h"
#include "shell/newgame.h"
#include "shell/seams.h"
#include "shell/settings.h"
#include "standup/standup_entry.h"

namespace velsor::links {

namespace {

void note(const std::string& what) { rt::debugPrint("story: " + what); }

}  // namespace

rt::Instance* createDetective(double x, double y) { return rt::instanceCreate<Verrin>(x, y); }
rt::Instance* createRobot(double x, double y) { return rt::instanceCreate<Bot>(x, y); }
void stopDetective() {
  if (rt::Instance* p = g.player.get()) p->speed = 0;
}
void clearRobotStoryFields() {
  if (auto* b = dynamic_cast<Bot*>(g.bot.get())) {
    b->stay = 0;
    b->storyMoving = 0;
  }
  if (CharacterFields* f = characterFields(g.bot.get())) f->hasInterview = 0;
}
void resumeRobotBoxAnimation() {
  if (rt::Instance* b = g.bot.get()) {
    b->image_index = 19;
    b->image_speed = 0.2644;
  }
}

void endConversation() { endConv(); }
void loadMiscConvs() { ::velsor::loadMiscConvs(); }
void loadBotPhrases() { ::velsor::loadBotPhrases(); }
void startRobotConversation() {
  g.npcClicked = g.bot;
  startUniConv(0, -1);
}
void startRobotQuestConversation(int quest) {
  g.npcClicked = g.bot;
  startUniConv(1, quest);
}
void startItemConversation(const std::string& key) { startItemConv(key, 0, 0); }
void allowConversation() {
  if (UniConv* u = currentUniConv()) u->allowed = 1;
}
void presentNextLine() {
  // The line after the current one, which stays current until then.
  if (UniConv* u = currentUniConv()) nextUniConv(u->cont + 1);
}
void crowdApplaud() { crowd_applaud(); }
void inventoryRemove(const std::string& key) { inventory_remove(key); }

void walkToGarcia() {
  if (Garcia* garcia = rt::instanceFirst<Garcia>()) {
    garcia->toInterview = 0;
    g.npcClicked = garcia;
  }
}
void mariaEntersBedroom() {
  note("maria enters");
  if (RoomDoor* door = rt::instanceFirst<RoomDoor>()) door->setAlarm(4, 1);
}

void interviewPressesBackIn(int frames) {
  if (rt::Instance* i = g.interview.get()) i->setAlarm(5, frames);
}

bool saveGame() { return ::velsor::saveGame(); }

void openSlotScreen(bool newGame, bool again) { ::velsor::openSlotScreen(newGame, again); }
void removeSlotScreen() { ::velsor::removeSlotScreen(); }

void createStandUpInit(double x, double y) { createStandUpEntry(x, y); }
void standUpEscape() { standupEscape(); }
}  // namespace velsor::links

namespace velsor {

// The robot's conversations that open acts 5 and 6 (the robot is the partner).
void startBotConversation() { links::startRobotConversation(); }
void startBotQuestConversation(int quest) { links::startRobotQuestConversation(quest); }

// The curtains opened on a loaded game with a balloon up: the conversation
// takes taps again and the detective no longer turns right.
void resumeConversationAfterCurtains() {
  if (auto* v = dynamic_cast<Verrin*>(g.player.get())) v->turnRight = 0;
  links::allowConversation();
}

}  // namespace velsor

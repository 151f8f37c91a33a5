/*
 * Starts a new game, clears away a running one, and asks before a used slot is overwritten.
 * newGame() resets the story first, then makes the two actors, sets the mode flags and the
 * curtains, and loads the level last. Yes in the question runs newGame(); No goes back to the slot
 * screen. The pieces of the question are created at 0,0 and get their places from placeMakeSure().
 */
#include "shell/newgame.h"

#include "interview/entry.h"
#include "saving/level.h"
#include "shell/achievements.h"
#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/links.h"
#include "shell/lookup.h"

namespace velsor {

namespace {
// The conversation indices a new game and the end of an act put back to 1
// ("marisa" and "zibbet" keep theirs).
constexpr const char* kActConvKeys[] = {"garcia", "bot",     "filomena", "taxi",   "serafim",
                                        "brian",  "agente1", "agente2",  "agente3", "manuel",
                                        "love",   "vilaLobos", "stuart"};
}  // namespace

void resetActConversations() {
  for (const char* k : kActConvKeys) g.convsInds.set(k, 1);
}

void newGame() {
  g.itemsList.clear();
  resetActConversations();
  for (const char* k : kQuestKeys) g.questsInds.set(k, 1);
  links::loadMiscConvs();
  resetStoryValues();
  if (AchManager* a = achManager()) a->resetProgress();
  g.verrinHeight = 180;
  g.bot_distance = 60;

  rt::Instance* v = links::createDetective(560, 164);
  g.player = v;
  if (v) v->image_speed = 0.264;
  // `bot_distance` has to be set by now. With the detective at 560,164 the robot goes to 560 - 60
  // = 500 and 164 + 10 = 174, the same place as the fallback for no detective.
  rt::Instance* b = links::createRobot(v ? v->x - g.bot_distance : 500, v ? v->y + 10 : 174);
  g.bot = b;
  if (b) b->visible = false;
  links::loadBotPhrases();

  // While this is 1 a newly made Save button of the pause menu comes up refused; `curtainMode` and
  // `openingAct` below keep pauseAllowed() false.
  g.cantSave = 1;
  g.curtainsOpen = 0;
  g.curtainMode = 1;
  g.openingAct = 1;
  g.mainMenuMode = 0;
  g.normalMode = 0;
  g.elevatorMode = 0;

  // The curtains are closed whenever the menu shows; should none stand, a
  // closed pair is hung so that the game still opens on them.
  if (!rt::instanceExists<Curtain>()) {
    createClosingCurtains(kCurtainSpeed);
    for (Curtain* c : rt::instances<Curtain>()) {
      c->closing = 0;
      c->x = c->closedPlace();
    }
  }
  // A pair hung just above goes through this loop too, so old and new curtains get the same speed
  // and timer.
  for (Curtain* c : rt::instances<Curtain>()) {
    c->curtainSpeed = kCurtainSpeed;
    c->setAlarm(0, 2);
  }
  g.currentRoom = "set00";
  g.view_allowed = 1;
  loadLevel();
}

void clean_objects() {
  links::endConversation();
  // The mode flags decide what is removed, so a caller must clear them after this call, as
  // returnMenu() does.
  if (g.interviewMode == 1) removeInterviewScreen();
  if (g.elevatorMode == 1) destroyNamed({"level_btn", "elevator_img", "finger"});
  destroyNamed({"baloon", "arrow", "room_title", "nextStreet", "previousStreet", "uniConv",
                "verrin", "bot", "npc", "taxi", "buttons_interact", "interact"});
}

void makeSure() {
  rt::instanceCreate<ButtonMakeSureNo>(0, 0);
  rt::instanceCreate<ButtonMakeSureYes>(0, 0);
  rt::instanceCreate<MakeSurePrompt>(0, 0);
  placeMakeSure();
}

// The places are absolute, so it does no harm that each open piece calls this on the same view
// change.
void placeMakeSure() {
  for (MakeSurePrompt* p : rt::instances<MakeSurePrompt>()) {
    p->x = viewCentreX();
    p->y = 128;
  }
  for (ButtonMakeSureYes* b : rt::instances<ButtonMakeSureYes>()) {
    b->x = viewLeft() + 100;
    b->y = 312;
  }
  for (ButtonMakeSureNo* b : rt::instances<ButtonMakeSureNo>()) {
    b->x = viewRight() - 100;
    b->y = 312;
  }
}

void MakeSurePrompt::onCreate() {
  depth = kDepthMenu;
  setSprite(rt::sprite(langSprite("spr_sure")));
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

ButtonMakeSureYes::ButtonMakeSureYes() {
  pictureBase = "spr_makeSure_yes";
  highlight = Highlight::PressedOrOver;
  alpha = 1;
}
void ButtonMakeSureYes::action() {
  newGame();
  destroyNamed({"button_newGame", "button_loadGame", "button_quitGame"});
  rt::instanceDestroyAll<MakeSurePrompt>();
  rt::instanceDestroyAll<ButtonMakeSureNo>();
  rt::instanceDestroy(this);
}

ButtonMakeSureNo::ButtonMakeSureNo() {
  pictureBase = "spr_makeSure_no";
  highlight = Highlight::OverOnly;
  alpha = 1;
}
void ButtonMakeSureNo::action() {
  rt::instanceDestroyAll<MakeSurePrompt>();
  rt::instanceDestroyAll<ButtonMakeSureYes>();
  links::openSlotScreen(true, true);
  rt::instanceDestroy(this);
}

}  // namespace velsor

/*
 * Moves the two stage curtains and decides what follows when they arrive. Each curtain steps
 * itself toward a target taken from the current view, and the left one alone reports the end of a
 * move, so the follow-up runs once per pair. What an opening leads to depends on g.openingAct,
 * g.curtainPauseMode and g.act, which must be set before the curtains arrive.
 */
#include "shell/curtains.h"

#include <cmath>

#include "shell/depths.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/seams.h"

namespace velsor {

// Persistent because the room changes behind closed curtains.
void Curtain::setUp(double xscale) {
  sprite_index = rt::sprite("spr_curtain");
  image_speed = 0;
  image_xscale = xscale;
  image_yscale = 2;
  depth = kDepthCurtains;
  persistent = true;
}

// For a view at x 0 and 800 wide, the left curtain closes at 556 and the right one at 244.
double Curtain::closedPlace() const {
  const rt::View& v = rt::view();
  double centre = v.x + v.w / 2;
  return isLeft() ? centre + kCurtainOverlap : centre - kCurtainOverlap;
}

double Curtain::openEnd() const {
  const rt::View& v = rt::view();
  return isLeft() ? v.x : v.x + v.w;
}

void Curtain::onAlarm(int n) {
  if (n == 0) opening = 1;
}

// Opening wins over closing if both are set. The last stretch is not walked: at speed 16 the left
// curtain, going from 0 to 556, stands at 544 after 34 steps, the 35th ends the move and the next
// idle step puts it exactly at 556.
void Curtain::onStep() {
  if (opening) {
    double d = openEnd() - x;
    if (std::fabs(d) <= curtainSpeed) {
      opening = 0;
      if (isLeft()) curtainsOpeningEnd();
      rt::instanceDestroy(this);
      return;
    }
    x += d > 0 ? curtainSpeed : -curtainSpeed;
  } else if (closing) {
    double d = closedPlace() - x;
    if (std::fabs(d) <= curtainSpeed) {
      closing = 0;
      if (isLeft()) curtainsClosingEnd();
      return;
    }
    x += d > 0 ? curtainSpeed : -curtainSpeed;
  } else {
    x = closedPlace();
  }
}

void createClosingCurtains(double speed) {
  const rt::View& v = rt::view();
  auto* l = rt::instanceCreate<CurtainLeft>(v.x, kCurtainY);
  l->closing = 1;
  l->curtainSpeed = speed;
  auto* r = rt::instanceCreate<CurtainRight>(v.x + v.w, kCurtainY);
  r->closing = 1;
  r->curtainSpeed = speed;
}

void openCurtainsIn(int frames) {
  for (Curtain* c : rt::instances<Curtain>()) c->setAlarm(0, frames);
}

void placeCurtainsRound(double x) {
  for (CurtainLeft* c : rt::instances<CurtainLeft>()) c->x = x + kCurtainOverlap;
  for (CurtainRight* c : rt::instances<CurtainRight>()) c->x = x - kCurtainOverlap;
}

void curtainsOpeningEnd() {
  g.curtainMode = 0;
  if (rt::roomName() == "rm_standupBot") {
    g.curtainsMode = 0;
    return;
  }
  if (g.openingAct == 0) {
    if (g.curtainPauseMode == 1) {
      // The pause menu is being left: everything else stays as it was.
      g.pauseMode = 0;
    } else if (!balloonOnScreen()) {
      // A loaded game opens.
      armMainTimer(0, 1);
    } else {
      // A loaded game opens on a running conversation.
      g.conversationMode = 1;
      g.pauseMode = 0;
      g.mainMenuMode = 0;
      resumeConversationAfterCurtains();
    }
    g.curtainPauseMode = 0;
    return;
  }
  switch (g.act) {
    case 2: showTitle("act2"); break;
    case 3: showTitle("act3"); break;
    case 4: showTitle("act4"); break;
    case 5:
      g.mainMenuMode = 0;
      g.npcClicked = g.bot;
      startBotConversation();
      break;
    case 6:
      g.npcClicked = g.bot;
      startBotQuestConversation(3);
      break;
    default: break;
  }
  // Left at 1, it would make the next opening, such as a pause's, start the act again.
  g.openingAct = 0;
  g.mainMenuMode = 0;
}

// closeAct arms no timer in act 6, so the way out of that act is here.
void curtainsClosingEnd() {
  if (rt::roomName() == "rm_standupBot") {
    g.curtainsMode = 0;
    return;
  }
  // Only the closing that ends the epilogue goes back to the menu; a pause's
  // closing ends with nothing here.
  if (g.act == 6 && g.pauseMode == 0) returnMenu();
}

}  // namespace velsor

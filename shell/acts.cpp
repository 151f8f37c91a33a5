#include "shell/acts.h"

#include "characters/police_phone.h"
#include "shell/achievements.h"
#include "shell/corner_button.h"
#include "shell/credits.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/links.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/newgame.h"
#include "shell/options.h"
#include "shell/sound.h"
#include "shell/titles.h"
#include "shell/view.h"

namespace velsor {

const char* actFirstRoom(int act) {
  switch (act) {
    case 2: return "set03";
    case 3: return "set01";
    case 4: return "rm_police";
    case 5: return "set00";
    case 6: return "set01";
    default: return "";
  }
}

void closeAct() {
  g.npcClicked.reset();
  g.objClicked.reset();
  links::stopDetective();
  if (rt::Instance* p = g.player.get()) p->setSprite(rt::sprite("spr_verrinIdle"));
  g.normalMode = g.playerMove = g.playerAllowMove = g.interactAllowed = g.itemsMenuMode = 0;
  g.openingAct = 1;
  resetActConversations();
  g.garciaSpoken = 0;
  // An act that ends under the pause menu (a hook whose timer ran out while
  // the menu was up) takes the pause with it: the act closes behind the
  // curtains that stand already, and no pause is left open in the next act.
  if (g.pauseMode == 1) {
    destroyNamed({"button_saveGame", "button_loadGame", "button_quitMenu", "button_returnGame",
                  "button_optionsMenu"});
    links::removeSlotScreen();
    closeOptionsScreen();
    g.pauseMode = 0;
    g.curtainPauseMode = 0;
  }
  // Curtains that still stand (a pause's) close again rather than a second
  // pair being hung in front of them.
  std::vector<Curtain*> standing = rt::instances<Curtain>();
  if (standing.empty()) {
    createClosingCurtains(kCurtainSpeed);
  } else {
    for (Curtain* c : standing) {
      c->opening = 0;
      c->closing = 1;
      c->curtainSpeed = kCurtainSpeed;
      c->setAlarm(0, -1);
    }
  }
  if (g.act != 6) {
    armMainTimer(kStartNextAct, 120);
    play_chapterEnd();
  }
}

void startNextAct() {
  g.act += 1;
  g.view_allowed = 1;
  if (g.act != 5) openCurtainsIn(1);
  g.curtainMode = 0;
  switch (g.act) {
    case 2:
    case 3:
    case 6:
      rt::gotoRoom(actFirstRoom(g.act));
      break;
    case 4:
      if (rt::Instance* p = g.player.get()) p->visible = false;
      if (rt::Instance* b = g.bot.get()) b->visible = false;
      rt::gotoRoom("rm_police");
      break;
    case 5: {
      unlockAch("MQ");
      showCreditsRoll(90);
      play_credits();
      g.currentRoom = "set00";
      break;
    }
    default:
      break;
  }
}

void openAct() {
  g.view_allowed = 1;
  rt::Instance* p = g.player.get();
  switch (g.act) {
    case 2:
      links::inventoryRemove("dossier");
      links::inventoryRemove("glasses");
      links::inventoryRemove("badge");
      if (p) p->setSprite(rt::sprite("spr_verrinIdle"));
      links::saveGame();
      break;
    case 3:
      g.loveCalled = 0;
      g.loveSpoken = 0;
      if (rt::Instance* b = g.bot.get()) b->visible = false;
      g.hasBot = 0;
      // The room was set up while the robot was still along: without him the
      // corner pause button belongs in this room already.
      if (!rt::instanceExists<ButtonVerrinEsc>()) createCornerPauseButton();
      if (p) p->setSprite(rt::sprite("spr_verrinIdle"));
      links::saveGame();
      break;
    case 4:
      setPolicePhoneLifted(true);
      g.garciaSpoken = g.garciaReady = g.loveReady = 0;
      links::clearRobotStoryFields();
      if (p) p->setSprite(rt::sprite("spr_verrinIdle"));
      links::saveGame();
      break;
    case 5:
      if (p) {
        p->x = 560;
        p->y = 164;
        p->setSprite(rt::sprite("spr_verrinSleeping"));
      }
      if (rt::Instance* b = g.bot.get()) b->x = 560 - g.bot_distance;
      links::saveGame();
      break;
    default:
      break;
  }
}

// --- Flashback --------------------------------------------------------------------

void Analepse::onViewChange(const rt::View& before) { x = keptInView(x, before); }
void ImgMoment::onViewChange(const rt::View& before) { x = keptInView(x, before); }

void Analepse::onCreate() {
  setSprite(rt::sprite("spr_analepse"));
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
}

void Analepse::onAnimationEnd() {
  links::allowConversation();
  links::presentNextLine();
  rt::instanceDestroy(this);
}

// --- Story pictures ----------------------------------------------------------------

void ImgMoment::onCreate() {
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  stop_step();
}

void ImgMoment::onAnimationEnd() {
  const std::string& s = rt::spriteName(sprite_index);
  if (s == "spr_high5_img") {
    image_speed = 0;
    image_index = 13;
  } else if (s == "spr_hug_img") {
    image_speed = 0;
    image_index = 28;
  }
}

void ImgMoment::onAlarm(int n) {
  if (n != 0) return;
  const std::string& s = rt::spriteName(sprite_index);
  if (s == "spr_chutlu_img") {
    links::resumeRobotBoxAnimation();
  } else {
    g.normalMode = 1;
    g.interactAllowed = 1;
    g.conversationMode = 0;
    musicRestoreGain();
    if (s == "spr_hug_img") {
      // The audience claps without a sound of its own while the picture is
      // up; this is the one applause.
      links::crowdApplaud();
      play_applaud();
    }
  }
  rt::instanceDestroy(this);
}

void showStoryPicture(const std::string& spriteName, double x, double y, int frames) {
  auto* m = rt::instanceCreate<ImgMoment>(x, y);
  m->setSprite(rt::sprite(spriteName));
  m->setAlarm(0, frames);
}

void makeAnalepse(double x, double y) { rt::instanceCreate<Analepse>(x, y); }

ImgMoment* showMoment(const std::string& spriteName) {
  int frames = 120;
  if (spriteName == "spr_hotel_img") frames = 105;
  else if (spriteName == "spr_high5_img" || spriteName == "spr_chutlu_img") frames = 90;
  auto* m = rt::instanceCreate<ImgMoment>(viewCentreX(), rt::roomHeight() / 2.0);
  m->setSprite(rt::sprite(spriteName));
  m->setAlarm(0, frames);
  return m;
}

}  // namespace velsor

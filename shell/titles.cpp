/*
 * Creates the title cards, times them and carries out the story step tied to each one. A fixed
 * table maps a key to a picture and a kind; the kind decides how the card is timed, while the
 * closing step is chosen mainly by the key. putUpTitle fills in the card and arms alarm 2, which
 * starts the timing one frame later. Alarm 0 ends every card through finish, which changes the
 * shared game state, may start a conversation, and destroys the card.
 */
#include "shell/titles.h"

#include "characters/scenery.h"
#include "exploration/doors.h"
#include "shell/globals.h"
#include "shell/links.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/sound.h"

namespace velsor {

namespace {

struct TitleDef {
  const char* key;
  const char* base;  // picture without the language ending
  bool bothLanguages;  // one picture for both languages
  RoomTitle::Kind kind;
};

// Keys are matched exactly. "questEnd" and "questEnd2" share one picture and kind. Kind::None has
// no entry, since it is the answer for a key that is not found.
constexpr TitleDef kTitles[] = {
    {"office", "spr_title_office_anim", false, RoomTitle::Kind::Place},
    {"act1", "spr_act1", false, RoomTitle::Kind::Act},
    {"act2", "spr_act2", false, RoomTitle::Kind::Act},
    {"act3", "spr_act3", false, RoomTitle::Kind::Act},
    {"act4", "spr_act4", false, RoomTitle::Kind::Act},
    {"act5", "spr_act5", false, RoomTitle::Kind::Act},
    {"policeStreet", "spr_title_policeStreet_anim", false, RoomTitle::Kind::Place},
    {"policeStation", "spr_title_policeStation_anim", false, RoomTitle::Kind::Place},
    {"hotelLobby", "spr_title_hotel", false, RoomTitle::Kind::Place},
    {"bar", "spr_title_bar_anim", false, RoomTitle::Kind::Place},
    {"arcade", "spr_title_arcade_anim", true, RoomTitle::Kind::Place},
    {"park", "spr_title_park_anim", false, RoomTitle::Kind::Place},
    {"restaurant", "spr_title_restaurant_anim", true, RoomTitle::Kind::Place},
    {"quest01", "spr_quest01", false, RoomTitle::Kind::Quest},
    {"quest02", "spr_quest02", false, RoomTitle::Kind::Quest},
    {"quest03", "spr_quest03", false, RoomTitle::Kind::Quest},
    {"questEnd", "spr_questEnd", false, RoomTitle::Kind::QuestEnd},
    {"questEnd2", "spr_questEnd", false, RoomTitle::Kind::QuestEnd},
};

const TitleDef* findTitle(const std::string& key) {
  for (const TitleDef& t : kTitles)
    if (key == t.key) return &t;
  return nullptr;
}

// Drawn in front of everything in the room, doors brought forward included.
constexpr double kTitleDepth = -100;

}  // namespace

std::string titleSprite(const std::string& key) {
  const TitleDef* t = findTitle(key);
  if (!t) return "";
  // "arcade" gives its base name unchanged, while "office" goes through langSprite to get the name
  // for the current language.
  return t->bothLanguages ? std::string(t->base) : langSprite(t->base);
}

RoomTitle::Kind titleKind(const std::string& key) {
  const TitleDef* t = findTitle(key);
  return t ? t->kind : RoomTitle::Kind::None;
}

// `key` and `kind` are filled in only after instanceCreate returns, so onCreate cannot use them.
// That is why the timing that depends on the kind waits for alarm 2. An unknown key still yields a
// card: it has no picture, logs a message and ends by alarm 0.
RoomTitle* putUpTitle(const std::string& key) {
  auto* c = rt::instanceCreate<RoomTitle>(viewCentreX(), 0);
  c->key = key;
  c->kind = titleKind(key);
  std::string pic = titleSprite(key);
  if (!pic.empty()) c->setSprite(rt::sprite(pic));
  // Blocks saving while a card with a pending story step is up; finish clears `cantSave` again for
  // each of these. "act1" and the places do not set it.
  bool lock = c->kind == RoomTitle::Kind::Quest || c->kind == RoomTitle::Kind::QuestEnd ||
              key == "act2" || key == "act3" || key == "act4" || key == "act5";
  if (lock) g.cantSave = 1;
  if (c->kind == RoomTitle::Kind::Quest || c->kind == RoomTitle::Kind::QuestEnd) c->image_speed = 0.52;
  if (c->kind == RoomTitle::Kind::None) rt::debugPrint("title card without a picture: " + key);
  c->setAlarm(2, 1);
  return c;
}

void showTitle(const std::string& key) { putUpTitle(key); }

void RoomTitle::onCreate() {
  image_speed = 1;
  image_xscale = image_yscale = 2;
  depth = kTitleDepth;
}

// Re-anchors the card on each step, so it stays at the top centre while the view scrolls or
// changes width.
void RoomTitle::onStep() {
  x = viewCentreX();
  y = viewTop();
}

// Alarm 2 chooses the timing, alarm 1 reveals a place card and alarm 0 finishes. A place card
// waits hidden on frame 0 for 30 frames, then plays, and gets its alarm 0 from onAnimationEnd. The
// other kinds are already playing and get 150 frames at once.
void RoomTitle::onAlarm(int n) {
  switch (n) {
    case 2:
      if (kind == Kind::Place) {
        visible = false;
        image_speed = 0;
        image_index = 0;
        setAlarm(1, 30);
      } else {
        setAlarm(0, 150);
      }
      break;
    case 1:
      visible = true;
      image_speed = 1;
      break;
    case 0:
      finish();
      break;
    default:
      break;
  }
}

// Freezes the card on a chosen frame. Place cards get their closing alarm here, 60 frames on. For
// quest cards the same call replaces what is left of the 150 frames set by alarm 2, so they close
// 60 frames after their animation ends. Act cards keep the 150.
void RoomTitle::onAnimationEnd() {
  switch (kind) {
    case Kind::Place:
      image_speed = 0;
      image_index = 10;
      setAlarm(0, 60);
      break;
    case Kind::Act:
      image_speed = 0;
      image_index = 16;
      // Every act resets the player's animation speed and height, but only "act1" and "act5"
      // change his sprite.
      if (rt::Instance* p = g.player.get()) {
        if (key == "act1") p->setSprite(rt::sprite("spr_verrinIdle_hatless"));
        if (key == "act5") p->setSprite(rt::sprite("spr_verrinIdle"));
        p->image_speed = 0.264;
        p->y = g.verrinHeight;
      }
      break;
    case Kind::Quest:
      image_speed = 0;
      image_index = 14;
      setAlarm(0, 60);
      break;
    case Kind::QuestEnd:
      image_speed = 0;
      image_index = 10;
      setAlarm(0, 60);
      break;
    case Kind::None:
      break;
  }
}

// Runs the card's story step, then destroys the card. Keys are tested before kinds, so the acts
// and "policeStreet" have steps of their own and the quest cards are handled by kind. Other
// places, and unknown keys, match no branch and simply disappear.
void RoomTitle::finish() {
  if (g.tutorial == 1 && rt::roomName() == "set00") armMainTimer(kRestoreExploration, 1);

  if (key == "act1") {
    g.cantSave = 0;
  } else if (key == "act2") {
    g.cantSave = 0;
    links::startRobotConversation();
  } else if (key == "act3") {
    g.npcClicked.reset();
    g.objClicked = g.player;
    g.cantSave = 0;
    links::startItemConversation("verrin");
  } else if (key == "act4") {
    g.cantSave = 0;
    // Either reference may be empty, hence the test. Whichever of the two exist are shown at the
    // same x.
    for (rt::Instance* a : {g.player.get(), g.bot.get()})
      if (a) {
        a->visible = true;
        a->x = 772;
      }
    if (PoliceDoor* door = rt::instanceFirst<PoliceDoor>()) {
      door->setAlarm(4, 1);
      door->setAlarm(2, 60);
      door->depth = -3;
    }
    g.normalMode = 1;
    g.conversationMode = 0;
    links::walkToGarcia();
    g.playerMoveNPC = g.playerMove = g.playerAllowMove = 1;
    g.playerMoveObject = g.playerMoveFree = 0;
  } else if (key == "act5") {
    play_catch();
    g.cantSave = 0;
    g.freePlaying = 1;
    rt::instanceDestroyAll<Hat>();
    armMainTimer(kRestoreExploration, 1);
    if (g.tozeRoom == 1 && g.vhsTvNumber == 8) links::mariaEntersBedroom();
  } else if (key == "policeStreet") {
    g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = g.normalMode = 0;
    if (rt::Instance* p = g.player.get()) p->setSprite(rt::sprite("spr_verrinIdle"));
    g.convsInds.set("bot", 2);
    links::startRobotConversation();
  } else if (kind == Kind::Quest) {
    g.cantSave = 0;
    if (key == "quest03") g.quest03Active = 1;
    links::allowConversation();
    links::presentNextLine();
  } else if (kind == Kind::QuestEnd) {
    g.cantSave = 0;
    // The quest flags decide here, not which of the two end keys was used. If both flags were 1,
    // quest 1 would win; with neither set, the conversation in progress moves on to its next line.
    if (g.quest01Active == 1) {
      links::startRobotQuestConversation(1);
    } else if (g.quest02Active == 1) {
      links::startRobotQuestConversation(2);
    } else {
      links::allowConversation();
      g.nextLineAnim = 1;
      links::presentNextLine();
    }
  }
  rt::instanceDestroy(this);
}

}  // namespace velsor

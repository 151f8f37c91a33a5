#include "characters/scenery.h"

#include <cmath>
#include <vector>

#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/npc.h"
#include "characters/poses.h"
#include "conversation/balloons.h"
#include "conversation/item_conv.h"
#include "shell/seams.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "conversation/world_scene.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

// clang-format off
const std::vector<SceneryRow> kScenery = {
  {.object = "greek_label", .key = "label_greekFighter"},
  {.object = "petris_label", .key = "label_petris"},
  {.object = "operation_label", .key = "label_operation"},
  {.object = "zibbet_label", .key = "label_zibbet"},
  {.object = "bangon_label", .key = "label_bangon"},
  {.object = "mirror", .key = "mirror"},
  {.object = "clock", .key = "clock", .turns = true, .lookOnly = true, .big = false},
  {.object = "flyers", .key = "flyers", .turns = true, .lookOnly = true, .big = false},
  {.object = "pictures", .key = "pictures", .distance = 20},
  {.object = "sausages", .key = "sausages", .distance = 60},
  {.object = "beer", .key = "beer"},
  {.object = "smokes", .key = "smokes"},
  {.object = "estrelaDraw", .key = "estrelaDraw", .turns = true, .big = false},
  {.object = "penisDraw", .key = "penisDraw", .turns = true},
  {.object = "body", .key = "body", .allActs = false, .turns = true, .big = false},
  {.object = "htl_window", .key = "htl_window", .allActs = false, .turns = true, .big = false},
  {.object = "diploma", .key = "diploma", .turns = true, .variant = Variant::SoloNoRobot},
  {.object = "bazooka", .key = "bazooka", .variant = Variant::SoloNoBot, .usedFrame = true},
  {.object = "weapons", .key = "weapons", .variant = Variant::SoloNoBot, .usedFrame = true},
  {.object = "policeCabinet", .key = "policeCabinet", .variant = Variant::SoloAct3},
  {.object = "betDraw", .key = "betDraw1", .distance = 135, .big = false},
  {.object = "bd_window", .key = "bd_window", .turns = true},
  {.object = "bdDresser", .key = "bd_dresser", .turns = true},
  {.object = "hat", .key = "hat", .sprite = "spr_item_hat", .allActs = false, .big = false},
  {.object = "shower", .key = "shower", .sprite = "spr_bd_shower", .allActs = false, .turns = true},
  {.object = "toiletDoor", .key = "toiletDoor", .sprite = "spr_door_toilet_closed", .turns = true},
  {.object = "cabinet", .key = "cabinet", .allActs = false, .turns = true},
  {.object = "botBox", .key = "botBox", .turns = true, .distance = 60},
};
// clang-format on

bool robotStays() {
  Bot* b = theBot();
  return b && b->stay == 1;
}


}  // namespace

const SceneryRow* sceneryRow(const std::string& object) {
  for (const SceneryRow& r : kScenery)
    if (object == r.object) return &r;
  return nullptr;
}

// --- The talking scenery ----------------------------------------------------------------------

void Scenery::onCreate() {
  Interact::onCreate();
  row_ = sceneryRow(objectName());
  static const SceneryRow kNone{.object = "", .key = ""};
  if (!row_) row_ = &kNone;
  name = row_->key;
  look_string = itemLook(name);
  if (!row_->lookOnly) bad_string = itemBad(name);
  turnAllowed = row_->turns ? 1 : 0;
  obj_distance = row_->distance;
  image_xscale = image_yscale = row_->big ? 2 : 1;
  depth = kDepthAgainstTheWall;
  setSprite(rt::sprite(row_->sprite ? std::string(row_->sprite) : std::string("spr_") + objectName()));
}

std::string Scenery::keyNow() const {
  switch (row_->variant) {
    case Variant::Plain: return name;
    case Variant::SoloNoRobot: return g.hasBot == 1 && !robotStays() ? name : name + "Solo";
    case Variant::SoloNoBot: return g.hasBot == 1 ? name : name + "Solo";
    case Variant::SoloAct3: return g.act == 3 ? name + "Solo" : name;
  }
  return name;
}

void Scenery::onAlarm(int n) {
  if (n == kInteractUse) {
    use();
    return;
  }
  Interact::onAlarm(n);
}

void Scenery::use() {
  if (row_->usedFrame) image_index = 2;
  g.objClicked = this;
  startItemConv(keyNow(), 0, row_->allActs ? 1 : 0);
}

void BarScenery::onRelease() {
  if (locked == 1) return;
  Scenery::onRelease();
}

// --- The toilet drawings --------------------------------------------------------------------------

void WallDrawing::onRelease() {
  if (robotStays()) return;
  Scenery::onRelease();
}

void WallDrawing::onStep() {
  Scenery::onStep();
  if (!lensOut() && g.hasBot == 1) image_index = 0;
}

void BetDraw::onCreate() {
  WallDrawing::onCreate();
  name = g.quest02Completed == 1 ? "betDraw2" : "betDraw1";
  look_string = itemLook(name);
  bad_string = itemBad(name);
}

void BetDraw::use() {
  g.objClicked = this;
  startItemConv(name, 0, 1);
}

void BetDraw::onAlarm(int n) {
  if (n == kInteractAfterConv) g.objectSaw = 1;
  WallDrawing::onAlarm(n);
}

// --- The bedroom ----------------------------------------------------------------------------------------

void BdWindow::onCreate() {
  Scenery::onCreate();
  if (g.curtainsOpen == 1) image_index = 2;
}

void BdWindow::onPress() {
  if (g.curtainsOpen == 0) Scenery::onPress();
}
void BdWindow::onRelease() {
  if (g.curtainsOpen == 0) Scenery::onRelease();
}
void BdWindow::onGlobalRelease() {
  if (g.curtainsOpen == 0) Scenery::onGlobalRelease();
}
void BdWindow::onStep() {
  if (g.curtainsOpen == 0) Scenery::onStep();
}

void BdWindow::use() {
  if (g.curtainsOpen == 1) return;
  image_index = 2;
  g.curtainsOpen = 1;
  g.objClicked = this;
  startItemConv(name, 0, 1);
}

void BdDresser::use() {
  image_index = 2;
  g.objClicked = this;
  startItemConv(name, 1, 1);
}

void BdDresser::onAlarm(int n) {
  if (n == kInteractAfterConv) image_index = 0;
  Scenery::onAlarm(n);
}

void Hat::use() {
  play_catch();
  g.hasHat = 1;
  g.objClicked = this;
  startItemConv(name, 0, 0);
  rt::instanceDestroy(this);
}

void Shower::onCreate() {
  Scenery::onCreate();
  image_speed = 0;
}

void Shower::onStep() {
  if (showering == 1) {
    // The detective talks from behind the curtain for the whole conversation.
    if (rt::Instance* b = g.verrin_baloon.get()) {
      b->x = x + 20;
      b->y = y - 20;
    }
    return;
  }
  const int frame = static_cast<int>(image_index);
  if (containsPoint(rt::mouseX(), rt::mouseY())) {
    if (inside_frame(x) && g.interactAllowed == 1 && frame != 2) image_index = 1;
  } else if (frame != 2) {
    image_index = 0;
  }
}

void Shower::use() {
  setSprite(rt::sprite("spr_bd_shower_on"));
  image_speed = 0.264;
  showering = 1;
  if (rt::Instance* p = g.player.get()) p->visible = false;
  g.objClicked = this;
  startItemConv(name, 1, 0);
  if (rt::Instance* b = g.verrin_baloon.get()) {
    b->x = x + 20;
    b->y = y - 20;
  }
  checkAch10Pros();
}

void Shower::onAlarm(int n) {
  if (n == kInteractAfterConv) {
    setSprite(rt::sprite("spr_bd_shower"));
    image_speed = 0;
    showering = 0;
    if (rt::Instance* p = g.player.get()) p->visible = true;
  }
  Scenery::onAlarm(n);
}

// --- The bar toilet's cubicle -----------------------------------------------------------------------------

void ToiletDoor::use() {
  open = open == 0 ? 1 : 0;
  setSprite(rt::sprite(open == 1 ? "spr_door_toilet_open" : "spr_door_toilet_closed"));
  for (PenisDraw* d : rt::instances<PenisDraw>()) d->visible = open == 1;
  setAlarm(kInteractAfterConv, 5);
}

void ToiletDoor::onAlarm(int n) {
  if (n == kInteractAfterConv) {
    g.playerMoveObject = 0;
    g.playerMoveNPC = 0;
    g.objClicked.reset();
    g.npcClicked.reset();
    clearInteractableMarks();
    return;
  }
  Scenery::onAlarm(n);
}

// --- The office cabinet -----------------------------------------------------------------------------------

bool officeAwaitsLove() {
  if (g.act != 3 || g.loveSpoken != 0 || findCharacter("love")) return false;
  Bot* b = theBot();
  return b && b->visible;
}

void Cabinet::onRelease() {
  if (!inside_frame(x) || officeAwaitsLove()) return;
  Scenery::onRelease();
}

void Cabinet::use() {
  image_index = 2;
  Bot* b = theBot();
  const bool robotAlong = g.hasBot == 1 && !robotStays();
  const std::string key = robotAlong ? "cabinet" : "cabinetSolo";
  if (!b || !b->visible || robotStays())
    if (rt::Instance* p = g.player.get()) p->image_xscale = p->x > x ? -2 : 2;
  g.objClicked = this;
  startItemConv(key, 0, 0);
}

void Cabinet::onAlarm(int n) {
  if (n == kInteractAfterConv) image_index = 0;
  Scenery::onAlarm(n);
}

// --- The robot's crate --------------------------------------------------------------------------------------

void BotBox::use() {
  Bot* b = theBot();
  if (!b) return;
  b->x = 500;
  g.objClicked = this;
  b->startConversation();
}

void BotBox::onAlarm(int n) {
  if (n == kInteractAfterConv) {
    // The robot is out: the key it sat on lies where the crate stood.
    if (search_for_item(DoorKeyItem::kKey) == 0 && !rt::instanceExists<DoorKeyItem>())
      rt::instanceCreate<DoorKeyItem>(504, 207);
    rt::instanceDestroy(this);
    return;
  }
  Scenery::onAlarm(n);
}

void OilRoom::onCreate() {
  setSprite(rt::sprite("spr_oil_room"));
  image_xscale = image_yscale = 2;
  image_speed = 0;
  image_index = 0;
}

}  // namespace velsor

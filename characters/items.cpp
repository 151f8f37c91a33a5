/*
 * Turns an item key into an object and carries out what happens when the detective picks one up in
 * a room. The key ties everything together: one table tells how a kind behaves, a second which
 * class to create, and texts and sprites are looked up by the same key. A created item finds its
 * row in onCreate; later the use timer reaches onAlarm, which calls pickUp unless the kind is only
 * handed over. pickUp puts a separate hidden object into the inventory, starts the follow-up and
 * destroys the object in the room.
 */
#include "characters/items.h"

#include <vector>

#include "characters/inventory.h"
#include "characters/vhs.h"
#include "conversation/item_conv.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// clang-format off
const std::vector<ItemRow> kItems = {
  {"doorKey", "key", PickUp::DoorKey, false, 0},
  {"dossier", "dossier", PickUp::Quiet, true},
  {"glasses", "glasses", PickUp::Quiet, true, 0},
  {"badge", "badge", PickUp::HandedOnly},
  {"idCard", "idCard", PickUp::RobotTalks},
  {"knife", "knife", PickUp::RobotTalks},
  {"oil", "oil", PickUp::RobotTalks},
  {"gafCard", "gafCard", PickUp::RobotTalks},
  {"garciaBadge", "garciaBadge", PickUp::RobotTalks},
  {"hair", "hair", PickUp::RobotTalks, false, 0},
  {"suicideLetter", "suicideLetter", PickUp::HandedOnly},
  {"restaurantPhoto", "restPhoto", PickUp::HandedOnly},
  {"handcuffs", "handcuffs", PickUp::HandedOnly},
  {"wcPaper", "wcPaper", PickUp::RobotStory, true},
  {"barPhoto", "barPhoto", PickUp::Talks, true},
  {"wing", "wing", PickUp::RobotTalks, true},
  {"manelCard", "manelCard", PickUp::HandedOnly},
  {"vilaLobosPhoto", "vilaLobosPhoto", PickUp::HandedOnly},
  {"teleReceipt", "teleReceipt", PickUp::HandedOnly},
  {"flower", "flower", PickUp::Talks},
  {"crux", "crux", PickUp::HandedOnly},
  {"localizer", "localizer", PickUp::HandedOnly},
  {"brianPhoto", "brianPhoto", PickUp::Talks},
  {"soutien", "soutien", PickUp::Talks},
  {"ticket", "ticket", PickUp::Ticket, false, 50, true},
  {"will", "will", PickUp::TalksAllActs, true},
  {"hotelKey", "hotelKey", PickUp::HandedOnly},
  {"receipt", "receipt", PickUp::HandedOnly},
  {"policePaper", "policePaper", PickUp::Silent},
  {"hotelCard", "hotelCard", PickUp::HandedOnly},
  {"pill", "pill", PickUp::HandedOnly},
  {"bobPhoto", "bobPhoto", PickUp::Silent, false, 50, true},
  {"jock", "jock", PickUp::HandedOnly},
};
// clang-format on

template <class T>
rt::Instance* make(double x, double y) {
  return rt::instanceCreate<T>(x, y);
}

struct Maker {
  const char* key;
  rt::Instance* (*make)(double, double);
};

// A new kind needs an entry here as well as a row above. Without this entry makeItem falls back to
// a plain Interact; without the row Item treats the kind as HandedOnly and ignores its use timer.
const Maker kMakers[] = {
    {DoorKeyItem::kKey, make<DoorKeyItem>},   {Dossier::kKey, make<Dossier>},
    {Glasses::kKey, make<Glasses>},           {Badge::kKey, make<Badge>},
    {IdCard::kKey, make<IdCard>},             {Knife::kKey, make<Knife>},
    {Oil::kKey, make<Oil>},                   {GafCard::kKey, make<GafCard>},
    {GarciaBadge::kKey, make<GarciaBadge>},   {Hair::kKey, make<Hair>},
    {SuicideLetter::kKey, make<SuicideLetter>}, {RestPhoto::kKey, make<RestPhoto>},
    {Handcuffs::kKey, make<Handcuffs>},       {WcPaper::kKey, make<WcPaper>},
    {BarPhoto::kKey, make<BarPhoto>},         {Wing::kKey, make<Wing>},
    {ManelCard::kKey, make<ManelCard>},       {VilaLobosPhoto::kKey, make<VilaLobosPhoto>},
    {TeleReceipt::kKey, make<TeleReceipt>},   {Flower::kKey, make<Flower>},
    {Crux::kKey, make<Crux>},                 {Localizer::kKey, make<Localizer>},
    {BrianPhoto::kKey, make<BrianPhoto>},     {Soutien::kKey, make<Soutien>},
    {Ticket::kKey, make<Ticket>},             {Will::kKey, make<Will>},
    {HotelKey::kKey, make<HotelKey>},         {Receipt::kKey, make<Receipt>},
    {PolicePaper::kKey, make<PolicePaper>},   {HotelCard::kKey, make<HotelCard>},
    {Pill::kKey, make<Pill>},                 {BobPhoto::kKey, make<BobPhoto>},
    {Jock::kKey, make<Jock>},                 {Vhs::kKey, make<Vhs>},
};

void robotCatches() {
  if (Bot* b = theBot()) {
    b->spriteChange = 1;
    b->setSprite(rt::sprite("anim_bot_catch"));
    b->image_index = 0;
  }
}

}  // namespace

const ItemRow* itemRow(const std::string& key) {
  for (const ItemRow& r : kItems)
    if (key == r.key) return &r;
  return nullptr;
}

rt::Instance* makeItemObject(const std::string& key, double x, double y) {
  for (const Maker& m : kMakers)
    if (key == m.key) return m.make(x, y);
  return nullptr;
}

void Item::onCreate() {
  Interact::onCreate();
  // Looked up before the steps below, which read row_. The fallback row is static because row_
  // keeps its address after this call returns.
  row_ = itemRow(key());
  static const ItemRow kNone{"", "", PickUp::HandedOnly};
  if (!row_) row_ = &kNone;
  name = key();
  look_string = itemLook(name);
  item_string = itemDesc(name);
  over_string = itemOver(name);
  if (row_->badText) bad_string = itemBad(name);
  obj_distance = row_->distance;
  // Both sprite names come from the item key, not from the object name: "restaurantPhoto" gives
  // spr_icon_restaurantPhoto and spr_item_restaurantPhoto, although its object is called
  // restPhoto.
  itemMenu_sprite = rt::sprite(std::string("spr_icon_") + name);
  setSprite(rt::sprite(std::string("spr_item_") + name));
  image_xscale = image_yscale = row_->big ? 2 : 1;
}

void Item::onRelease() {
  // Bob's photograph on the bar wall does nothing at all while Love's scene
  // keeps the bar locked.
  if (row_->pickUp == PickUp::Silent && name == "bobPhoto" && locked == 1) return;
  Interact::onRelease();
}

void Item::onAlarm(int n) {
  if (n == kInteractUse) {
    // For a HandedOnly item the timer ends here and is not passed on to Interact.
    if (row_->pickUp != PickUp::HandedOnly) pickUp();
    return;
  }
  Interact::onAlarm(n);
}

void Item::pickUp() {
  const PickUp p = row_->pickUp;
  play_catch();
  // Quiet is left out because its exploring comes back through the armMain call below, one frame
  // later.
  if (p != PickUp::Quiet) g.interactAllowed = 1;
  visible = false;
  // The inventory gets a fresh object built from the key; the one in the room is only hidden now
  // and destroyed at the end.
  makeInventoryEntry(name)->isNew = 1;
  switch (p) {
    case PickUp::RobotTalks:
      // Set before the conversation starts, since it makes the robot the partner.
      g.npcClicked = g.bot;
      startItemConv(name, 0, 0);
      break;
    case PickUp::Talks:
      startItemConv(name, 0, 0);
      break;
    case PickUp::Ticket:
      startItemConv(g.hasBot == 1 ? "ticket" : "ticketSolo", 0, 0);
      break;
    case PickUp::TalksAllActs:
      startItemConv(name, 0, 1);
      break;
    case PickUp::RobotStory:
      g.npcClicked = g.bot;
      g.convsInds.set("bot", 6);
      startUniConv(0, -1);
      break;
    case PickUp::Quiet:
      armMain(0, 1);
      break;
    case PickUp::DoorKey: {
      // The detective and the robot turn to each other; the robot has its
      // say once its catch is over.
      Verrin* v = detective();
      Bot* b = theBot();
      if (v) v->setSprite(rt::sprite("spr_verrinIdle"));
      if (v && b) {
        const bool leftOfRobot = v->x < b->x;
        // The signs are always opposite: with the detective at x 100 and the robot at 180, he gets
        // 2 and the robot -2. The size stays 2 and only the mirroring changes.
        v->image_xscale = leftOfRobot ? 2 : -2;
        b->image_xscale = leftOfRobot ? -2 : 2;
      }
      g.catchKey = 1;
      g.normalMode = 0;
      break;
    }
    case PickUp::Silent:
    case PickUp::HandedOnly:
      break;
  }
  // Comes after the switch, so the catch animation replaces any robot sprite set before it. Each
  // kind of pick-up reaches this line, including those without a conversation.
  robotCatches();
  // Kept last, because the steps above still use this item's name.
  rt::instanceDestroy(this);
}

}  // namespace velsor

/*
 * Keeps the list of carried items and shows it as a paged bar of boxes. An item enters through
 * makeInventoryEntry, which hides the object and appends it to g.itemsList; a box stores an index
 * into that list, and the page builders drop dead entries first so that the indices fit.
 * show_itemsMenu lays out page one and next_items a later page, with g.lastItem carrying the entry
 * where the next page starts. When paging, clearItems takes the old page down but also lets the
 * player move, so the builders hold him again afterwards.
 */
#include "characters/inventory.h"

#include <algorithm>
#include <cmath>

#include "characters/actor_seams.h"
#include "characters/items.h"
#include "conversation/balloons.h"
#include "conversation/interact.h"
#include "conversation/uniconv.h"
#include "shell/globals.h"
#include "shell/view.h"

namespace velsor {

namespace {

EvidenceChooser gEvidenceChooser;

constexpr int kBarDepth = -100;  // the drawer; boxes and arrows lie one level above it

Interact* entryAt(int index) {
  if (index < 0 || index >= static_cast<int>(g.itemsList.size())) return nullptr;
  rt::Instance* i = g.itemsList[index].get();
  return i && i->is<Interact>() ? static_cast<Interact*>(i) : nullptr;
}

// Entries whose item has gone (the clean-up at the end of a game destroys
// them) can be neither shown nor pressed: the bar leaves them out.
void dropGoneEntries() {
  // Erasing shifts the later entries down, so this runs before boxes take their indices: with
  // entry 2 gone, the old entry 3 becomes 2.
  auto& list = g.itemsList;
  list.erase(std::remove_if(list.begin(), list.end(), [](const rt::Ref<>& r) { return !r.get(); }),
             list.end());
}

void robotSays(const std::string& sprite) {
  if (rt::Instance* b = g.bot.get()) b->setSprite(rt::sprite(sprite));
}

template <class T>
T* makeInSlot(int slot) {
  T* o = rt::instanceCreate<T>(itemSlotX(slot), kItemSlotY);
  return o;
}

}  // namespace

// --- The inventory ------------------------------------------------------------------------

std::string itemKey(const rt::Instance* entry) {
  if (!entry || !entry->alive() || !entry->is<Interact>()) return "";
  return static_cast<const Interact*>(entry)->name;
}

int search_for_item(const std::string& key) {
  for (const rt::Ref<>& r : g.itemsList)
    if (rt::Instance* i = r.get(); i && itemKey(i) == key) return 1;
  return 0;
}

void inventory_remove(const std::string& key) {
  auto& list = g.itemsList;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (rt::Instance* i = it->get(); i && itemKey(i) == key) {
      list.erase(it);
      return;
    }
  }
}

rt::Instance* makeItem(const std::string& key, double x, double y) {
  if (rt::Instance* made = makeItemObject(key, x, y)) return made;
  auto* o = rt::instanceCreate<Interact>(x, y);
  o->name = key;
  o->look_string = itemLook(key);
  o->item_string = itemDesc(key);
  o->over_string = itemOver(key);
  return o;
}

Interact* makeInventoryEntry(const std::string& key) {
  rt::Instance* made = makeItem(key, 0, 0);
  auto* item = made && made->is<Interact>() ? static_cast<Interact*>(made) : nullptr;
  if (!item) return nullptr;
  item->visible = false;
  item->persistent = true;
  // Clearing the room picture leaves itemMenu_sprite alone, which is the icon the item box draws.
  item->sprite_index = rt::SpriteId{};
  item->isNew = 1;
  g.itemsList.emplace_back(item);
  return item;
}

rt::Instance* handOverItem(const std::string& key) {
  // The duplicate check lives here, not in makeInventoryEntry, which appends whatever key it is
  // given.
  if (search_for_item(key) == 1) return nullptr;
  return makeInventoryEntry(key);
}

// --- Page size and layout --------------------------------------------------------------------

int screenLimitFor(int displayW, int displayH, double viewWidth) {
  int limit = 7;
  if (displayW > 0 && displayH > 0) {
    const double ratio = static_cast<double>(displayW) / static_cast<double>(displayH);
    // The exact comparison holds for true 4:3 sizes, since 1024/768 and 4.0/3.0 round to the same
    // double. 1280x1024 gives 1.25 and so 5 boxes; 1920x1080 keeps 7.
    if (ratio == 4.0 / 3.0)
      limit = 6;
    else if (ratio < 4.0 / 3.0)
      limit = 5;
  }
  // The next arrow stands in slot `limit`: on a window narrower than the
  // display's shape it would fall outside the view and the later pages could
  // not be reached, so the page keeps that slot inside the view.
  if (viewWidth > 0) {
    // Slot n starts 20 + 74n from the view's left edge, so this keeps the arrow's start at least
    // 20 short of the right edge: a view 480 wide gives floor(440 / 74) = 5, with the arrow at
    // 390.
    const int fits = static_cast<int>(std::floor((viewWidth - 40) / 74));
    limit = std::min(limit, fits);
  }
  // On later pages the back arrow takes slot 0, so 2 is the least that leaves room for a box. With
  // a limit of 1, next_items would put its arrow in slot 1 without showing an entry, and lastItem
  // would not advance.
  return std::max(limit, 2);
}

int screenLimit() { return screenLimitFor(rt::displayWidth(), rt::displayHeight(), rt::view().w); }

double itemSlotX(int n) { return rt::view().x + 20 + 74.0 * n; }

// --- Pages -------------------------------------------------------------------------------------

void show_itemsMenu() {
  dropGoneEntries();
  const int limit = screenLimit();
  const int count = static_cast<int>(g.itemsList.size());
  for (int i = 0; i < count; ++i) {
    if (i < limit) {
      makeInSlot<ItemBox>(i)->fill(i);
    } else {
      // The first entry that does not fit opens the next page. With 20 entries and a limit of 7,
      // boxes show 0 to 6, the arrow stands in slot 7 and lastItem becomes 7; with exactly 7
      // entries no arrow is made.
      makeInSlot<ItemNext>(i);
      g.lastItem = i;
      break;
    }
  }
  g.itemsMenuMode = 1;
  g.playerAllowMove = 0;
}

void next_items() {
  g.itemsMenuMode = 1;
  g.playerAllowMove = 0;
  dropGoneEntries();
  const int limit = screenLimit();
  makeInSlot<ItemPrevious>(0);
  const int count = static_cast<int>(g.itemsList.size());
  int slot = 1;
  // closeItemBar leaves lastItem at -1, hence the floor of 0. With the same 20 entries, slots 1 to
  // 6 show 7 to 12 and lastItem becomes 13.
  for (int i = std::max(g.lastItem, 0); i < count; ++i) {
    if (slot < limit) {
      makeInSlot<ItemBox>(slot)->fill(i);
      ++slot;
    } else {
      makeInSlot<ItemNext>(slot);
      g.lastItem = i;
      break;
    }
  }
}

void clearItems() {
  rt::instanceDestroyAll<ItemBox>();
  if (g.interviewMode == 1) {
    if (rt::Instance* over = g.overBalloon.get()) over->visible = false;
  } else {
    rt::instanceDestroyAll<Baloon>();
  }
  rt::instanceDestroyAll<Arrow>();
  rt::instanceDestroyAll<UniConv>();
  rt::instanceDestroyAll<ItemNext>();
  rt::instanceDestroyAll<ItemPrevious>();
  g.itemsMenuMode = 0;
  g.playerAllowMove = 1;
}

void closeItemBar() {
  g.itemsMenuMode = 0;
  g.playerAllowMove = 1;
  g.lastItem = -1;
  rt::instanceDestroyAll<Hask>();
  clearItems();
}

void placeItemBar() {
  if (g.interviewMode == 1 || g.itemsMenuMode != 1) return;
  const bool laterPage = rt::instanceExists<ItemPrevious>();
  int first = -1;
  for (ItemBox* b : rt::instances<ItemBox>())
    if (b->index_obj >= 0 && (first < 0 || b->index_obj < first)) first = b->index_obj;
  if (!laterPage && first < 0 && !rt::instanceExists<ItemNext>()) return;
  // The pieces are destroyed directly instead of through clearItems, so a robot balloon on screen
  // stays and the player remains held.
  rt::instanceDestroyAll<ItemBox>();
  rt::instanceDestroyAll<ItemNext>();
  rt::instanceDestroyAll<ItemPrevious>();
  if (laterPage) {
    // A later page whose boxes all went shows from where the bar stopped.
    if (first >= 0) g.lastItem = first;
    // If page two began at entry 7 and the view now holds 5, slots 1 to 4 show entries 7 to 10;
    // when more follow, the arrow in slot 5 sets lastItem to 11.
    next_items();
  } else {
    show_itemsMenu();
  }
}

void Hask::onViewChange(const rt::View& before) { x = keptInView(x, before, ViewEdge::Left); }

void showEmptyMenu() {
  g.conversationMode = 1;
  g.itemsMenuMode = 0;
  if (rt::Instance* b = g.bot.get()) showRobotBalloon(b->x, b->y - 36, botEmptyInventoryLine());
  if (rt::Instance* p = g.player.get()) p->setSprite(rt::sprite("spr_verrinIdle"));
  robotSays("spr_bot_talk");
}

void show_item_over(int entry, double x, double y) {
  rt::Instance* over = g.overBalloon.get();
  if (!over) return;
  const Interact* e = entryAt(entry);
  relabelBalloon(over, e ? e->over_string : "");
  // The first box stands at the grid's left edge: its label sits further in.
  over->x = x + (entry == 0 ? 66 : 16);
  over->y = y - 18;
  over->visible = true;
  over->depth = kBarDepth - 2;
}

void openItemDrawer(double x, double y) { rt::instanceCreate<Hask>(x, y); }

void setEvidenceChooser(EvidenceChooser chooser) { gEvidenceChooser = std::move(chooser); }

// --- Item box ----------------------------------------------------------------------------------

void ItemBox::onCreate() {
  sprite_index = rt::sprite("spr_itemBox");
  image_speed = 0;
  image_index = kBoxIdle;
  depth = kBarDepth - 1;
}

void ItemBox::fill(int index) {
  index_obj = index;
  Interact* e = entryAt(index);
  _spriteToDraw = e ? e->itemMenu_sprite : rt::SpriteId{};
  _vhs = e && e->name == "vhs" ? 1 : 0;
  image_index = e && e->isNew == 1 ? kBoxNew : kBoxIdle;
}

void ItemBox::onStep() {
  const bool over = containsPoint(rt::mouseX(), rt::mouseY());
  // Acts only when the hover changes, so the chosen frame set by a press is not overwritten while
  // the mouse rests on the box.
  if (over == over_) return;
  over_ = over;
  if (g.interviewMode == 1 || !visible) return;
  const int frame = static_cast<int>(image_index);
  if (over) {
    // New and chosen frames do not give way to the hover frame. When the mouse leaves, a new box
    // keeps its mark until it is pressed, while a chosen one goes back to idle.
    if (frame == kBoxIdle || frame == kBoxHover) image_index = kBoxHover;
  } else if (frame != kBoxNew) {
    image_index = kBoxIdle;
  }
}

void ItemBox::onPress() {
  if (!visible || allowed != 1 || g.pauseMode != 0) return;
  Interact* e = entryAt(index_obj);
  if (g.interviewMode == 1) {
    if (!gEvidenceChooser || !gEvidenceChooser(index_obj, this)) return;
    if (e) e->isNew = 0;
    image_index = kBoxChosen;
    return;
  }
  if (e) e->isNew = 0;
  image_index = kBoxChosen;
  // The robot describes the item.
  g.lookStringMode = 1;
  g.conversationMode = 1;
  robotSays("spr_bot_talk");
  rt::Instance* bot = g.bot.get();
  if (!bot) return;
  const std::string text = e ? e->item_string : "";
  if (rt::Instance* shown = rt::instanceFirst<Baloon>()) {
    retextRobotBalloon(shown, bot->x, bot->y - 36, text, 6);
    shown->visible = true;
  } else if (rt::Instance* made = showRobotBalloon(bot->x, bot->y - 36, text)) {
    made->visible = true;
  }
}

void ItemBox::onDraw() {
  drawSelf();
  if (!_spriteToDraw.valid()) return;
  // For the "vhs" entry, vhsNumber picks the icon frame: 3 draws frame 2, and 0 is held at frame
  // 0.
  const int frame = _vhs == 1 ? std::max(g.vhsNumber - 1, 0) : 0;
  rt::drawSpriteExt(_spriteToDraw, frame, x, y, image_xscale, image_yscale, 0, image_blend,
                    image_alpha);
}

// --- Paging arrows -------------------------------------------------------------------------------

void ItemNext::onCreate() {
  sprite_index = rt::sprite("spr_itemNext");
  image_speed = 0;
  depth = kBarDepth - 1;
}

void ItemNext::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

void ItemNext::onRelease() {
  // Has to come first: it resets itemsMenuMode and playerAllowMove, which next_items then sets
  // again. It leaves lastItem untouched, and that is where the new page starts.
  clearItems();
  robotSays("spr_bot_idle");
  next_items();
}

void ItemPrevious::onCreate() {
  sprite_index = rt::sprite("spr_itemPrevious");
  image_speed = 0;
  depth = kBarDepth - 1;
}

void ItemPrevious::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

void ItemPrevious::onPress() {
  clearItems();
  robotSays("spr_bot_idle");
  // Back leads to page one from any later page, not to the page before.
  show_itemsMenu();
}

// --- Drawer ----------------------------------------------------------------------------------------

void Hask::onCreate() {
  sprite_index = rt::sprite("spr_hask");
  image_speed = 0;
  image_xscale = image_yscale = 2;
  depth = kBarDepth;
  setSpeedDirection(10, 90);
  moving = 1;
}

void Hask::onStep() {
  // The drawer climbs 10 a step, so it can stop past 20: starting at y 305 it comes to rest at 15.
  // Clearing `moving` makes sure the page is built once.
  if (moving == 1 && y <= 20) {
    speed = 0;
    show_itemsMenu();
    moving = 0;
  }
}

}  // namespace velsor

// The inventory and the item bar.
//
// The inventory is `g.itemsList`: the item instances the detective carries,
// hidden and persistent, in the order they were added. Story code asks
// whether a key is held (search_for_item) and takes one away
// (inventory_remove); hand-overs and pick-ups append to it.
//
// During exploration the robot ring's items button raises the drawer `hask`,
// which lays out a page of item boxes along the bottom of the view with
// arrows to page on; pressing a box makes the robot describe the item.
#pragma once

#include <functional>
#include <string>

#include "runtime/engine.h"

namespace velsor {

class Interact;

// --- The inventory ------------------------------------------------------------------
// 1 when an entry whose `name` is `key` is held, else 0.
int search_for_item(const std::string& key);
// Takes the first entry whose `name` is `key` out of the list; the item
// itself stays alive. Nothing when none matches.
void inventory_remove(const std::string& key);
// The key of an inventory entry ("" for a gone one).
std::string itemKey(const rt::Instance* entry);

// Makes the object of an item key at (x, y): the item of its kind for every
// key of the game, a plain interactable named by the key for any other.
rt::Instance* makeItem(const std::string& key, double x, double y);
// Makes an item's inventory entry and appends it: hidden, kept across
// rooms, at the room origin, new. An entry has no picture in the room, so it
// takes no press wherever it stands.
Interact* makeInventoryEntry(const std::string& key);

// A character gives the detective an item: the item's object made at (0, 0),
// hidden and persistent, appended to the inventory. Only once: nothing (and
// nullptr) while an item with that key is held.
rt::Instance* handOverItem(const std::string& key);

// --- The item bar --------------------------------------------------------------------
// Boxes on the first page for a display of w x h with a view `viewWidth`
// wide: 7, 6 on a 4:3 display, 5 on a narrower one; never so many that the
// arrow slot falls outside the view.
int screenLimitFor(int displayW, int displayH, double viewWidth);
// The same for the running display and view.
int screenLimit();
// Slot n of a page, in room coordinates.
double itemSlotX(int n);
constexpr double kItemSlotY = 310;

// Opens the bar: the drawer rises from (x, y) and shows page 1.
void openItemDrawer(double x, double y);
// Builds page 1.
void show_itemsMenu();
// Builds the page after the one just closed, from `lastItem` on.
void next_items();
// Takes the current page down (boxes, balloons or the interview's hover
// label, tails, any conversation controller, arrows).
void clearItems();
// Closes the whole bar as a press elsewhere does: page, drawer, `lastItem`.
void closeItemBar();
// Lays the open page out again for the view as it is now: the same first
// entry, as many boxes as the new view holds (the pieces of the bar run it
// when the view changes). The interview's evidence grid is its own.
void placeItemBar();
// The robot says its empty-inventory line.
void showEmptyMenu();

// In an interview, the hover label `overBalloon` of the evidence box of
// inventory entry `entry` standing at (x, y): the entry's short label beside
// the box, in front of the boxes. Nothing without the label.
void show_item_over(int entry, double x, double y);

// The interview's evidence grid chooses with a box press instead of
// describing (the interview registers this); it answers whether it took the
// press (the box then shows itself chosen).
using EvidenceChooser = std::function<bool(int entryIndex, rt::Instance* box)>;
void setEvidenceChooser(EvidenceChooser chooser);

// Frames of an item box.
enum ItemBoxFrame { kBoxIdle = 0, kBoxHover = 1, kBoxChosen = 2, kBoxNew = 3 };

class ItemBox : public rt::Instance {
  RT_OBJECT(ItemBox, rt::Instance, "itemBox")
 public:
  int index_obj = -1;          // the inventory entry shown; -1 none
  rt::SpriteId _spriteToDraw;  // that entry's icon
  int _vhs = 0;                // 1 for the tapes of the third side quest
  int allowed = 1;             // 0: only a picture

  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onDraw() override;
  void onViewChange(const rt::View&) override { placeItemBar(); }
  // Shows entry `index`.
  void fill(int index);

 private:
  bool over_ = false;
};

class ItemNext : public rt::Instance {
  RT_OBJECT(ItemNext, rt::Instance, "itemNext")
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease() override;
  void onViewChange(const rt::View&) override { placeItemBar(); }
};

class ItemPrevious : public rt::Instance {
  RT_OBJECT(ItemPrevious, rt::Instance, "itemPrevious")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onViewChange(const rt::View&) override { placeItemBar(); }
};

// The drawer panel behind the bar.
class Hask : public rt::Instance {
  RT_OBJECT(Hask, rt::Instance, "hask")
 public:
  int moving = 0;
  void onCreate() override;
  void onStep() override;
  // Keeps its place from the view's left edge.
  void onViewChange(const rt::View& before) override;
};

}  // namespace velsor

/*
 * Runs the clipboard and the paged grid of evidence on it. Once the clipboard has risen it makes
 * the hidden arrows and the first page; the arrows clear the grid and build it again from another
 * inventory index. Paging relies on g.startItem and g.lastItem, and the choice lives in the
 * controller as chosenItem and lastChosen, the latter being a box that goes away with its page.
 */
#include "interview/evidence_grid.h"

#include <cmath>

#include "characters/inventory.h"
#include "interview/interview.h"
#include "interview/layers.h"
#include "interview/tutorial_sheet.h"
#include "shell/globals.h"

namespace velsor {

namespace {

template <class T>
void showArrow(bool shown) {
  if (T* a = rt::instanceFirst<T>()) a->visible = shown;
}

}  // namespace

// Boxes run left to right, then down: box 5 is column 1, row 1, at x 379, y 289.
double gridBoxX(int n) { return 315 + 64.0 * (n % kGridColumns); }
double gridBoxY(int n) { return 225 + 64.0 * (n / kGridColumns); }

// --- Clipboard --------------------------------------------------------------------------

void Clipboard::onCreate() {
  sprite_index = rt::sprite("spr_clipboard");
  image_speed = 0;
  depth = kDepthClipboard;
  comeIn(10, 90);
}

void Clipboard::onStep() {
  if (hiding == 1) {
    if (std::fabs(y - kClipboardOffY) < 10) rt::instanceDestroy(this);
    return;
  }
  // At 10 a step from 550 the clipboard halts at 390, the first height less than 10 from 384.
  if (moving != 1 || std::fabs(y - kClipboardRest) >= 10) return;
  halt();
  // The arrows must exist, hidden, before the first page is built, because show_itemsBoxes turns
  // the down arrow on if more items follow.
  rt::instanceCreate<ButtonIntUp>(441, 210)->visible = false;
  rt::instanceCreate<ButtonIntDown>(441, 375)->visible = false;
  show_interview_items();
  Interview* iv = currentInterview();
  if (g.tutorial == 1 && iv && iv->phase == 1) showTutorialSheet();
}

// --- The grid ---------------------------------------------------------------------------

void show_interview_items() {
  if (Interview* iv = currentInterview()) iv->lastChosen.reset();
  g.startItem = 0;
  show_itemsBoxes(0);
  g.itemsMenuMode = 1;
  g.playerAllowMove = 0;
}

void show_itemsBoxes(int start) {
  Interview* iv = currentInterview();
  const std::string chosenKey = iv ? itemKey(iv->chosenItem.get()) : "";
  const int count = static_cast<int>(g.itemsList.size());
  bool more = false;
  int n = 0, eighth = -1;
  for (int i = std::max(start, 0); i < count; ++i) {
    if (n == kGridBoxes) {
      more = true;
      break;
    }
    auto* box = rt::instanceCreate<ItemBox>(gridBoxX(n), gridBoxY(n));
    box->fill(i);
    // The chosen item outlives its box, so a page that shows it again marks the new box and
    // remembers it.
    if (!chosenKey.empty() && itemKey(g.itemsList[i].get()) == chosenKey) {
      box->image_index = kBoxChosen;
      if (iv) iv->lastChosen = box;
    }
    if (n == kGridBoxes - 1) eighth = i;
    ++n;
  }
  // With ten items, page one holds entries 0 to 7 and lastItem is 7; the next page starts at 7 - 3
  // = 4, so the second row moves up to become the first.
  if (more) g.lastItem = eighth;
  showArrow<ButtonIntDown>(more);
  if (start <= 0) showArrow<ButtonIntUp>(false);
}

void show_next_items() {
  clearGrid();
  if (Interview* iv = currentInterview()) iv->lastChosen.reset();
  g.startItem = g.lastItem - 3;
  showArrow<ButtonIntUp>(true);
  show_itemsBoxes(g.startItem);
}

void show_previous_items() {
  clearGrid();
  g.startItem -= 4;
  if (g.startItem > 0) {
    if (Interview* iv = currentInterview()) iv->lastChosen.reset();
    show_itemsBoxes(g.startItem);
  } else {
    show_interview_items();
    showArrow<ButtonIntUp>(false);
  }
}

void chooseItem(rt::Instance* item, rt::Instance* box) {
  Interview* iv = currentInterview();
  if (!iv) return;
  if (rt::Instance* was = iv->lastChosen.get(); was && was != box) was->image_index = kBoxIdle;
  iv->lastChosen = box;
  iv->chosenItem = item;
}

void clearGrid() {
  rt::instanceDestroyAll<ItemBox>();
  if (rt::Instance* over = g.overBalloon.get()) over->visible = false;
}

// --- Paging arrows ----------------------------------------------------------------------

void GridArrow::setUp(const char* sprite) {
  sprite_index = rt::sprite(sprite);
  image_speed = 0;
  depth = kDepthGridArrows;
}

void GridArrow::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

void GridArrow::onPress() {
  if (visible && interviewTakesPresses()) page();
}

void ButtonIntUp::page() { show_previous_items(); }
void ButtonIntDown::page() { show_next_items(); }

}  // namespace velsor

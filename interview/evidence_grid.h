// The clipboard with the evidence grid: eight boxes of the inventory a page
// (four to a row), paged a row at a time with the up and down arrows; a
// press on a box chooses that item as the round's evidence.
#pragma once

#include "runtime/engine.h"

namespace velsor {

constexpr double kClipboardX = 505;
constexpr double kClipboardOffY = 550;
constexpr double kClipboardRest = 384;
constexpr int kGridColumns = 4;
constexpr int kGridBoxes = 8;

// Where box n of a page stands.
double gridBoxX(int n);
double gridBoxY(int n);

class Clipboard : public rt::Instance {
  RT_OBJECT(Clipboard, rt::Instance, "clipboard")
 public:
  int moving = 0;
  int hiding = 0;
  void onCreate() override;
  void onStep() override;
  void leave();
};

class ButtonIntUp : public rt::Instance {
  RT_OBJECT(ButtonIntUp, rt::Instance, "button_intUp")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};

class ButtonIntDown : public rt::Instance {
  RT_OBJECT(ButtonIntDown, rt::Instance, "button_intDown")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};

// The first page of the grid.
void show_interview_items();
// One page from inventory entry `start`.
void show_itemsBoxes(int start);
void show_next_items();
void show_previous_items();
// A box pressed: it becomes the chosen one and its item the evidence.
void chooseItem(rt::Instance* item, rt::Instance* box);
// The grid taken down: its boxes, and the hover label hidden.
void clearGrid();

}  // namespace velsor

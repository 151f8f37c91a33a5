// The clipboard with the evidence grid: eight boxes of the inventory a page
// (four to a row), paged a row at a time with the up and down arrows; a
// press on a box chooses that item as the round's evidence.
#pragma once

#include "interview/slider.h"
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

class Clipboard : public Slider {
  RT_OBJECT(Clipboard, Slider, "clipboard")
 public:
  void onCreate() override;
  void onStep() override;
  // Leaves downward (Go).
  void leave() { Slider::leave(20, 270); }
};

// A paging arrow: lit while the pointer is on it; a press pages.
class GridArrow : public rt::Instance {
  RT_OBJECT(GridArrow, rt::Instance, "interview_gridArrow")
 public:
  void onStep() override;
  void onPress() override;

 protected:
  void setUp(const char* sprite);
  virtual void page() = 0;
};

class ButtonIntUp : public GridArrow {
  RT_OBJECT(ButtonIntUp, GridArrow, "button_intUp")
 public:
  void onCreate() override { setUp("spr_interview_up"); }

 protected:
  void page() override;
};

class ButtonIntDown : public GridArrow {
  RT_OBJECT(ButtonIntDown, GridArrow, "button_intDown")
 public:
  void onCreate() override { setUp("spr_interview_down"); }

 protected:
  void page() override;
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

// The question menu: a page of at most three numbered questions over the
// detective's question balloon, with arrows to page and an exit entry where
// the record's table puts one. Answered questions are drawn grey.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

// A question entry: its label only, drawn in the menu's font.
class ButtonQuestion : public rt::Instance {
  RT_OBJECT(ButtonQuestion, rt::Instance, "button_question")
 public:
  std::string str;
  int questionID = 0;
  int grey = 0;
  int clickAllowed = 0;

  void onCreate() override;
  void onAlarm(int n) override;
  void onGlobalRelease() override;
  void onDraw() override;
  bool pointerOver() const;
};

// The exit entry.
class ConvExit : public rt::Instance {
  RT_OBJECT(ConvExit, rt::Instance, "conv_exit")
 public:
  std::string str;
  void onCreate() override;
  void onGlobalRelease() override;
  void onDraw() override;
  bool pointerOver() const;
};

// The paging arrows (frame 1 while the pointer is over them).
class ButtonUp : public rt::Instance {
  RT_OBJECT(ButtonUp, rt::Instance, "button_up")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};
class ButtonDown : public rt::Instance {
  RT_OBJECT(ButtonDown, rt::Instance, "button_down")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};

// Where the entries stand relative to the detective's balloon.
constexpr double kMenuLeft = 220;     // anchor x - 220
constexpr double kMenuTop = 109;      // anchor y - 109 ...
constexpr double kMenuSlot = 33;      // ... + 33 per slot
constexpr int kMenuGuardFrames = 5;   // entries take no release before this
constexpr double kEntryWidth = 440;   // wrap width of an entry's text

// Builds one page of the menu from the row keyed `key` (the index of the line
// whose code opened it), then guards its entries for 5 frames. A key with no
// row ends the conversation.
void fetchQuestion(const std::string& key);
// The partner answers question `id` (its answer line is `cont` already); the
// conversation goes on from the answer line. True when the answer line's
// code is "3": the menu then stays open under the answer.
bool fetchAnswer(int id);
// The question balloon has popped in: the taxi menu in the driver's
// conversation, else the question menu keyed by the line shown last.
void questionBalloonReady();
// Removes every entry, both arrows and the exit.
void destroyQuestionMenu();

}  // namespace velsor

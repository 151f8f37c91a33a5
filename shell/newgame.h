// A new game and the clean-up of a game that is left.
#pragma once

#include "runtime/engine.h"
#include "shell/menu_buttons.h"

namespace velsor {

// Puts the whole story back to its start, creates the detective and the
// robot, and lets the closed curtains open on the bedroom in act 1.
void newGame();
// Removes every instance that belongs to a game in progress; the shell's own
// objects (main, the managers, the closed curtains) stay.
void clean_objects();
// Asks whether a used save slot may be overwritten.
void makeSure();
// Puts an open overwrite question where the current view wants it: the
// question at the centre, Yes near the left edge, No near the right.
void placeMakeSure();

class MakeSurePrompt : public rt::Instance {
  RT_OBJECT(MakeSurePrompt, rt::Instance, "makeSurePrompt")
 public:
  void onCreate() override;
  void onViewChange(const rt::View&) override { placeMakeSure(); }
};

class ButtonMakeSureYes : public MenuButton {
  RT_OBJECT(ButtonMakeSureYes, MenuButton, "button_makeSure_yes")
 public:
  ButtonMakeSureYes();
  void onViewChange(const rt::View&) override { placeMakeSure(); }
 protected:
  void action() override;
};

class ButtonMakeSureNo : public MenuButton {
  RT_OBJECT(ButtonMakeSureNo, MenuButton, "button_makeSure_no")
 public:
  ButtonMakeSureNo();
  void onViewChange(const rt::View&) override { placeMakeSure(); }
 protected:
  void action() override;
};

}  // namespace velsor

namespace velsor {
// The thirteen story conversation indices back to 1.
void resetActConversations();
}  // namespace velsor

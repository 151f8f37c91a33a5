// The action-button rings: the object ring, the character ring and the
// robot's ring, with where each button sits, when it is shown or greyed and
// what a press on it does.
//
// The layout and the greyed rules are plain functions (ringLayout...,
// interviewGreyed, questGreyed, taxiGreyed) so they can be checked by table;
// show_*_buttons turn a layout into button instances.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

enum class RingButton { Look, Use, Vhs, Talk, Interview, Quest, Joke, Items, Esc, Help, Taxi };

struct RingSlot {
  RingButton kind;
  double x, y;
  bool greyed = false;
};

// Whether a target at `x` stands near the view's left edge (the ring is
// mirrored there).
bool ringNearLeftEdge(double x, double viewLeft);

// --- Layouts -------------------------------------------------------------------
std::vector<RingSlot> objectRingLayout(double x, double y, double viewLeft, bool withVhs);
struct NpcRingInput {
  std::string name;
  int hasInterview = 0;
  int hasQuest = 0;
  bool interviewGreyed = false;
  bool questGreyed = false;
};
std::vector<RingSlot> npcRingLayout(double x, double y, double viewLeft, const NpcRingInput& t);
std::vector<RingSlot> botRingLayout(double x, double y, int act, int taxiOn, bool taxiGreyed);

// --- Greyed rules (read the story flags in `g`) ----------------------------------
// `ready`: the inventory holds the character's whole evidence list.
bool interviewGreyed(int act, const std::string& key, bool ready);
bool questGreyed(int act, const std::string& key);
bool taxiGreyed(int act, const std::string& room);
// Whether the object ring of the object with this key offers the tape button.
bool vhsButtonShown(const std::string& objectKey);

// --- Buttons -----------------------------------------------------------------------
// The family of every ring button.
class ButtonsInteract : public rt::Instance {
  RT_OBJECT(ButtonsInteract, rt::Instance, "buttons_interact")
 public:
  RingButton kind = RingButton::Look;
  int greyed = 0;
  // The ring it belongs to and what that ring stands round.
  enum class Ring { Object, Npc, Bot } ring = Ring::Object;
  rt::Ref<> target;

  void onCreate() override;
  // The ring is laid out again for the new view (it mirrors near the left
  // edge) and the button goes to its place in it.
  void onViewChange(const rt::View& before) override;
  void onStep() override;      // hover
  void onPress() override;     // every button but the joke
  void onHold() override;      // the joke button, first frame held
  void onDraw() override;

  // The action of a press that passed the guards.
  void press();

 private:
  bool heldBefore_ = false;
};

// The sprite of each button kind, without its language ending (langSprite
// completes it).
const char* ringButtonSprite(RingButton k);

// Opens a ring. The callers have set `objClicked` / `npcClicked` and hidden
// any ring still up.
void show_interact_buttons(rt::Instance* target);
void show_npc_buttons(rt::Instance* target);
void show_bot_buttons();
// Destroys every ring button, hidden or not.
void clearButtons();
// Hides every ring button (they then react to nothing until removed).
void hideButtons();

// The family's common press: no object or character stays marked clicked.
void clearAllClicked();

}  // namespace velsor

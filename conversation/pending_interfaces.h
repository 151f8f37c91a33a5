// PROVISIONAL: the interfaces of the detective, the character family, the
// interactable skeleton, the conversation engine, the balloons and the shell
// services that this branch calls, written from their descriptions while
// those branches are still being built. Each block is replaced by the real
// header as it lands (the includes that name this file switch to the real
// ones), and this file then goes.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

// --- The character family ----------------------------------------------------
// The partner fields every conversation partner carries (the characters and
// the robot).
struct CharacterFields {
  virtual ~CharacterFields() = default;
  std::string name;
  std::string look_string;
  std::string bad_string;
  double npc_distance = 70;
  int clicked = 0;
  int hasQuest = 0;
  int toQuest = 0;
  int hasInterview = 0;
  int toInterview = 0;
  int interviewed = 0;
  int locked = 0;
};
inline CharacterFields* characterFields(rt::Instance* i) {
  return i ? dynamic_cast<CharacterFields*>(i) : nullptr;
}

class Npc : public rt::Instance, public CharacterFields {
  RT_OBJECT(Npc, rt::Instance, "npc")
 public:
  rt::SpriteId anim_idle, anim_talk;
  std::vector<std::string> itemsList;
};

// --- The interactable base (fields and timers only) ----------------------------
class Interact : public rt::Instance {
  RT_OBJECT(Interact, rt::Instance, "interact")
 public:
  std::string name;
  std::string look_string;
  std::string bad_string = "not to be seen";
  std::string over_string;
  std::string item_string;
  double obj_distance = 50;
  int clicked = 0;
  int locked = 0;
  int isNew = 1;
  int turnAllowed = 1;
  rt::SpriteId itemMenu_sprite;

  void onCreate() override;
  void onPress() override;
  void onRelease() override;
  void onGlobalRelease() override;
  void onStep() override;
  void onAlarm(int n) override;
};

// --- The detective ------------------------------------------------------------------
class Verrin : public rt::Instance {
  RT_OBJECT(Verrin, rt::Instance, "verrin")
 public:
  int shining = 0;
  int phoning = 0;
  int verrinExits = 0;
  int _idleCounter = 0;
};

// --- Balloons -----------------------------------------------------------------------
class Baloon : public rt::Instance {
  RT_OBJECT(Baloon, rt::Instance, "baloon")
 public:
  std::string str;
  int still = 0;
  int changeString = 0;
  int question = 0;
};
class Arrow : public rt::Instance {
  RT_OBJECT(Arrow, rt::Instance, "arrow")
 public:
  double _distance = 0;
};

// --- The conversation controller --------------------------------------------------
struct CuePair {
  std::string index;
  std::string value;
};
class UniConv : public rt::Instance {
  RT_OBJECT(UniConv, rt::Instance, "uniConv")
 public:
  int cont = 1;
  int allowed = 0;
  int quest = 0;
  int taxi = 0;
  int phone = 0;
  std::vector<std::string> convArray, mapArray;
  std::vector<CuePair> crowdList, animationList;
};
UniConv* currentUniConv();

// --- Operations of other parts (declared as they are described) -----------------
void startUniConv(int quest, int questNumber);
void startUniConv_phase2();
void endConv();
void nextUniConv(int line);
void startMiscConv(const std::string& key);
void showEmptyMenu();
void showNullInterview();
bool readyForInterview(rt::Instance* character, int quest);
int search_for_item(const std::string& key);
void inventory_remove(const std::string& key);
// Gives the detective the item with this key (a hidden, persistent instance
// added to the inventory), once.
void handOverItem(const std::string& key);
void pauseMenu();
void endQuest(int q);
// Whether the bar toilet's cubicle door stands open.
bool toiletDoorOpen(rt::Instance* door);
// The `allVHS` field of `toze`.
bool tozeAllVHS();
// The television's tape flag (its use then plays the tapes).
void setQuestConv(rt::Instance* tv, int v);
// Opens the item bar: the drawer `hask` at (x, y).
void openItemDrawer(double x, double y);
void showTitle(const std::string& which);
void closeAct();
bool inside_frame(double x);
// Story pictures and the flashback.
void showStoryPicture(const std::string& spriteName, double x, double y, int frames);
void makeAnalepse(double x, double y);
void makeWhiteFlash(int first);
// Item texts.
std::string itemLook(const std::string& key);
std::string itemBad(const std::string& key);

}  // namespace velsor

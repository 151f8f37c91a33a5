// The character family `npc`: every person the detective can select and talk
// to. The base gives the members one selection release and a protocol of six
// numbered timers through which the detective's arrival, the conversation
// engine and the interview hand work to a character; each member fills the
// fields at its creation and answers the timers with its own story hooks
// (override the hook, and call the base's where its common part is wanted).
//
//   class Garcia : public Npc {
//     RT_OBJECT(Garcia, Npc, "garcia")
//     void onCreate() override { name = "garcia"; readTexts(); ... }
//     void talk() override { ... garcia_startUniConv(); }
//     void afterTalk() override { Npc::afterTalk(); ... }
//   };
//
// The robot `bot` is no member, but it carries the same fields through
// CharacterFields and answers the same timers, so the detective and the
// rings treat both alike.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"
#include "shell/actors.h"

namespace velsor {

// The fields every conversation partner carries (the members and the robot).
// Through it the shell also sees the partner's key.
struct CharacterFields : ShellActor {
  std::string characterKey() const override { return name; }
  std::string name;         // the character key: conversation indices, data-file tags, item texts
  std::string look_string;  // what a look shows (`items_look` at `name`)
  std::string bad_string;   // the detective's own remark while the robot is away (`items_bad`)
  double npc_distance = 70; // how far to the near side of it the detective stops to talk
  int clicked = 0;          // 1 while its ring is open
  int hasQuest = 0;         // its ring offers the quest button
  int toQuest = 0;          // set by the quest button: the arrival runs timer 4
  int hasInterview = 0;     // its ring offers the interrogate button
  int toInterview = 0;      // set by the interrogate button: the arrival runs timer 2
  int interviewed = 0;      // 1 when its last interview round was answered right
  int locked = 0;           // 1: releases on it are ignored
};

// The partner fields of an instance, or nullptr when it carries none.
inline CharacterFields* characterFields(rt::Instance* i) {
  return i ? dynamic_cast<CharacterFields*>(i) : nullptr;
}

// The numbered timers of every conversation partner.
enum CharacterTimer {
  kTalkOnArrival = 0,      // talk: its conversation selector
  kAfterTalk = 1,          // after an ordinary conversation
  kInterviewOnArrival = 2, // the talk that opens its interview
  kAfterInterview = 3,     // back from the interview room
  kQuestOnArrival = 4,     // its side-quest conversation
  kAfterQuest = 5,         // after a side-quest conversation
};

// Scripted walks move at this many pixels a frame and end within this distance.
constexpr double kScriptedWalkSpeed = 4.22;

class Npc : public rt::Instance, public CharacterFields {
  RT_OBJECT(Npc, rt::Instance, "npc")
 public:
  Npc();

  int moving = 0;          // 1 during a scripted walk: walk strip, releases ignored
  double obj_distance = 50;  // for a character that is also used as an object (the shoe-shiner)
  std::vector<std::string> itemsList;  // suspects: the evidence keys its interview needs
  rt::SpriteId anim_idle, anim_talk, anim_walk;
  std::string uniConv_starter, questConv_starter;  // the two lines of the side-quest choice
  rt::Ref<> shadow;        // the shadow that follows it, for the members that own one

  // Question data, filled by the conversation reader for the record it reads.
  std::vector<std::string> npc_questions;
  std::vector<std::string> answer_to_question;
  std::vector<std::vector<std::string>> question_to_answer;
  int matrixWidth = 0;
  int matrixHeight = 0;

  void onRelease() override;
  void onAlarm(int n) override;
  void onStep() override;
  void onRoomEnd() override;
  void onDestroy() override;

  // --- Selection -----------------------------------------------------------------
  // The member's own guard in front of the base's selection; the base's
  // conditions are checked by selectRelease itself.
  virtual bool releaseGuard() { return true; }
  // The base's selection release.
  void selectRelease();
  // Common member guards: in view (inside the view less its margin), no item
  // bar, and optionally not walking and not locked.
  bool inView() const;
  bool memberGuard(bool notMoving, bool notLocked) const;

  // --- Timer hooks ------------------------------------------------------------------
  // Timer 0: talk. The base starts its ordinary conversation.
  virtual void talk();
  // Timer 1: after an ordinary conversation. The base deselects it.
  virtual void afterTalk();
  // Timer 2: the talk before an interview. The base holds walking and
  // interaction, clears `interviewed`, stores interviewConversation() when it
  // gives one, and starts the conversation.
  virtual void interviewTalk();
  virtual int interviewConversation() const { return -1; }
  // Timer 3: back from the interview. The base shows it again (and its
  // shadow) and makes it belong to the room again.
  virtual void afterInterview();
  // Timer 4: the side-quest conversation of questNumber(); the base clears
  // `toQuest` and starts it (nothing for a character without a quest).
  virtual void questTalk();
  virtual int questNumber() const { return -1; }
  // Timer 5: after a side-quest conversation. The base deselects it.
  virtual void afterQuest();

  // `look_string` and `bad_string` from the item texts by `name`.
  void readTexts();

  // --- Scripted walks ----------------------------------------------------------------
  // Heads for x `headX` on its own row at 4.22 pixels a frame with `moving` 1
  // and the walk strip; the walk ends (speed 0, `moving` 0, resting pose,
  // walkEnded()) once it is less than 4.22 pixels from `endX`, which need not
  // be the point it heads for.
  void walkTo(double headX, double endX);
  void walkTo(double x) { walkTo(x, x); }
  // Ends a scripted walk where it stands.
  void stopWalk();
  bool walkingScripted() const { return walkActive_; }
  double walkEndX() const { return walkEndX_; }
  virtual void walkEnded() {}

 private:
  bool walkActive_ = false;
  double walkEndX_ = 0;
};

// Every member of the character family.
inline std::vector<Npc*> characters() { return rt::instances<Npc>(); }
// The first member whose key is `key`, or nullptr.
Npc* characterByKey(const std::string& key);
// Clears `clicked` on every member.
void clearCharacterMarks();

}  // namespace velsor

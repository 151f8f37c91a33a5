// Love Velsor (key "love"), the victim's widow and one of the two killers.
// In act 2 she comes to the office and is interviewed twice (the second
// time under the block "love1") and hands over the gold cross; in act 3 she
// visits the office, charms the robot and leaves it interviewable; in act 4
// she drinks in the bar and powders her nose while the bar holds its
// breath, is caught at the arcade with Brian and sits in the cells for the
// double interview.
//
// The rooms place her; this class is what she does herself: her looks and
// evidence by act, her choice of talk, her hooks and her six walks.
#pragma once

#include <string>

#include "characters/npc.h"

namespace velsor {

class Love : public Npc {
  RT_OBJECT(Love, Npc, "love")
 public:
  int lovePositioning = 0;  // act 3: walking to her place by the robot
  int loveLeaving = 0;      // walking out through a door
  int loveReturning = 0;    // act 4: back from the bar's toilet

  // Her own timers.
  enum Timer { kBackFromToilet = 5, kLovePicture = 6, kTalkOnReturn = 7 };

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onDestroy() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  int interviewConversation() const override;
  void afterInterview() override;
  void walkEnded() override;

  // The number she opens a talk with, from the story and her stored one.
  static int conversationFor(int act, const std::string& room, int stored, bool brianThere);

  // Walks the others start: called in by the office phone in act 2 (from
  // x 220, she stops at x 400) and brought in by the robot in act 3 (she
  // stops 100 short of the detective and talks).
  void walkInAfterCall();
  void walkInToTheRobot();

 private:
  enum class Walk { None, AfterCall, ToTheRobot, Positioning, LeavingOffice, ToToilet, FromToilet, LeavingBar };
  Walk walk_ = Walk::None;

  void go(Walk w, double headX, double endX);
  void lockTheBar(int locked);
  void lovePicture();
};

// Love in the room, or nullptr.
inline Love* love() { return rt::instanceFirst<Love>(); }

}  // namespace velsor

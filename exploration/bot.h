// Pimbo, the detective's robot: object `bot`. Not a member of the character
// family, but it carries the same fields and answers the same six numbered
// timers, so rings, conversations and interviews treat it like a character.
// It follows the detective, opens its own ring when tapped, juggles when
// idle, waves under the pointer, steps aside before conversations and plays
// the conversation animations the story cues ask for.
#pragma once

#include <array>
#include <string>

#include "characters/npc.h"
#include "runtime/engine.h"

namespace velsor {

constexpr int kHelpLines = 20;

// The 20 hints in a language ("EN_us" or "PT").
std::array<std::string, kHelpLines> helpLinesFor(const std::string& language);

class Bot : public rt::Instance, public CharacterFields {
  RT_OBJECT(Bot, rt::Instance, "bot")
 public:
  int stay = 0;
  int storyMoving = 0;
  int botPositioning = 0;
  int conversationMoving = 0;
  int convAnimation = 0;
  rt::SpriteId animation;
  int spriteChange = 0;
  double previousSprite = 2;
  int _idleCounter = 0;
  int _idleLoop = 0;
  std::array<std::string, kHelpLines> helpArray;
  std::string emptyInventory;
  std::string nullInterview;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onAnimationEnd() override;

  void resetIdleCounter() override { _idleCounter = 0; }

  // Starts its ordinary conversation (the number in `convsInds` at "bot").
  void startConversation();

  // --- Story walks (`storyMoving`) ------------------------------------------------
  // Act 3, the office: in from the door to the detective, where it talks.
  void startApproachWalk(double targetX);
  // Act 3, the office: to its place by the window at x 624, where it stays.
  void startPositioningWalk();
  // Act 4, the bar: into the toilets at 6 pixels a frame.
  void startToiletWalk();
  static constexpr double kPositionX = 624;
  static constexpr double kToiletWalkSpeed = 6;

  // Per-frame pieces, in the order the step runs them.
  void follow();
  void idle();
  void wave();
  void conversationWalk();
  void conversationStance();
  // The tap on the robot (part of idling).
  void tap();
  // The story walk under way.
  void storyWalk();

 private:
  // anim_bot_open's events run once each per play.
  int openEventsDone_ = 0;
};

// The running robot, or nullptr.
Bot* theBot();

// The robot's empty-inventory line ("" without a robot).
std::string botEmptyInventoryLine();

// Whether the robot walks with the detective: it exists, is visible, does
// not stay behind and has joined (`hasBot`).
bool botWithDetective();

// What the robot's timers 1 and 5 run after its conversations.
void botStoryHook();
void botQuestHook();

// --- Stepping aside before a conversation ---------------------------------------
struct StepAside {
  bool move = false;
  double targetX = 0;  // bot_distance beside the detective, away from the partner
};
// The decision of the step-aside for the robot at `botX`, the detective at
// `detX` and the partner at `partnerX` (horizontal distances).
StepAside botStepAside(double botX, double detX, double partnerX);
// Starts the step-aside (6 px a frame toward the target), or runs the
// conversation's second phase at once when the robot is not in the way.
void moveBot();

}  // namespace velsor

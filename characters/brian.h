// Brian (key "brian"), the tennis coach staying at the hotel, Love's lover
// and the hand that held the knife. In act 2 he is polite and useless in the
// hotel lobby; in act 4 he runs out of the arcade when the detective comes
// in, is found in his room on the fifth floor with his lamp, is arrested
// there by Garcia and is questioned in the cells together with Love (the
// double interview, whose end is always read here).
#pragma once

#include "characters/npc.h"
#include "characters/poses.h"

namespace velsor {

class Brian : public Npc, public CharacterPoses {
  RT_OBJECT(Brian, Npc, "brian")
 public:
  rt::SpriteId anim_back;  // his back turned, in the arcade

  enum Timer { kRunOut = 6 };
  static constexpr double kRunSpeed = 15;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onAlarm(int n) override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  int interviewConversation() const override { return 3; }
  void afterInterview() override;
  void questTalk() override {}
  void afterQuest() override;

  // The arcade shows him with his back turned; 60 frames later he runs out.
  void standWithBackTurned();
  // His room's first scene: the lamp in his hands.
  void holdLamp();

 private:
  int running_ = 0;
};

inline Brian* brian() { return rt::instanceFirst<Brian>(); }

}  // namespace velsor

// Manel (key "manuel"), the owner of the GAF bar. In act 2 he is interviewed
// twice (the second time under the block "manuel1", after Serafim's arrest),
// hands over Garcia's handcuffs, which also opens Angel Night (the stand-up
// show) for good, is carried to the police station by taxi and led to the
// cells, handing over the chef's photo as he goes. He gives side quest 2 and
// stands behind his bar again in acts 4 and 5.
#pragma once

#include "characters/npc.h"

namespace velsor {

class Manuel : public Npc {
  RT_OBJECT(Manuel, Npc, "manuel")
 public:
  int movingToJail = 0;

  enum Timer { kQuestEndCard = 6 };

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onDestroy() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  int interviewConversation() const override;
  void afterInterview() override;
  int questNumber() const override { return 2; }
  void questTalk() override;
  void afterQuest() override;
};

inline Manuel* manuel() { return rt::instanceFirst<Manuel>(); }

// Opens the stand-up show for good: `standUp` "on", written to the settings.
void switchStandUpOn();

}  // namespace velsor

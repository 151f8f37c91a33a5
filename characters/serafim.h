// Serafim (key "serafim"), the Hotel Velsor's night receptionist, who took
// the gold cross from the body. In act 2 he stands in the hotel lobby, is
// questioned once by the detective, leaves with him by taxi and is jailed at
// the police station, handing over Manel's card out of spite. He gives the
// hotel card in side quest 1 and takes part in the quest talks; he is back
// at his desk in acts 4 and 5.
#pragma once

#include "characters/npc.h"
#include "characters/poses.h"

namespace velsor {

class Serafim : public Npc, public CharacterPoses {
  RT_OBJECT(Serafim, Npc, "serafim")
 public:
  int movingToJail = 0;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  int interviewConversation() const override { return 5; }
  void afterInterview() override;
  void afterQuest() override;
};

inline Serafim* serafim() { return rt::instanceFirst<Serafim>(); }

}  // namespace velsor

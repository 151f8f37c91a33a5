// Stuart (key "stuart"), Serafim's nephew, who works the arcade by day and
// lent Brian the hotel's master key. He sells the sleeping pill in side
// quest 2; in act 4 he crouches behind a machine when Garcia leads Love
// away, and once Brian is in jail he hands over the master key.
#pragma once

#include "characters/npc.h"
#include "characters/poses.h"

namespace velsor {

class Stuart : public Npc, public CharacterPoses {
  RT_OBJECT(Stuart, Npc, "stuart")
 public:
  void onCreate() override;
  void onDestroy() override;
  void onRoomEnd() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  int questNumber() const override { return 2; }
  void afterQuest() override;
  void walkEnded() override;

  // His low pose: act 4 between Love's arrest and Brian's.
  static bool crouching();
};

inline Stuart* stuart() { return rt::instanceFirst<Stuart>(); }

}  // namespace velsor

// Filo (key "filomena"), the police station's clerk, who keeps a cupboard
// of untested gadgets. The station's layout places her. In act 4 she hands
// over the localizer, with which the station's phone reaches Garcia.
#pragma once

#include "characters/npc.h"

namespace velsor {

class Filo : public Npc {
  RT_OBJECT(Filo, Npc, "filo")
 public:
  void onCreate() override;
  void onRoomEnd() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
};

inline Filo* filo() { return rt::instanceFirst<Filo>(); }

}  // namespace velsor

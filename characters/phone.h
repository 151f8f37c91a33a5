// The office telephone `phone` in the detective's office. In act 2 it rings
// once Vila-Lobos has handed over his docket: answering it is Garcia's call
// (`garciaReady`); later it phones Love, who walks in. In act 3 the
// detective's own call brings the robot back into the office. One object
// plays several item conversations by switching its `name` ("phone",
// "phone1", "phone2").
#pragma once

#include "conversation/interact.h"

namespace velsor {

class Phone : public Interact {
  RT_OBJECT(Phone, Interact, "phone")
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease() override;
  void onAlarm(int n) override;

  // Rings: the ringing picture and the ring.
  void ring();
  bool ringing() const;
  // From the use until its conversation has ended.
  bool inCall() const { return inCall_; }

 private:
  void use();
  void afterCall();
  bool inCall_ = false;
};

// The office phone's ring starts again as the pause menu closes while Garcia
// is calling, unless the call is being taken.
void restartOfficePhoneRing();

}  // namespace velsor

// The police station's telephone `policePhone`. In act 2 it can phone Love
// instead of the office phone; in act 4, once Filo's localizer is held, it
// reaches Garcia's lab, and from then on the station's street door lets the
// detective out (`loveReady`). Its names switch between "policePhone" and
// "policePhone1" to pick its item conversation.
#pragma once

#include "conversation/interact.h"

namespace velsor {

class PolicePhone : public Interact {
  RT_OBJECT(PolicePhone, Interact, "policePhone")
 public:
  enum Frame { kAtRest = 0, kLifted = 2 };

  void onCreate() override;
  void onAlarm(int n) override;

 private:
  void use();
  void afterCall();
};

// The receiver of the station's phone, lifted (Garcia on it as act 4 opens)
// or put down; nothing without the phone.
void setPolicePhoneLifted(bool lifted);

}  // namespace velsor

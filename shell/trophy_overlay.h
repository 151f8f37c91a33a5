// The trophy shelf's overlay: the picture of the shelf over the view
// (`img_achs`), one `trophy` per unlocked achievement, the one description
// balloon (`trophyDesc`) and the close button (`button_close_achs`).
// Back to front: the overlay, the trophies, the balloon.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

class ImgAchs : public rt::Instance {
  RT_OBJECT(ImgAchs, rt::Instance, "img_achs")
 public:
  void onCreate() override;
  void onViewChange(const rt::View& before) override;
};

class Trophy : public rt::Instance {
  RT_OBJECT(Trophy, rt::Instance, "trophy")
 public:
  int _id = -1;  // the achievement slot
  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onViewChange(const rt::View& before) override;
};

class TrophyDesc : public rt::Instance {
  RT_OBJECT(TrophyDesc, rt::Instance, "trophyDesc")
 public:
  std::string _title, _str;
  void onCreate() override;
  void onGlobalHold() override;
  void onDraw() override;
  void onViewChange(const rt::View& before) override;
};

class ButtonCloseAchs : public rt::Instance {
  RT_OBJECT(ButtonCloseAchs, rt::Instance, "button_close_achs")
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease() override;
  // Keeps its place from the view's right edge.
  void onViewChange(const rt::View& before) override;
};

// Where a trophy's balloon stands: at the bottom of the room for the top
// rows' trophies, at the top for the others.
double trophyBalloonY(int slot);

}  // namespace velsor

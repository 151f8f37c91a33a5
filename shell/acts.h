// The act machine: the end of an act behind closing curtains, the move to the
// next act's first room, its opening there, and what the curtains do when
// they finish opening or closing. Also the two story pieces that belong to
// the stage: the flashback and the full-screen story picture.
#pragma once

#include "runtime/engine.h"
#include "shell/seams.h"

namespace velsor {

// Ends the current act: the curtains close and (but in act 6) the next act
// starts 120 frames later through main's timer 4 (startNextAct).
void closeAct();
// Run by an act's first room, in its set-up, while the act is being opened.
void openAct();

// The first room of an act (acts 2 to 6); empty for act 1.
const char* actFirstRoom(int act);


class Analepse : public rt::Instance {
  RT_OBJECT(Analepse, rt::Instance, "analepse")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
  void onViewChange(const rt::View& before) override;
};

// A full-screen story picture; its creator gives it the sprite and arms its
// timer 0 (how long it shows).
class ImgMoment : public rt::Instance {
  RT_OBJECT(ImgMoment, rt::Instance, "img_moment")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
  void onAlarm(int n) override;
  void onViewChange(const rt::View& before) override;
};

// Creates a story picture with its sprite and showing time (the table of
// the pictures: spr_hotel_img 105, spr_hug_img 120, spr_high5_img 90,
// spr_love_img 120, spr_chutlu_img 90).
ImgMoment* showMoment(const std::string& spriteName);
// The same with the place and showing time given by the caller.
void showStoryPicture(const std::string& spriteName, double x, double y, int frames);
// The flashback, made by the conversation cue "anim_analepse".
void makeAnalepse(double x, double y);

}  // namespace velsor

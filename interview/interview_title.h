// The interview banner `interview_title`: a conversation line with code 10
// makes it at the top of the view, and it carries the game into the
// interview of `npcInterview`.
//
// This is the banner's own part: it stops the tune, plays the newspaper
// sound, pops its picture in and holds frame 6, then hands over 60 frames
// later to whatever opens the interview (`interviewHandOver`).
#pragma once

#include <functional>
#include <string>

#include "runtime/engine.h"

namespace velsor {

class InterviewTitle : public rt::Instance {
  RT_OBJECT(InterviewTitle, rt::Instance, "interview_title")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
  void onAlarm(int n) override;
};

// Makes the banner at (x, y); `sprite` replaces the default picture
// (empty: the banner of the player's language).
InterviewTitle* makeInterviewTitle(double x, double y, const std::string& sprite);

// What runs when the banner has been shown for 60 frames: the interview
// opens (room change, portraits, controller). Until the interview is linked
// the banner goes and exploring comes back.
std::function<void(InterviewTitle&)>& interviewHandOver();

}  // namespace velsor

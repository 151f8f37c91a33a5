// The interview banner `interview_title`: a conversation line with code 10
// makes it at the top of the view, and it carries the game into the
// interview of `npcInterview`.
//
// It stops the tune, plays the newspaper sound and pops its picture in; at
// the end of its animation it holds frame 6 and loads the interviewee's
// portraits, and 60 frames later the interview room opens. While it shows,
// Escape and the back key do nothing.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

class InterviewTitle : public rt::Instance {
  RT_OBJECT(InterviewTitle, rt::Instance, "interview_title")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
  void onAlarm(int n) override;
  // Keeps its place from the view's centre.
  void onViewChange(const rt::View& before) override;
};

// Makes the banner at (x, y); `sprite` replaces the default picture
// (empty: the banner of the player's language).
InterviewTitle* makeInterviewTitle(double x, double y, const std::string& sprite);

}  // namespace velsor

// The show around the story: the audience strip along the top of the view
// that laughs, gasps and applauds on cue, the crowd cues a conversation line
// fires when it is shown, and the animation cues that take the place of a
// line and hand the conversation back when they end.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

// The audience strip (at most one is addressed at a time, through `g.crowd`).
class Crowd : public rt::Instance {
  RT_OBJECT(Crowd, rt::Instance, "crowd")
 public:
  std::string laughType;
  int hide = 0;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
};

// Plays audience type 0 to 4, 30 frames from now.
void crowd_laugh(int type);
// A persistent applauding strip.
void crowd_applaud();

// Fires one crowd cue of type `type` (text, as the data files hold it).
void fireCrowdCue(const std::string& type);
// Fires every crowd cue of the running conversation recorded for `line`.
void search_for_crowd(const std::string& line);
void search_for_crowd(int line);
// Runs the first animation cue of the running conversation recorded for
// `line` (code 6 calls it with the line before the one to show).
void searchForAnimation(const std::string& line);
void searchForAnimation(int line);
// Runs the named animation cue and sets `nextLineAnim`.
void searchAnimationIndex(const std::string& name);

// Hands a conversation held by a cue back: opens the gate and presents the
// following line with the cue's code.
void resumeConversation();

}  // namespace velsor

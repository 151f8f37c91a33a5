/*
 * Fills the object returned by convLinks() with small functions, so the conversation engine can
 * reach the robot, the poses and the cues through it. A second call only assigns the same
 * functions again.
 */
#include "conversation/world_links.h"

#include "characters/npc.h"
#include "characters/poses.h"
#include "conversation/conv_links.h"
#include "conversation/cues.h"
#include "exploration/bot.h"

namespace velsor {

void linkWorldToConversations() {
  ConvLinks& L = convLinks();
  L.stepAside = [] { moveBot(); };
  L.crowdCues = [](int line) { search_for_crowd(line); };
  L.animationCue = [](int line) { searchForAnimation(line); };
  L.talkPose = [](rt::Instance& i) { npc_talk(&i); };
  L.idleAll = [] { npc_idle("all"); };
  L.lampPose = [](rt::Instance& i) { npc_lampPose(&i); };
  // Other instances are left alone; at 0 the robot's follow() and idle() choose its strip again.
  L.robotRests = [](rt::Instance& i) {
    if (i.is<Bot>()) static_cast<Bot&>(i).spriteChange = 0;
  };
  // Garcia draws his own shadow; it goes while his interview runs.
  L.interviewOpens = [](rt::Instance& i) {
    if (i.is<Npc>() && static_cast<Npc&>(i).name == "garcia") static_cast<Npc&>(i).shadow.reset();
  };
  // Without a robot both phrases are dropped here.
  L.robotPhrases = [](const std::string& emptyInventory, const std::string& nullInterview) {
    if (Bot* b = theBot()) {
      b->emptyInventory = emptyInventory;
      b->nullInterview = nullInterview;
    }
  };
}

}  // namespace velsor

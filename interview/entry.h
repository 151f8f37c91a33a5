// The way into an interview and back: whether the detective is ready for
// it, the robot's refusal when he is not, the controller made when the
// banner has shown, the interview room's set-up, and the return to the room
// that was left with the outcome handed to the suspect's timer 3.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

// The fixed evidence of the side-quest interviews of "garcia" and "manuel".
const std::vector<std::string>& questInterviewEvidence(const std::string& key);

// With flag 0: whether the inventory holds every item key of the
// character's `itemsList` (an empty list is ready); with flag 1: the fixed
// evidence of its side-quest interview (garcia and manuel only).
bool readyForInterview(rt::Instance* character, int flag);
// The robot says its not-ready-for-interview line.
void showNullInterview();

// The banner has shown: the interview room is entered and the controller
// made (the double interview when `npcClicked` is Brian).
void openInterviewFromBanner();
// The controller of an ordinary interview, with its block read.
void startInterview();
// The controller of the double interview; its block is read once the
// player has chosen who opens it.
void prepare_super_interview();

// The interview room's set-up.
void setupInterviewRoom();
// The interview room's background while a suspect ("love" or "brian") is
// questioned in the double interview.
void setInterviewBackground(const std::string& suspect);

// Ends the interview and goes back to the room it began in.
void endInterview();
// The Exit path: the tune stops and the interview ends with its outcome
// untouched.
void leaveByExit();

// What a game left or loaded during an interview takes away: the screen's
// objects, the controller and the portraits.
void removeInterviewScreen();

}  // namespace velsor

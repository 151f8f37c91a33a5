// What the conversation engine asks of the rest of the game: the characters'
// keys and poses, the robot's step-aside, the show's cues, the button rings
// and the taxi menu. The defaults use what the engine can reach itself (the
// character family's and the interactables' fields, the detective, the ring
// removal); where the owner's routine lives elsewhere the default keeps a
// conversation running on its own (no special poses, cues that play nothing
// and hand back at once). The game points these at the real routines at
// start-up; tests point them at stand-ins.
#pragma once

#include <functional>
#include <string>

#include "runtime/object.h"

namespace velsor {

struct ConvLinks {
  // The `name` field (the character or object key) of a character, the
  // robot, the taxi or an interactable; nullptr for an instance without one.
  std::function<std::string*(rt::Instance&)> nameOf;
  // The detective's `phoning` field.
  std::function<bool()> detectivePhoning;
  // Whether an object's conversation turns the pair to face each other
  // (its `turnAllowed`).
  std::function<bool(rt::Instance&)> objectTurns;

  // Poses: a character's talking pose (`npc_talk`), every character back to
  // rest (`npc_idle("all")`), brian's lamp pose at the start of his talk in
  // his room, and what the robot resets when it rests between lines (its
  // `spriteChange`).
  std::function<void(rt::Instance&)> talkPose;
  std::function<void()> idleAll;
  std::function<void(rt::Instance&)> lampPose;
  std::function<void(rt::Instance&)> robotRests;

  // The robot steps aside before a story conversation (`moveBot`); when it
  // is done, or not in the way, `startUniConv_phase2` must run.
  std::function<void()> stepAside;
  // The show: the crowd cues recorded for a shown line
  // (`search_for_crowd`), and the animation cue recorded for line k
  // (`searchForAnimation`), which hands the conversation back when it ends.
  std::function<void(int line)> crowdCues;
  std::function<void(int line)> animationCue;

  // The action-button ring goes (`clearButtons`).
  std::function<void()> clearButtons;
  // No character, robot or interactable stays marked as clicked.
  std::function<void()> clearClicked;
  // The taxi destination menu over the detective's question balloon
  // (`fetchTaxiQuestions`).
  std::function<void()> taxiMenu;
  // The question menu's exit in the office in act 3: the robot comes along
  // and a taxi is called with its departure set.
  std::function<void()> officeExitTaxi;
  // An interview opens with this partner (garcia's `shadow` goes to 0).
  std::function<void(rt::Instance&)> interviewOpens;
  // The robot's own lines from the taxi file: its empty-inventory line and
  // its not-ready-for-interview line.
  std::function<void(const std::string& emptyInventory, const std::string& nullInterview)> robotPhrases;

  // Whole random numbers from 0 to n, both ends included.
  std::function<int(int n)> randomInt;
};

// The links in use.
ConvLinks& convLinks();
// Puts every link back to its default.
void resetConvLinks();

// --- Helpers over the links -----------------------------------------------------------
// The key of an instance ("" for none).
std::string keyOf(rt::Instance* i);
// The first live instance whose key is `key` ("toze" and "toze1" both find
// the barber's son); nullptr when none is present.
rt::Instance* findByKey(const std::string& key);

}  // namespace velsor

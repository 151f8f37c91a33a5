// One-balloon messages: the look text of an object or a character, the
// detective's refusal, the robot's jokes and its hint for the story stage.
// Each shows one balloon, puts the game into conversation mode and leaves
// it to `main`'s timer 1 to switch to look-message mode, in which the next
// press dismisses the balloon.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

void show_look_message(rt::Instance* target);
void show_bad_message(rt::Instance* target);
void show_joke();
void show_help();

// The hint for the story stage: an index into the robot's help lines. In an
// act without a hint of its own the robot has nothing to add (13).
int getHelpIndex();
constexpr int kHelpNothingToAdd = 13;
// The hint's text in the robot's language.
std::string getHelp();

// What the look button shows: the target's look text or its refusal.
enum class LookText { Look, Bad };
LookText lookTextFor(bool targetIsObject, const std::string& key, bool botWithDetective, int act);

// The pop-in picture of a balloon for a text (sized by its length in
// characters) in the robot's style or the characters'.
std::string balloonPopInSprite(const std::string& text, bool robotStyle);

// The line the robot says when it has no joke to tell.
std::string noJokeLine();

}  // namespace velsor

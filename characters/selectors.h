// Conversation selectors: which numbered conversation a character opens,
// from the act, the room and the story flags.
//
// Each selector comes in two layers. The `pick...` functions are plain
// functions of the story state (the globals in `g`, the room name and what
// the inventory holds, passed in as a StoryContext); they give the number
// and the side effects to carry out, and write only story flags. The
// `xxx_startUniConv` / `xxx_startQuestConv` / `xxx_afterInterview` routines
// wrap them: they read the live state, store the number in `convsInds` or
// `questsInds`, carry out the effects and start the conversation.
//
// Rules are tried in order and a later rule that holds wins; where none
// holds the stored number stays.
#pragma once

#include <functional>
#include <string>

namespace velsor {

// What a selector may look at besides the globals.
struct StoryContext {
  int act = 1;
  std::string room;
  // Whether the inventory holds an item with this key.
  std::function<bool(const std::string&)> held = [](const std::string&) { return false; };
  bool mariaInRoom = false;  // `maria` is in the room
  bool tozeAllVHS = false;   // `toze`'s allVHS field
};

// The live context: `g.act`, the current room, the real inventory, the
// characters present.
StoryContext currentStoryContext();

struct Pick {
  int number = 1;
  bool handOverHandcuffs = false;  // give "handcuffs" and switch the stand-up show on
  int questInterview = 0;          // 1 or 2: set `questInterview`; 0 leaves it
  bool tvIsSpeaker = false;        // the bedroom TV becomes `objClicked`
};

// --- Story conversations (number for `convsInds`) ---------------------------
// `stored` is the character's number before the selector runs.
Pick pickGarcia(const StoryContext& c, int stored);
Pick pickManuel(const StoryContext& c, int stored);
Pick pickSerafim(const StoryContext& c, int stored);
Pick pickBrian(const StoryContext& c, int stored);
// `garciaStored` is Garcia's stored story number (Filo reads it).
Pick pickFilomena(const StoryContext& c, int stored, int garciaStored);
Pick pickStuart(const StoryContext& c, int stored);

// --- Quest conversations (number for `questsInds`) ----------------------------
Pick pickGarciaQuest(const StoryContext& c, int q, int stored);
Pick pickManuelQuest(const StoryContext& c, int stored);
Pick pickStuartQuest(const StoryContext& c, int stored);
Pick pickAntonioQuest(const StoryContext& c, int stored);
Pick pickTozeQuest(const StoryContext& c, int stored);

// --- After an interview (outcome in `cracked`, asker in `g.asker`) ------------
// These also write the flags their tables name (`tutorial`,
// `garciaInterviewed`, ...); `interviewed` is the suspect's field, passed in
// and out.
Pick pickGarciaAfterInterview(bool cracked, int& interviewed);
Pick pickGarciaAfterInterviewQuest(bool cracked, int& interviewed);
Pick pickManuelAfterInterview(bool cracked, int& interviewed);
Pick pickManuelAfterInterviewQuest(bool cracked, int& interviewed);

// Whether the inventory holds a quest interview's fixed evidence ("garcia"
// or "manuel").
bool questEvidenceHeld(const StoryContext& c, const std::string& who);

// --- The selectors the characters run -----------------------------------------
// Each runs with `npcClicked` holding its character (the after-interview ones
// set it themselves) and starts the conversation it picked.
void garcia_startUniConv();
void garcia_startQuestConv(int q);
void garcia_afterInterview(int cracked);
void garcia_afterInterviewQuest(int cracked);
void manuel_startUniConv();
void manuel_startQuestConv();
void manuel_afterInterview(int cracked);
void manuel_afterInterviewQuest(int cracked);
void serafim_startUniConv();
void serafim_startQuestConv(int q);
void brian_startUniConv();
void brian_startQuestConv();
void filomena_startUniConv();
void stuart_startUniConv();
void stuart_startQuestConv();
void antonio_startQuestConv();
void tony_startQuestConv();
void estrela_startQuestConv();
void toze_startQuestConv();
// Minor characters: one random phrase.
void antonio_startUniConv();
void estrela_startUniConv();
void tony_startUniConv();
void toze_startUniConv();

}  // namespace velsor

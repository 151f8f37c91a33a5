// The conversation controller `uniConv` and the routines that start, run and
// end a conversation.
//
// A story conversation is a scripted exchange between the detective, the
// robot and one partner (the character in `npcClicked`), advanced one line
// per tap. The code under line k of the record decides how line k+1 is
// presented (`nextUniConv`).
#pragma once

#include <string>
#include <vector>

#include "conversation/conv_record.h"
#include "runtime/engine.h"

namespace velsor {

// The action codes under the lines of a record.
enum class LineCode {
  verrinSpeaks = 0,
  botSpeaks = 1,
  partnerSpeaks = 2,
  endAndAdvance = 3,
  questionMenu = 4,
  endNoAdvance = 5,
  playAnimation = 6,
  taxiMenu = 7,
  phoneSpeaks = 8,
  endToPartner = 9,
  openInterview = 10,
  otherSpeaks = 11,
};
// The code a text names; false for any other text.
bool parseLineCode(const std::string& text, LineCode& out);

// The controller. The record's lines, cues and question data live here (a
// record read anew leaves nothing of an earlier one behind).
class UniConv : public rt::Instance, public ConvRecord {
  RT_OBJECT(UniConv, rt::Instance, "uniConv")
 public:
  int cont = 1;
  int allowed = 0;
  int quest = 0;
  int taxi = 0;
  int phone = 0;
  std::vector<std::string> questionsGrey;
  // The key of the menu on show: its pages turn on it even after an answer
  // that keeps the menu open has moved `cont` on.
  std::string menuKey;

  void onCreate() override;
  void onDraw() override {}
  void onAlarm(int n) override;
  void onGlobalPress() override;

  // The record's question data, under the partner's names.
  QuestionTable& partnerQuestions() { return questions; }
};

// The running controller, or nullptr.
UniConv* currentUniConv();

// Makes a controller and stores it in `uniConv`. A controller still running
// is ended first, with its balloons and menu (one conversation at a time).
UniConv* makeController();

// Starts the conversation with `npcClicked` (quest 1: a side-quest
// conversation of quest `questNumber`; ordinary ones pass 0 and -1).
void startUniConv(int quest, int questNumber);
// The second half of the start: facing, balloons, the opening line.
void startUniConv_phase2();
// Ends whatever conversation or menu is shown, at once. Restores no mode.
void endConv();
// Presents the next line (k picks the code: the one under line k - 1).
void nextUniConv(int k);

// Reads the record for the partner into the running controller.
void loadConv(const std::string& key, int number, int quest, int questNumber);
// The file a conversation reads, and the tags it looks for, by the rules of
// the key, the room, the act and the quest.
struct ConvSource {
  std::string file;  // relative data-file name
  std::string key;   // block key
  int number = 0;
};
ConvSource conversationSource(const std::string& key, int number, int quest, int questNumber,
                              int act, const std::string& room, const std::string& lang);

// Ends a conversation that cannot go on (a missing or broken record, an
// unknown code, a line outside the record): everything goes and exploring
// comes back 5 frames later. No conversation number changes.
void abortConversation();

// The animation cues a record may name, with the code that presents the
// line after them; false for a name the game does not know.
bool animationCueNext(const std::string& name, int& next);
// Runs the cue of line `line` as one that plays nothing and hands the
// conversation back at once (the links' default; the game links the show's
// own cues).
void playCueAtOnce(int line);

// Arms timer n of `main` (nothing when `main` does not exist).
void armMain(int n, int frames);

}  // namespace velsor

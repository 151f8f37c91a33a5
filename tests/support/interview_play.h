// Playing an interview as the player does: taps on the asker buttons, the
// question lines, the evidence boxes and Go, and taps anywhere to move on;
// and reading what the screen shows (the round banner, the balloons).
//
//   InterviewScene scene(game);           // Garcia in the waiting room, the banner up
//   ASSERT_TRUE(play.toAskerChoice());
//   play.chooseAsker(kDetective);
//   play.putQuestion("Since when ...", "badge");
//   EXPECT_EQ(play.verdictAnswer(), "All right ...");
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"
#include "support/game_boot.h"

namespace testsupport {

class InterviewPlay {
 public:
  explicit InterviewPlay(GameBoot& game) : game_(game) {}

  // Steps until the interview room shows its asker buttons (or the
  // double interview's Ready).
  bool toAskerChoice(int limit = 400);
  // Taps the detective's (0) or the robot's (1) button and waits for the
  // round's question lines.
  bool chooseAsker(int askerNo);
  // Both: the asker buttons awaited, then one chosen.
  bool begin(int askerNo) { return toAskerChoice() && chooseAsker(askerNo); }
  // Act 4: taps the starter toggle `times` times, then Ready, and waits for
  // the round's question lines.
  bool chooseStarterAndReady(int toggles);
  // Waits for the round's question lines and evidence grid (the sheet of
  // the first interview tapped away when it shows).
  bool toChoosing(int limit = 400);
  // The question lines on show.
  std::vector<std::string> questions() const;
  // Taps the question line with this text, the evidence box of this item
  // (paging down when it is further on), then Go; waits for the question's
  // balloon. False when one of them cannot be found.
  bool putQuestion(const std::string& question, const std::string& itemKey);
  // Taps anywhere for the verdict and waits for the answer balloon's text.
  std::string verdictAnswer(int limit = 200);
  // Taps anywhere to go on after an answer.
  void moveOn();
  // Taps the question line, the box and Go without waiting.
  bool tapQuestionLine(const std::string& question);
  bool tapEvidence(const std::string& itemKey);
  bool tapGo();
  bool tapExit();

  // What the screen shows.
  std::string roundBanner() const;   // the round banner's picture, "" when none
  bool crackedShown() const;
  bool failedShown() const;
  std::string questionBalloon() const;  // the asker's question, "" when none
  std::string answerBalloon() const;    // the answer once it shows, "" when none

  // Taps a point away from every widget.
  void tapAnywhere();
  // Steps until the game is back in a game room (not the interview room).
  bool backInRoom(int limit = 600);

 private:
  GameBoot& game_;
};

// Where an interview is to begin: the act, the room, the suspect and the
// evidence held.
struct SceneSpec {
  int act = 1;
  std::string room = "set02";
  std::string suspect = "garcia";
  std::vector<std::string> items = {"badge", "glasses", "dossier"};
  int tutorial = 1;
  // A slot the game is saved into from the pause menu before the banner
  // (0: none).
  int saveSlot = 0;
};

// A game exploring `room` with the suspect there, its evidence in the
// inventory, and its interview banner just made, as the last line of its
// pre-interview talk makes it (the double interview when the suspect is
// "brian": Love stands beside him).
struct InterviewScene {
  InterviewScene(GameBoot& game, const SceneSpec& spec = {});
  rt::Instance* suspect = nullptr;
  bool ready = false;
  double playerX = 0, playerY = 0, botX = 0, botY = 0;
};

}  // namespace testsupport

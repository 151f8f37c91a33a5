// The stand-up room's menu (`objStandup_Menu`) and its buttons. Before and
// after a show: Start, Scores, Quit Game and Options; while a show is paused
// behind the curtains: Continue, Scores, Quit Menu and Options. The menu
// opens and closes the stage curtains for the show, ends a show once the
// robot has said goodbye (the score is posted to the leaderboard and kept in
// the local table) and leaves the stand-up part of the game.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "standup/score_table.h"

namespace velsor {

class StandupMenu : public rt::Instance {
  RT_OBJECT(StandupMenu, rt::Instance, "objStandup_Menu")
 public:
  static constexpr double kPauseCurtainSpeed = 10;
  static constexpr int maxEntries = kScoreEntries;

  int endGame = 0;
  int closeCurtains = 0;
  std::vector<std::string> highscoreNames;
  std::vector<int> highscoreScores;
  int playerScore = 0;

  void onCreate() override;
  void onStep() override;
  void onUser(int n) override;  // 0 close the curtains, 1 open them, 2 end of the show
  void onDraw() override {}

  // The buttons' actions.
  void startShow();
  void quitGame();
  void quitMenu();
  void showScores(int highlight = -1, int showScore = -1);
  void closeScores();

 private:
  void closeTheCurtains();
  void openTheCurtains();
  void endOfShow();
  void showPauseMenu();
};

// The room's menu, or nullptr.
StandupMenu* standupMenu();

// A button of the stand-up menu: fades in after a delay, lights while the
// pointer is over it, acts on a left press while shown.
class StandupMenuButton : public rt::Instance {
  RT_OBJECT(StandupMenuButton, rt::Instance, "standupMenuButton")
 public:
  int cont = 0;      // 0 the menu before and after a show, 1 the pause menu
  int counter = 0;   // frames before it is drawn
  double alpha = 0;  // the fade-in

  void onCreate() override;
  void onDraw() override;
  void onPress() override;
  void onUser(int n) override;  // 0 takes the picture of its mode
  // Shown again, fading in after `delay` frames (-1: at once, as it was).
  void showAgain(int delay);

 protected:
  virtual std::string picture() const = 0;
  virtual void act() = 0;
  int fadeDelay = 0;
};

class StandupStartButton : public StandupMenuButton {
  RT_OBJECT(StandupStartButton, StandupMenuButton, "button_standupStart")
 public:
  StandupStartButton() { counter = fadeDelay = 5; }
 protected:
  std::string picture() const override;
  void act() override;
};

class StandupQuitButton : public StandupMenuButton {
  RT_OBJECT(StandupQuitButton, StandupMenuButton, "button_standupQuit")
 public:
  StandupQuitButton() { counter = fadeDelay = 15; }
 protected:
  std::string picture() const override;
  void act() override;
};

class StandupScoresButton : public StandupMenuButton {
  RT_OBJECT(StandupScoresButton, StandupMenuButton, "button_standupScores")
 public:
  StandupScoresButton() { counter = fadeDelay = 10; }
 protected:
  std::string picture() const override;
  void act() override;
};

// Back from the score table; hidden whenever the table is not up.
class StandupBackButton : public StandupMenuButton {
  RT_OBJECT(StandupBackButton, StandupMenuButton, "button_standupBack")
 public:
  void onCreate() override;
 protected:
  std::string picture() const override { return "spr_button_back"; }
  void act() override;
};

// A short message over the closed curtains (a show that cannot start).
class StandupNotice : public rt::Instance {
  RT_OBJECT(StandupNotice, rt::Instance, "objStandup_notice")
 public:
  std::string text;
  void onCreate() override;
  void onAlarm(int n) override;
  void onDraw() override;
};

// Stops every sound left paused (a show paused and then left).
void stopPausedSounds();

}  // namespace velsor

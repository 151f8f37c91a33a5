// The show on stage (`objStandupBot`): at once the robot at the microphone
// and the referee of one show. It says its opening lines one tap at a time,
// then tells jokes: a setup, a tap, three punchlines to choose from under
// the answer timer, the chosen one said aloud, a tap for the verdict. A
// right punchline fills the audience meter, builds a combo and scores; at
// the top of the meter the audience throws flowers. A miss empties the
// meter, costs a life and a spectator and brings a wave of tomatoes. During
// a wave the player moves the robot (a tap on the stage, or Left/Right/A/D)
// to catch or dodge, and the robot then walks back. After the fifth miss it
// says its closing lines and the menu closes the curtains.
//
// Timers: 0 a wave starts, 1 the wave is over, 2 time to answer, 3 next
// joke (or the end), 4 first opening line, 6 the applause fades, 7 the
// laughter fades.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/engine.h"
#include "standup/jokes.h"

namespace velsor {

class StandupBalloon;
class StandupArrow;
class StandupItemsManager;

class StandupBot : public rt::Instance {
  RT_OBJECT(StandupBot, rt::Instance, "objStandupBot")
 public:
  std::string state = "Init";
  int pontos = 0;
  int audienceMeter = 2;
  static constexpr int audienceMeterMin = 0;
  static constexpr int audienceMeterMax = 5;
  std::array<int, 5> audienceMeterScore = {1, 5, 10, 15, 20};
  int combo = 0;
  int comboLight = 0;
  int rightPunchline = 0;
  int rightAnswer = 0;
  std::string answerStr;
  int startingLifes = 6;
  int lifes = 6;
  int jokeCounter = 0;
  int punchlineTimer = -1;
  int punchlineMaxTimer = 8 * rt::kFps;
  int punchlineMinTimer = 2 * rt::kFps;
  int punchlineDecay = rt::kFps;
  int punchlineJokesToDecay = 5;
  int groupChangeJokes = kJokesPerRun;
  JokeChoice jokes;
  std::vector<std::string> introLines, byeLines;
  int introIndex = 0, byeIndex = 0;
  double standupBotSpeed = 5;
  double standupBotSpeedReturn = 7;
  double posX = 0;
  int dirX = 0;
  double startPosX = 0;
  double xMin = 0, xMax = 0;
  int allowMovementTimer = 20;
  int drawUI = 0;
  int pause = 0;
  int unpause = 0;
  int pauseUI = 0;
  std::array<int, 8> alarmSaved{};  // alarm0 .. alarm7
  int dangerLight = 0, dangerLightToggle = 0, dangerLightTime = 0, dangerLightTimeDefault = 10;
  std::array<std::string, 2> punchlineSounds = {"snd_punchline_right1", "snd_punchline_right2"};
  rt::Ref<StandupItemsManager> itemManager;
  rt::Ref<StandupBalloon> standupBaloon;
  rt::Ref<StandupArrow> standupArrow;
  // The tail's visibility when the show paused, given back at the resume.
  bool pausedTailShown = false;
  // The last closing line has been said: the show is over, nothing pauses it.
  bool goodbyeSaid = false;

  void onCreate() override;
  void onDestroy() override;
  void onRoomEnd() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onKeyPress(rt::Key k) override;
  void onAnimationEnd() override;
  void onDraw() override;
  void onUser(int n) override;  // 0 right verdict, 1 miss, 3 the answer

  // The answer (user event 3): a button was pressed or the time ran out.
  void answer();
  // The only way the score changes.
  void ScoreGain(int change);
  // Escape, Backspace, the corner pause button and Continue: pause or resume.
  void escape();
  // A caught flower: the catch animation.
  void startCatch();
  // The robot's drawn body (its collision shape on stage).
  bool bodyBox(double& l, double& t, double& r, double& b) const;
  // The answer time of joke number n, in frames.
  int answerTimeFor(int jokeNumber) const;

 private:
  void say(const std::string& text);
  void ensureBalloon();
  void removeBalloon();
  void removeButtons();
  void firstOpeningLine();
  void nextOpeningLine();
  void nextJokeOrEnd();
  void question();
  void answerButtons();
  void verdict();
  void rightVerdict();
  void miss();
  // A wave follows the verdict: its sound swells in, the danger light
  // blinks, and the robot moves out 20 frames later.
  void waveFollows(const char* sound);
  void throwingPhase();
  void dodge();
  void walkBack();
  void nextClosingLine();
  void sayGoodbye();
  void pauseShow();
  void resumeShow();
  void completeResume();
  void releaseGlobals();
  bool released() const;
  bool catching() const;
  void showSprite(const char* name);
};

// The show on stage, or nullptr.
StandupBot* standupBot();

}  // namespace velsor

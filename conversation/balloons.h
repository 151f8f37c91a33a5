// Speech balloons and their pointer tail.
//
// A balloon pops in with an animation picked by the length of its text (in
// characters) and its style, then draws the text centred in a still picture
// of the same size. Frame 0 is the characters' style, frame 1 the robot's. A
// question balloon is the background of the question and taxi menus.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

enum class BalloonSize { Small, Medium, Big };
// Over 105 characters big, 50 to 105 medium, under 50 small; the length
// counts characters (UTF-8 code points), line breaks included.
BalloonSize balloonSizeFor(const std::string& text);
const char* popInSprite(BalloonSize s, bool robotStyle);
const char* stillSprite(BalloonSize s);
int textCentreHeight(BalloonSize s);  // 59, 49, 35
int wrapWidth(BalloonSize s);         // 240, 200, 160

constexpr double kPopInSpeed = 0.52;
constexpr double kBalloonLift = 36;  // balloons stand this far above a speaker
constexpr double kBalloonDepth = -5;

class Baloon : public rt::Instance {
  RT_OBJECT(Baloon, rt::Instance, "baloon")
 public:
  std::string str;
  int still = 0;
  int changeString = 1;
  int question = 0;
  double yPos = 0;
  double limit = -1;
  // The speaker's x it was last fitted round (fitBalloon); a new view fits
  // it again round the same x.
  bool fitted = false;
  double fittedAt = 0;

  void onCreate() override;
  void onViewChange(const rt::View& before) override;
  void onStep() override;
  void onAnimationEnd() override;
  void onDraw() override;

  // Shows a text: pops in anew with the size of the text in the given style.
  void show(const std::string& text, bool robotStyle);
  // Pops in as the question balloon (no text).
  void showQuestion();
  // Hides it (a hidden balloon forgets its text).
  void hide();
  bool robotStyle() const { return style_ == 1; }

 private:
  int style_ = 0;
};

class Arrow : public rt::Instance {
  RT_OBJECT(Arrow, rt::Instance, "arrow")
 public:
  double _distance = 15;
  void onCreate() override;
};

// Makes a balloon (hidden) at a position.
Baloon* makeBalloon(double x, double y);
// Makes the conversation's tail and stores it in `arrow`.
Arrow* makeArrow(double x, double y);

// The running balloons and tail, or nullptr.
Baloon* npcBalloon();
Baloon* verrinBalloon();
Arrow* tail();

// Fits `npc_baloon` to the view around the robot, or around a speaker
// (nullptr: the partner in `npcClicked`): a speaker near the right edge gets
// its balloon 50 px to its left with a mirrored tail, one near the left edge
// 50 px to its right.
void checkBotBalloon();
void checkNPCBalloon(rt::Instance* speaker);
// The fitting itself, for a balloon and its tail around an x.
void fitBalloon(Baloon& b, Arrow* t, double speakerX);

// Destroys every balloon and every tail.
void destroyBalloons();

}  // namespace velsor

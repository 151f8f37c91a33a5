/*
 * Runs the stand-up show as a state machine: `state` says what onStep() does, and releases of the
 * pointer or Enter, the balloon coming to rest and the alarms move it on. A joke goes from Start
 * (setup) through Punch (question) to an empty state while the buttons wait, then to Repeat and
 * the verdict. A wave adds Move and Return before alarm 3 brings the next joke or the End. Pausing
 * puts the running alarms by and stops them, and completeResume() sets them again once the
 * curtains are gone, so a joke goes on where it stopped.
 */
#include "standup/standup_bot.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/system.h"
#include "runtime/text.h"
#include "shell/achievements.h"
#include "shell/corner_button.h"
#include "shell/curtains.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/sound.h"
#include "standup/audience.h"
#include "standup/balloon.h"
#include "standup/items_manager.h"
#include "standup/punchline_buttons.h"
#include "standup/show_random.h"
#include "standup/stage.h"
#include "standup/stage_texts.h"
#include "standup/standup_menu.h"
#include "standup/thrown_items.h"

namespace velsor {

namespace {

constexpr const char* kIdle = "spr_bot_idle";
constexpr const char* kTalk = "spr_bot_talk";
constexpr const char* kWalk = "spr_bot_moveSU";
constexpr const char* kCatch = "anim_bot_catch";
constexpr const char* kWave = "spr_bot_wave";
constexpr double kCatchSpeed = 0.3;
constexpr double kKeyStep = 5.1;
constexpr const char* kMeterSprites[6] = {"spr_standup_meter0", "spr_standup_meter1", "spr_standup_meter2",
                                          "spr_standup_meter3", "spr_standup_meter4", "spr_standup_meter5"};

double effectsVolume() {
  SoundManager* m = soundManager();
  return m ? m->_soundsVolume : 1;
}

rt::Colour rgb(int r, int gr, int b) { return static_cast<rt::Colour>(r << 16 | gr << 8 | b); }

void drawStage(const char* sprite, double frame, double x, double y, double scale = 1) {
  rt::drawSpriteExt(rt::sprite(sprite), frame, x, y, scale, scale, 0, rt::c_white, 1);
}

}  // namespace

StandupBot* standupBot() { return rt::instanceFirst<StandupBot>(); }

// --- Creation and end ----------------------------------------------------------------------

void StandupBot::onCreate() {
  play_standup();
  rt::SoundId applause = rt::sound("snd_applaud");
  // Alarm 6 fades this sound's gain to 0, so a later show has to raise it again before playing.
  rt::audioSetGain(applause, effectsVolume(), 0);
  play_applaud();
  setAlarm(6, 105);

  depth = stage::kDepthRobot;
  xMin = 0;
  xMax = rt::roomWidth();
  itemManager = rt::instanceCreate<StandupItemsManager>(0, 0);

  const std::string path = jokesFilePath(g.language);
  const JokesFile file = readJokesFile(path);
  jokes.start(file, path);
  g.jokeNum = jokes.jokeNum();
  introLines = file.introLines;
  byeLines = file.byeLines;

  StandupAudience::seatAll();

  image_speed = stage::kRobotAnimSpeed;
  startPosX = posX = x;
  image_xscale = image_yscale = stage::kRobotScale;
  setSprite(rt::sprite(kIdle));

  // One corner pause button per show.
  rt::instanceDestroyAll<ButtonVerrinEsc>();
  createCornerPauseButton();
}

void StandupBot::releaseGlobals() {
  // The globals that named the show's pieces read empty once it is gone.
  if (g.player == this) g.player.reset();
  if (g.arrow == standupArrow || !g.arrow) g.arrow.reset();
  if (g.verrin_baloon == standupBaloon || !g.verrin_baloon) g.verrin_baloon.reset();
}

void StandupBot::onDestroy() {
  releaseGlobals();
  rt::instanceDestroyAll<ButtonVerrinEsc>();
}

void StandupBot::onRoomEnd() { releaseGlobals(); }

// --- Small helpers ------------------------------------------------------------------------------

bool StandupBot::released() const {
  if (pause) return false;
  return rt::mouseReleased() || rt::keyReleased(rt::Key::Enter);
}

// The sprite itself is the mark of a catch, so whatever changes it ends the catch; that is why
// dodge() and walkBack() ask here first.
bool StandupBot::catching() const { return showsSprite(kCatch); }

void StandupBot::showSprite(const char* name) { setSprite(rt::sprite(name)); }

bool StandupBot::bodyBox(double& l, double& t, double& r, double& b) const {
  const int w = rt::spriteWidth(sprite_index), h = rt::spriteHeight(sprite_index);
  if (w <= 1 || h <= 1) return false;
  const double ox = rt::spriteXOrigin(sprite_index);
  const double a = -ox * image_xscale, c = (w - ox) * image_xscale;
  const double inset = std::fabs(image_xscale) * w * 0.1;
  // A mirrored robot has a negative image_xscale and swaps the two edges, hence min and max. A
  // sprite 100 wide with its origin at 30 and a scale of -2 gives edges 60 and -140, and with the
  // inset of 20 the box runs from x - 120 to x + 40.
  l = x + std::min(a, c) + inset;
  r = x + std::max(a, c) - inset;
  t = y;
  b = y + h * std::fabs(image_yscale);
  return true;
}

int StandupBot::answerTimeFor(int n) const {
  // Whole-number division makes the time fall in steps: were punchlineJokesToDecay 5, jokes 1 to 5
  // would get the full time and jokes 6 to 10 one punchlineDecay less, down to punchlineMinTimer.
  const int t = punchlineMaxTimer - ((n - 1) / punchlineJokesToDecay) * punchlineDecay;
  return std::clamp(t, punchlineMinTimer, punchlineMaxTimer);
}

void StandupBot::ensureBalloon() {
  if (!standupArrow) standupArrow = rt::instanceCreate<StandupArrow>(0, 0);
  if (!standupBaloon) {
    StandupBalloon* b = rt::instanceCreate<StandupBalloon>(0, y - 36);
    standupBaloon = b;
  }
  standupBaloon->tail = standupArrow;
  g.arrow = standupArrow;
  g.verrin_baloon = standupBaloon;
}

void StandupBot::removeBalloon() {
  if (StandupBalloon* b = standupBaloon.get()) rt::instanceDestroy(b);
  if (StandupArrow* a = standupArrow.get()) rt::instanceDestroy(a);
  standupBaloon.reset();
  standupArrow.reset();
  g.arrow.reset();
  g.verrin_baloon.reset();
}

void StandupBot::removeButtons() { rt::instanceDestroyAll<StandupQuestionButton>(); }

void StandupBot::say(const std::string& text) {
  ensureBalloon();
  standupBaloon->sayLine(text);
}

// --- The frame ------------------------------------------------------------------------------------

void StandupBot::onStep() {
  if (unpause) {
    completeResume();
    return;
  }
  if (state == "Init") {
    if (drawUI == 0) {
      if (!rt::instanceExists<Curtain>()) drawUI = 1;
    } else if (alarm[4] < 0) {
      // Armed only while it is off; setting it in each frame would start the 25 frames over and
      // the first line would never come.
      setAlarm(4, 25);
    }
    return;
  }
  if (state == "Intro" && released()) {
    nextOpeningLine();
    return;
  }
  if (state == "Move") {
    dodge();
    return;
  }
  // These states need a balloon, so the verdict, which removes it, is not reached twice though
  // `state` stays Repeat.
  if (StandupBalloon* b = standupBaloon.get()) {
    const bool still = b->still == 1;
    if (state == "Start" && released() && still) question();
    else if (state == "Punch" && still) answerButtons();
    else if (state == "Repeat" && released() && still) verdict();
    else if (state == "End" && released() && still) nextClosingLine();
    return;
  }
  if (state == "Return") walkBack();
}

void StandupBot::onAlarm(int n) {
  switch (n) {
    case 0: throwingPhase(); break;
    case 1:
      state = "Return";
      // dirX is both direction and scale: walkBack() copies it to image_xscale, where 2 and -2
      // keep the robot's size and turn it.
      if (startPosX > x) dirX = 2;
      else if (startPosX < x) dirX = -2;
      break;
    case 2:
      // Running out of time counts as a wrong answer, and "..." tells answer() to play the cricket
      // instead of the fail sound.
      rightAnswer = 0;
      answerStr = "...";
      answer();
      break;
    case 3: nextJokeOrEnd(); break;
    case 4: firstOpeningLine(); break;
    case 6: rt::audioSetGain(rt::sound("snd_applaud"), 0, 1000); break;
    case 7: rt::audioSetGain(rt::sound("snd_laughs"), 0, 1000); break;
    default: break;
  }
}

void StandupBot::onUser(int n) {
  if (n == 0) rightVerdict();
  else if (n == 1) miss();
  else if (n == 3) answer();
}

void StandupBot::onKeyPress(rt::Key k) {
  if (k == rt::Key::Escape || k == rt::Key::Backspace) escape();
}

void StandupBot::onAnimationEnd() {
  if (catching()) {
    showSprite(kIdle);
    image_speed = pause ? 0 : stage::kRobotAnimSpeed;
  }
}

// --- Opening lines ------------------------------------------------------------------------------

void StandupBot::firstOpeningLine() {
  state = "Intro";
  StandupAudience::allQuiet();
  if (introLines.empty()) {
    // Nothing to open with: straight to the first joke.
    setAlarm(3, 20);
    return;
  }
  ensureBalloon();
  say(introLines[0]);
  introIndex = 1;
  showSprite(kTalk);
}

void StandupBot::nextOpeningLine() {
  if (introIndex < static_cast<int>(introLines.size())) {
    say(introLines[static_cast<size_t>(introIndex++)]);
    return;
  }
  if (StandupBalloon* b = standupBaloon.get()) b->hide();
  setAlarm(3, 20);
  showSprite(kIdle);
}

// --- Jokes ------------------------------------------------------------------------------------------

void StandupBot::nextJokeOrEnd() {
  StandupAudience::allQuiet();
  // The show goes on while lifes is above 1, so starting at 4 it would bear two misses and end on
  // the third.
  if (lifes > 1) {
    // Counted up before choose(), which is given the new joke's number, and taken back when there
    // is none, as onDraw() shows this count.
    jokeCounter += 1;
    if (jokes.choose(jokeCounter)) {
      state = "Start";
      say(jokes.current().setup);
      showSprite(kTalk);
      return;
    }
    // No joke to tell (a jokes file gone bad): the show ends politely.
    jokeCounter -= 1;
  }
  state = "End";
  removeBalloon();
  if (byeLines.empty()) {
    sayGoodbye();
    return;
  }
  say(byeLines[0]);
  byeIndex = 1;
  showSprite(kTalk);
}

void StandupBot::question() {
  const Joke& j = jokes.current();
  // openQuestion() gets the longest punchline, measured in characters and not bytes, since an
  // accented letter takes two or more bytes in UTF-8.
  std::string longest = j.right;
  for (const std::string* p : {&j.wrong1, &j.wrong2})
    if (rt::utf8Length(*p) > rt::utf8Length(longest)) longest = *p;
  if (StandupArrow* a = standupArrow.get()) {
    a->visible = false;
    a->x = x + 10;
  }
  standupBaloon->openQuestion(longest);
  state = "Punch";
  showSprite(kIdle);
}

void StandupBot::answerButtons() {
  play_sound("sound_ticking", 1);
  const Joke& j = jokes.current();
  // Each row draws from the punchlines left and takes its pick out, so none is used twice. Picks
  // of 2, 0 and 0 put wrong2 on top, the right one in the middle and wrong1 at the bottom.
  std::vector<std::pair<std::string, bool>> left = {{j.right, true}, {j.wrong1, false}, {j.wrong2, false}};
  StandupBalloon* b = standupBaloon.get();
  for (int row = 1; row <= 3; ++row) {
    const int pick = showrand::range(0, static_cast<int>(left.size()) - 1);
    // The pair is copied, so the text outlasts the erase.
    const auto [text, isRight] = left[static_cast<size_t>(pick)];
    left.erase(left.begin() + pick);
    double bx, by;
    punchlineRowPlace(b->qsize, b->x, b->y, row, bx, by);
    StandupQuestionButton* button = isRight ? static_cast<StandupQuestionButton*>(rt::instanceCreate<StandupRightQuestion>(bx, by))
                                            : rt::instanceCreate<StandupWrongQuestion>(bx, by);
    button->str = text;
    button->fitTo(b->qsize);
  }
  jokes.markTold();
  state = "";
  punchlineTimer = answerTimeFor(jokeCounter);
  setAlarm(2, punchlineTimer);
  showSprite(kIdle);
}

void StandupBot::answer() {
  if (state != "") return;  // one verdict a joke
  // Left running, alarm 2 would set rightAnswer to 0 before answer() turned it away, and a right
  // answer would be judged a miss.
  setAlarm(2, -1);
  state = "Repeat";
  removeButtons();
  say(answerStr);
  rt::audioStop(rt::sound("sound_ticking"));
  if (answerStr != "...") {
    showSprite(kTalk);
    play_sound(rightAnswer ? punchlineSounds[static_cast<size_t>(showrand::range(0, 1))] : "sound_punchline_fail", 1);
  } else {
    play_sound("sound_cricket", 1);
  }
}

void StandupBot::verdict() {
  if (rightAnswer) rightVerdict();
  else miss();
  rightAnswer = 0;
  answerStr.clear();
  showSprite(kIdle);
}

void StandupBot::rightVerdict() {
  removeButtons();
  removeBalloon();
  // The combo grows only when the meter was already full before this answer. The answer that fills
  // the meter still counts with combo 1, the next right one with 2.
  if (rightPunchline == 1 && audienceMeter == audienceMeterMax) {
    combo += 1;
    comboLight = 1;
  } else {
    rightPunchline = 1;
    combo = 1;
  }
  if (combo >= 30 && getAchievement(13) == 0) unlockAch("LV");
  audienceMeter = std::clamp(audienceMeter + 1, audienceMeterMin, audienceMeterMax);
  StandupAudience::allShout("Ah!");
  ScoreGain(audienceMeterScore[static_cast<size_t>(audienceMeter - 1)] * combo);
  if (audienceMeter == audienceMeterMax) {
    waveFollows("sound_laughter_2");  // flowers
  } else {
    rt::SoundId s = rt::sound("snd_laughs");
    // Alarm 7 fades the laughter out, so its gain is put back before each play. The fade starts
    // after 50 frames, ahead of the next joke at 80.
    rt::audioSetGain(s, effectsVolume(), 0);
    play_sound("snd_laughs", 1);
    setAlarm(7, 50);
    setAlarm(3, 80);
  }
}

void StandupBot::miss() {
  removeButtons();
  removeBalloon();
  audienceMeter = 0;
  if (rightPunchline == 1) {
    rightPunchline = 0;
    combo = 1;
    comboLight = 0;
  }
  std::vector<StandupAudience*> stay = StandupAudience::seated();
  // With no one seated, range(0, -1) would swap its ends and could return -1 as an index.
  if (!stay.empty()) stay[static_cast<size_t>(showrand::range(0, static_cast<int>(stay.size()) - 1))]->onUser(0);
  StandupAudience::allShout("Buh!");
  lifes -= 1;
  rt::debugPrint("lifes: " + std::to_string(lifes));
  // The same limit as in nextJokeOrEnd(): the last miss brings no wave, only a wait of 80 frames
  // before the show's end.
  if (lifes > 1) {
    waveFollows("sound_boo");  // tomatoes
  } else {
    setAlarm(3, 80);
  }
}

// --- Waves ---------------------------------------------------------------------------------------------

void StandupBot::waveFollows(const char* sound) {
  play_sound(sound, 1);
  rt::audioSetGain(rt::sound(sound), effectsVolume(), 1000);
  // The danger light is switched on along with this alarm, so it warns for allowMovementTimer
  // frames before the throwing starts.
  setAlarm(0, allowMovementTimer);
  dangerLight = 1;
  dangerLightToggle = 1;
}

void StandupBot::throwingPhase() {
  state = "Move";
  // Drops an old target, or the robot would set off by itself.
  posX = x;
  if (StandupItemsManager* m = itemManager.get()) m->onUser(rightPunchline == 1 ? 1 : 0);
}

void StandupBot::dodge() {
  if (!pause) {
    if (rt::mouseReleased()) {
      posX = std::clamp(rt::mouseX(), xMin, xMax);
    } else {
      const bool l = rt::keyHeld(rt::Key::Left), r = rt::keyHeld(rt::Key::Right);
      const bool a = rt::keyHeld(rt::Key::A), d = rt::keyHeld(rt::Key::D);
      // Left with Right, or A with D, cancel out. A key's target lies 5.1 away, and the walk below
      // needs more than standupBotSpeed, so that speed must stay under 5.1 for the keys to work.
      if ((l != r) || (a != d)) posX = (l || a) ? x - kKeyStep : x + kKeyStep;
    }
  }
  const double half = rt::spriteWidth(sprite_index) / 2.0;
  // std::clamp needs a lower bound that is not above the upper, which the max ensures in a view
  // narrower than the sprite.
  posX = std::clamp(posX, viewLeft() + half, std::max(viewLeft() + half, viewRight() - half));
  if (posX > x) dirX = 2;
  else if (posX < x) dirX = -2;
  // Within one step of the target the robot stops; a full step would carry it past and back again
  // each frame.
  if (std::fabs(posX - x) > standupBotSpeed && !pause) {
    x += posX > x ? standupBotSpeed : -standupBotSpeed;
    if (!catching()) showSprite(kWalk);
    image_xscale = dirX;
  } else if (!pause && !catching()) {
    showSprite(kIdle);
  }
}

void StandupBot::walkBack() {
  if (catching() || pause) return;
  if (std::fabs(startPosX - x) > standupBotSpeedReturn) {
    x += startPosX > x ? standupBotSpeedReturn : -standupBotSpeedReturn;
    showSprite(kWalk);
    image_xscale = dirX;
    return;
  }
  // The last bit, at most one step, is covered at once, so the robot stands exactly at startPosX
  // again.
  x = startPosX;
  showSprite(kIdle);
  image_xscale = stage::kRobotScale;
  state = "";
  setAlarm(3, 30);
}

void StandupBot::startCatch() {
  setSprite(rt::sprite(kCatch));
  image_index = 0;
  image_speed = pause ? 0 : kCatchSpeed;
}

// --- Closing lines ----------------------------------------------------------------------------------

void StandupBot::nextClosingLine() {
  if (byeIndex < static_cast<int>(byeLines.size())) {
    say(byeLines[static_cast<size_t>(byeIndex++)]);
    return;
  }
  sayGoodbye();
}

void StandupBot::sayGoodbye() {
  removeBalloon();
  goodbyeSaid = true;
  showSprite(kWave);
  if (StandupMenu* m = standupMenu()) {
    // Set before the event, which pauseShow() sends too, so the menu can tell from it that the
    // show is over.
    m->endGame = 1;
    m->onUser(0);
  }
}

// --- Score ---------------------------------------------------------------------------------------------

void StandupBot::ScoreGain(int change) {
  // The total stops at 0 but the text shows the full change: 10 points and a change of -30 leave 0
  // under a red "-30".
  pontos = std::max(0, pontos + change);
  auto* t = rt::instanceCreate<StandupFadeText>(x, y - 20);
  t->text = std::to_string(change);
  t->color = change < 0 ? rgb(255, 0, 0) : rgb(0, 255, 0);
  t->fadeTime = 50;
  t->alarme = 50;
  t->heightGain = 20;
  t->pause = pause;
  if (pontos >= 15000 && getAchievement(12) == 0) unlockAch("ST");
}

// --- Pause and resume --------------------------------------------------------------------------------

void StandupBot::escape() {
  // Once the robot has said goodbye the show only ends; while the options
  // screen or the score table is up, Escape belongs to them.
  if (goodbyeSaid || optionsScreenOpen() || standupScoreTableShowing()) return;
  if (g.curtainsMode != 0) return;
  if (!pause && !unpause) pauseShow();
  else if (pause) resumeShow();
}

void StandupBot::pauseShow() {
  pause = 1;
  rt::audioPauseAll();
  if (StandupMenu* m = standupMenu()) m->onUser(0);
  if (StandupBalloon* b = standupBaloon.get()) b->setPause(true);
  StandupArrow* a = standupArrow.get();
  // question() hides the arrow, so its state has to be remembered, or resuming would show it
  // during the question.
  pausedTailShown = a && a->visible;
  if (a) a->visible = false;
  for (StandupFadeText* t : rt::instances<StandupFadeText>()) t->pause = 1;
  for (StandupCrowdText* t : rt::instances<StandupCrowdText>()) t->freeze();
  pauseUI = drawUI;
  drawUI = 0;
  for (int n = 0; n < 8; ++n) {
    // An alarm that is off is saved as -1 and stays off later. A second run would save -1 over all
    // of them; escape() prevents it by testing pause and unpause.
    alarmSaved[static_cast<size_t>(n)] = alarm[n];
    setAlarm(n, -1);
  }
  speed = 0;
  image_speed = 0;
  if (StandupItemsManager* m = itemManager.get()) m->pause = 1;
  for (StandupQuestionButton* q : rt::instances<StandupQuestionButton>()) q->pause = 1;
  for (StandupAudience* s : rt::instances<StandupAudience>()) s->onUser(1);
  for (StandupThrown* t : rt::instances<StandupThrown>()) t->onUser(1);
}

void StandupBot::resumeShow() {
  pause = 0;
  // Only asks for the resume: onStep() calls completeResume() in each frame until the curtains are
  // gone.
  unpause = 1;
  if (StandupMenu* m = standupMenu()) m->onUser(1);
}

void StandupBot::completeResume() {
  if (g.curtainsMode != 0 || rt::instanceExists<Curtain>()) return;
  for (int n = 0; n < 8; ++n) setAlarm(n, alarmSaved[static_cast<size_t>(n)]);
  rt::audioResumeAll();
  drawUI = pauseUI;
  unpause = 0;
  image_speed = catching() ? kCatchSpeed : stage::kRobotAnimSpeed;
  for (StandupFadeText* t : rt::instances<StandupFadeText>()) t->pause = 0;
  if (StandupBalloon* b = standupBaloon.get()) b->setPause(false);
  if (StandupItemsManager* m = itemManager.get()) m->pause = 0;
  for (StandupQuestionButton* q : rt::instances<StandupQuestionButton>()) q->pause = 0;
  for (StandupCrowdText* t : rt::instances<StandupCrowdText>()) t->unfreeze();
  if (StandupArrow* a = standupArrow.get()) a->visible = pausedTailShown;
  for (StandupAudience* s : rt::instances<StandupAudience>()) s->onUser(2);
  for (StandupThrown* t : rt::instances<StandupThrown>()) t->onUser(2);
}

// --- Drawing -------------------------------------------------------------------------------------------

void StandupBot::onDraw() {
  const double f = image_index;
  const double vl = viewLeft(), w = viewRight() - viewLeft();
  drawStage("sprCrowdChairs", f, viewCentreX(), viewBottom(), 2);
  const double mx = vl + w / 7, my = viewTop() + 50;
  drawStage(kMeterSprites[std::clamp(audienceMeter, 0, 5)], f, mx, my);
  if (comboLight == 1) {
    // The danger light below draws this same sprite blinking, and a steady copy here would hide
    // the blink.
    if (dangerLight != 1) drawStage("sprStandupComboLight", f, mx, my);
    const rt::SpriteId badge = rt::sprite("sprStandupCombo");
    drawStage("sprStandupCombo", f, mx, my);
    rt::setFont(rt::font("fnt_badaboom_small"));
    rt::setHAlign(rt::HAlign::Center);
    rt::setVAlign(rt::VAlign::Middle);
    rt::drawTextExtColour(mx + rt::spriteWidth(badge) / 2.0, my + rt::spriteHeight(badge) / 3.0,
                          "x" + std::to_string(combo), -1, -1, rt::c_white, 1);
  }
  if (dangerLight == 1 && !pause) {
    // The light changes every dangerLightTimeDefault frames: at 10 it would be on for ten and off
    // for ten.
    if (++dangerLightTime >= dangerLightTimeDefault) {
      dangerLightToggle = dangerLightToggle ? 0 : 1;
      dangerLightTime = 0;
    }
    if (dangerLightToggle == 1) drawStage("sprStandupComboLight", f, mx, my);
  }
  const double kx = vl + w - w / 7;
  drawStage("sprStandupCounter", f, kx, my);
  rt::setFont(rt::font("fnt_badaboom_small"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(kx, my, std::to_string(jokeCounter), -1, -1, rt::c_white, 1);
  // The robot, standing on the stage: its top at its y.
  const double feet = rt::spriteYOrigin(sprite_index) * std::fabs(image_yscale);
  // The sprite is placed by its origin, so that offset is added: with the origin 40 down and a
  // scale of 2 it is drawn at y + 80 and its top lies at y, the top that bodyBox() reports.
  rt::drawSpriteExt(sprite_index, image_index, x, y + feet, image_xscale, image_yscale, 0, rt::c_white, 1);
}

}  // namespace velsor

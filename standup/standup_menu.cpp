/*
 * Runs the stand-up room's menu around one show. Start checks the jokes, clears the stage, opens
 * the curtains and creates the robot. User event 0 sets the curtains closing, and the menu's step
 * waits until neither is closing before it shows the pause menu or, with endGame set, ends the
 * show and enters the score. The buttons pass their presses on to the menu or the robot, and on
 * Start and Quit the value of cont picks both picture and action. Hiding a button only clears its
 * visible flag, so the same instances serve before a show, in a pause and afterwards.
 */
#include "standup/standup_menu.h"

#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "shell/config.h"
#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/menu_buttons.h"
#include "shell/online.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "standup/audience.h"
#include "standup/balloon.h"
#include "standup/items_manager.h"
#include "standup/jokes.h"
#include "standup/mic.h"
#include "standup/punchline_buttons.h"
#include "standup/stage_texts.h"
#include "standup/standup_bot.h"
#include "standup/thrown_items.h"

namespace velsor {

namespace {

// Falls back to a gain of 1 when there is no sound manager.
double effectsVolume() {
  SoundManager* m = soundManager();
  return m ? m->_soundsVolume : 1;
}

template <class T>
T* button() {
  return rt::instanceFirst<T>();
}

rt::Instance* optionsButton() { return rt::instanceFirst<ButtonOptionsMenu>(); }

// Start, Scores, Quit and Options together.
void setMenuShown(bool shown) {
  if (auto* b = button<StandupStartButton>()) b->visible = shown;
  if (auto* b = button<StandupScoresButton>()) b->visible = shown;
  if (auto* b = button<StandupQuitButton>()) b->visible = shown;
  if (rt::Instance* o = optionsButton()) o->visible = shown;
}

// Shows the four with their fade-in delays again (the pause menu).
void fadeMenuIn() {
  if (auto* b = button<StandupStartButton>()) b->showAgain(5);
  if (auto* b = button<StandupScoresButton>()) b->showAgain(10);
  if (auto* b = button<StandupQuitButton>()) b->showAgain(15);
  if (auto* o = dynamic_cast<MenuButton*>(optionsButton())) {
    o->visible = true;
    o->counter = 20;
    o->alpha = 0;
    o->image_alpha = 0;
  }
}

// Puts Start and Quit into the same mode. The user event must follow the change of cont, because
// each button chooses its picture from it. Scores has one picture for both modes and is not
// touched.
void setMode(int cont) {
  for (StandupMenuButton* b : {static_cast<StandupMenuButton*>(button<StandupStartButton>()),
                               static_cast<StandupMenuButton*>(button<StandupQuitButton>())}) {
    if (!b) continue;
    b->cont = cont;
    b->onUser(0);
  }
}

// Whatever a show left on stage.
void clearStage() {
  rt::instanceDestroyAll<StandupBot>();
  rt::instanceDestroyAll<StandupItemsManager>();
  rt::instanceDestroyAll<StandupAudience>();
  rt::instanceDestroyAll<StandupBalloon>();
  rt::instanceDestroyAll<StandupArrow>();
  rt::instanceDestroyAll<StandupQuestionButton>();
  rt::instanceDestroyAll<StandupFadeText>();
  rt::instanceDestroyAll<StandupThrown>();
}

}  // namespace

StandupMenu* standupMenu() { return rt::instanceFirst<StandupMenu>(); }

// Sound ids serve as indexes into the asset table, so the loop reaches every sound. Sounds that
// are playing go on, which lets the callers start the menu tune first and call this afterwards.
void stopPausedSounds() {
  const auto& table = rt::Engine::get().assets().sounds();
  for (size_t i = 0; i < table.size(); ++i) {
    rt::SoundId s{static_cast<int>(i)};
    if (rt::audioIsPaused(s)) rt::audioStop(s);
  }
}

// --- The menu controller ----------------------------------------------------------------

void StandupMenu::onCreate() {
  visible = false;
  g.encryptKey = scoreTableKey();
  g.curtainsMode = 0;
  endGame = 0;
  closeCurtains = 0;
  // Needs g.encryptKey set above; endOfShow saves with the same key. From here on the menu works
  // on its two lists and does not load the table again.
  const ScoreTable t = loadScoreTable(g.encryptKey);
  highscoreNames = t.names;
  highscoreScores = t.scores;
}

// closeCurtains is a latch: clearing it before acting makes the branch run once for each closing.
// While a curtain is missing the step just waits. At the end of a show, mode 0 is set before user
// event 2, so Start and Quit have the right pictures when the menu reappears.
void StandupMenu::onStep() {
  CurtainLeft* l = rt::instanceFirst<CurtainLeft>();
  CurtainRight* r = rt::instanceFirst<CurtainRight>();
  if (!l || !r || !closeCurtains || l->closing || r->closing) return;
  closeCurtains = 0;
  if (endGame) {
    endGame = 0;
    setMode(0);
    onUser(2);
  } else {
    showPauseMenu();
  }
}

void StandupMenu::onUser(int n) {
  switch (n) {
    case 0: closeTheCurtains(); break;
    case 1: openTheCurtains(); break;
    case 2: endOfShow(); break;
    default: break;
  }
}

// A missing curtain is hung a quarter of its sprite's width outside the view (a sprite 400 wide
// starts 100 beyond the edge) and then joins the loop that sets them all closing.
void StandupMenu::closeTheCurtains() {
  const double quarter = rt::spriteWidth(rt::sprite("spr_curtain")) / 4.0;
  if (!rt::instanceExists<CurtainLeft>()) rt::instanceCreate<CurtainLeft>(viewLeft() - quarter, kCurtainY);
  if (!rt::instanceExists<CurtainRight>()) rt::instanceCreate<CurtainRight>(viewRight() + quarter, kCurtainY);
  for (Curtain* c : rt::instances<Curtain>()) {
    // At the end of a show the curtains keep the speed they already have.
    if (!endGame) c->curtainSpeed = kPauseCurtainSpeed;
    c->closing = 1;
    c->opening = 0;
    c->setAlarm(0, -1);
    c->persistent = true;
  }
  closeCurtains = 1;
  g.curtainsMode = 1;
}

// The way back from a pause: unlike startShow it leaves the stage as it is. Clearing closeCurtains
// cancels a closing still under way; otherwise onStep would bring up the pause menu over the
// resumed show.
void StandupMenu::openTheCurtains() {
  for (Curtain* c : rt::instances<Curtain>()) {
    c->curtainSpeed = kPauseCurtainSpeed;
    c->closing = 0;
    c->opening = 1;
  }
  setMenuShown(false);
  closeCurtains = 0;
  // The left curtain clears the flag when it is fully open.
  g.curtainsMode = rt::instanceExists<CurtainLeft>() ? 1 : 0;
}

void StandupMenu::showPauseMenu() {
  setMode(1);
  fadeMenuIn();
}

void StandupMenu::startShow() {
  const std::string path = jokesFilePath(g.language);
  // Tested before anything changes, so a failure leaves menu and curtains as they were and adds
  // only a notice. Older notices go first, so repeated presses do not pile them up.
  if (!readJokesFile(path).playable()) {
    rt::instanceDestroyAll<StandupNotice>();
    auto* n = rt::instanceCreate<StandupNotice>(viewCentreX(), viewTop() + 60);
    n->text = tr("The show cannot start: its jokes are missing.", "O espetáculo não pode começar: faltam as piadas.");
    return;
  }
  rt::instanceDestroyAll<StandupNotice>();
  clearStage();
  for (Curtain* c : rt::instances<Curtain>()) {
    c->curtainSpeed = kCurtainSpeed;
    c->closing = 0;
    c->opening = 1;
  }
  g.curtainsMode = rt::instanceExists<CurtainLeft>() ? 1 : 0;
  const StandupMic* mic = rt::instanceFirst<StandupMic>();
  const double micX = mic ? mic->x : standupMicX();
  const double micY = mic ? mic->y : 288;
  const double half = rt::spriteWidth(rt::sprite("sprMicrophone")) / 2.0;
  // The robot stands left of the microphone: with the microphone at (512, 288) and its sprite 40
  // wide, it is created at 512 - 20 - 10 = 482 and 288 - 96 = 192.
  g.player = rt::instanceCreate<StandupBot>(micX - half - 10, micY - 96);
  setMenuShown(false);
}

void StandupMenu::endOfShow() {
  StandupBot* b = standupBot();
  // Read before clearStage destroys the robot; without a robot the score is 0.
  playerScore = b ? b->pontos : 0;
  startTuneDirect("snd_jazz2");
  stopPausedSounds();

  ScoreTable t{highscoreNames, highscoreScores};
  const int place = enterScore(t, kShowName, playerScore);
  highscoreNames = t.names;
  highscoreScores = t.scores;
  saveScoreTable(t, g.encryptKey);

  clearStage();
  OnlineService& online = onlineService();
  // Here the local table opens and the menu returns only through its Back button; without the
  // service the menu comes back directly.
  if (online.available()) {
    online.postScore(configValue("service", "leaderboard", "velsor_lb_standup"), playerScore);
    online.showLeaderboards();
    showScores(place, playerScore);
    return;
  }
  setMenuShown(true);
}

// Takes the stand-up part down type by type and then creates the title. The curtains are not among
// the things destroyed here.
void StandupMenu::quitGame() {
  startTuneDirect("snd_mainMenu");
  const double fx = effectsVolume();
  rt::audioSetGain(rt::sound("snd_applaud"), fx, 1);
  // The show fades the laughter too; the story's audience laughs with it.
  rt::audioSetGain(rt::sound("snd_laughs"), fx, 1);
  stopPausedSounds();
  clearStage();
  rt::instanceDestroyAll<StandupCrowdText>();
  rt::instanceDestroyAll<StandupScoreBoard>();
  rt::instanceDestroyAll<StandupNotice>();
  rt::instanceDestroyAll<StandupStartButton>();
  rt::instanceDestroyAll<StandupScoresButton>();
  rt::instanceDestroyAll<StandupBackButton>();
  rt::instanceDestroyAll<ButtonOptionsMenu>();
  g.standUpOn = 0;
  g.curtainsMode = 0;
  createTitle(512, 0);
  // This runs inside the Quit button's own act(), the last call in onPress, so neither the button
  // nor the menu is used after these two lines.
  rt::instanceDestroyAll<StandupQuitButton>();
  rt::instanceDestroy(this);
}

// Gives up the paused show without entering its score. The global references are dropped first, so
// the restarted room does not begin with the old show's instances.
void StandupMenu::quitMenu() {
  startTuneDirect("snd_jazz2");
  stopPausedSounds();
  g.player.reset();
  g.arrow.reset();
  g.verrin_baloon.reset();
  rt::restartRoom();
}

// The board gets its own copy of the table. Both arguments stay -1 when the Scores button opens
// it, as no show has just ended.
void StandupMenu::showScores(int highlight, int showScore) {
  setMenuShown(false);
  rt::instanceDestroyAll<StandupScoreBoard>();
  auto* board = rt::instanceCreate<StandupScoreBoard>(0, 0);
  board->table = ScoreTable{highscoreNames, highscoreScores};
  board->highlight = highlight;
  board->showScore = showScore;
  if (auto* back = button<StandupBackButton>()) back->showAgain(5);
}

// Hidden buttons keep their cont, so closing the table during a pause brings back Continue and
// Quit Menu.
void StandupMenu::closeScores() {
  rt::instanceDestroyAll<StandupScoreBoard>();
  if (auto* back = button<StandupBackButton>()) back->visible = false;
  setMenuShown(true);
}

// --- The buttons ----------------------------------------------------------------------------------

void StandupMenuButton::onCreate() {
  depth = kDepthMenu;
  image_speed = 0;
  image_alpha = 0;
  // picture() is pure virtual in this class, so the first choice of picture has to wait until the
  // whole button is constructed.
  onUser(0);
}

void StandupMenuButton::onUser(int n) {
  if (n != 0) return;
  setSpriteKeepFrame(rt::sprite(picture()));
}

void StandupMenuButton::showAgain(int delay) {
  visible = true;
  if (delay < 0) return;
  counter = delay;
  alpha = 0;
  image_alpha = 0;
}

// The button is drawn before alpha is raised. With a delay of 5, five frames draw nothing, the
// sixth draws at 0 and the eleventh is the first at full strength.
void StandupMenuButton::onDraw() {
  if (counter > 0) {
    --counter;
    return;
  }
  image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0;
  drawSelf();
  if (alpha < 1) {
    alpha += 0.2;
    image_alpha = alpha > 1 ? 1 : alpha;
  }
}

void StandupMenuButton::onPress() {
  if (!visible) return;
  // The release of this press must not act on a menu button that shows up
  // under the pointer meanwhile (the shared latch of the menus).
  g.buttonReleased = 0;
  act();
}

std::string StandupStartButton::picture() const {
  if (cont == 0) return isEnglish() ? "spr_standup_start" : "spr_standup_comecar";
  return langSprite("spr_continue");
}

void StandupStartButton::act() {
  if (cont == 0) {
    if (StandupMenu* m = standupMenu()) m->startShow();
    return;
  }
  // Continue goes through the robot, the same call that the corner pause button makes.
  if (StandupBot* b = standupBot()) b->escape();
}

std::string StandupQuitButton::picture() const {
  return langSprite(cont == 0 ? "spr_quitGame" : "spr_quitMenu");
}

void StandupQuitButton::act() {
  StandupMenu* m = standupMenu();
  if (!m) return;
  if (cont == 0) m->quitGame();
  else m->quitMenu();
}

std::string StandupScoresButton::picture() const {
  return isEnglish() ? "spr_standup_scores" : "spr_standup_pontos";
}

void StandupScoresButton::act() {
  // The leaderboard of the online service, and our own table on screen.
  onlineService().showLeaderboards();
  if (StandupMenu* m = standupMenu()) m->showScores();
}

void StandupBackButton::onCreate() {
  StandupMenuButton::onCreate();
  // Must follow the base call; showScores makes the button visible later.
  visible = false;
}

void StandupBackButton::act() {
  if (StandupMenu* m = standupMenu()) m->closeScores();
}

// --- Notice -------------------------------------------------------------------------------------------

void StandupNotice::onCreate() {
  depth = kDepthMenu - 10;
  setAlarm(0, 150);
}

void StandupNotice::onAlarm(int n) {
  if (n == 0) rt::instanceDestroy(this);
}

void StandupNotice::onDraw() {
  rt::setFont(rt::font("fnt_menu"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  // The box leaves 15 pixels on each side of the text: a text 200 wide gets a box of 230.
  const double w = rt::textWidth(text) + 30;
  rt::setAlpha(0.85);
  rt::setColour(0x1E1410);
  rt::drawRectangle(x - w / 2, y - 20, x + w / 2, y + 20, false);
  rt::setAlpha(1);
  rt::setColour(rt::c_white);
  rt::drawTextExtColour(x, y, text, -1, -1, 0xF4EDE1, 1);
}

}  // namespace velsor

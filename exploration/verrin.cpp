/*
 * Turns presses and walking keys into the detective's walks, and plays his idling, story moves and
 * wake-up scenes. A floor press only records a target and sets move flags in `g`; the step then
 * has walk() steer by speed until he is close enough, and arrivalDispatch() arms a timer on the
 * chosen target. Key walks change x directly instead, and walk() leaves them alone. The move flags
 * and clicked references in `g` are shared with the rings and conversations, so code that cancels
 * a walk or closes a ring here must reset them together.
 */
#include "exploration/verrin.h"

#include <algorithm>
#include <cmath>

#include "characters/actor_seams.h"
#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/cues.h"
#include "conversation/interact.h"
#include "conversation/item_conv.h"
#include "exploration/doors.h"
#include "conversation/question_menu.h"
#include "conversation/rings.h"
#include "exploration/bot.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// Empty until setLensMaker() is called, so hold() tests it before the call.
LensMaker gLensMaker;

bool isWalkKey(rt::Key k) {
  return k == rt::Key::D || k == rt::Key::Right || k == rt::Key::A || k == rt::Key::Left;
}
bool isRightKey(rt::Key k) { return k == rt::Key::D || k == rt::Key::Right; }

// onKeyHeld() walks only on a count of exactly 1, so D and A together, or D and Right together, do
// not move him.
int walkKeysHeld() {
  int n = 0;
  for (rt::Key k : {rt::Key::D, rt::Key::Right, rt::Key::A, rt::Key::Left})
    if (rt::keyHeld(k)) ++n;
  return n;
}

// No character, robot or object stays marked as having its ring open.
void clearAllMarks() {
  rt::forEachInstance<rt::Instance>([](rt::Instance& i) {
    if (CharacterFields* c = characterFields(&i)) c->clicked = 0;
    if (i.is<Interact>()) static_cast<Interact&>(i).clicked = 0;
  });
}
void clearObjectMarks() {
  for (Interact* o : rt::instances<Interact>()) o->clicked = 0;
}
void clearPartnerMarks() {
  rt::forEachInstance<rt::Instance>([](rt::Instance& i) {
    if (CharacterFields* c = characterFields(&i)) c->clicked = 0;
  });
}

// Gives an empty key for null or for an instance that is neither kind, so callers can compare the
// result without testing first.
std::string targetKey(rt::Instance* i) {
  if (!i) return "";
  if (i->is<Interact>()) return static_cast<Interact*>(i)->name;
  if (CharacterFields* c = characterFields(i)) return c->name;
  return "";
}

// How far from the target he stops. The instance must not be null; any other kind gives 0, which
// makes its own x the goal.
double objectDistance(rt::Instance* i) {
  if (i->is<Interact>()) return static_cast<Interact*>(i)->obj_distance;
  if (i->is<Npc>()) return static_cast<Npc*>(i)->obj_distance;
  return 0;
}

double partnerDistance(rt::Instance* i) {
  if (CharacterFields* c = characterFields(i)) return c->npc_distance;
  return 0;
}

void removeBalloons() {
  rt::instanceDestroyAll<Baloon>();
  rt::instanceDestroyAll<Arrow>();
}

// Whether an instance of one of the classes lies under the point.
template <class... Kinds>
bool anyAt(double x, double y) {
  return (... || (rt::instanceAtPoint<Kinds>(x, y) != nullptr));
}
// The same for objects known only by name so far.
bool anyNamedAt(std::initializer_list<std::string_view> objNames, double x, double y) {
  for (std::string_view n : objNames)
    for (rt::Instance* i : rt::instancesNamed(n))
      if (i->containsPoint(x, y)) return true;
  return false;
}

}  // namespace

// `g.player` holds a general instance, so its type is checked before the cast.
Verrin* detective() {
  rt::Instance* p = g.player.get();
  return p && p->is<Verrin>() ? static_cast<Verrin*>(p) : nullptr;
}

bool pressTakenAt(double x, double y) {
  return anyAt<Interact, ButtonsInteract, Bot, Npc, ButtonQuestion, Baloon, ItemBox, ItemNext, ItemPrevious,
               CurtainLeft, CurtainRight, Crowd>(x, y) ||
         anyNamedAt({"itemSprite", "taxi", "agente1", "agente2", "agente3", "oil_room"}, x, y);
}

bool pressOnItemBarAt(double x, double y) {
  return anyAt<ItemBox, ItemNext, ItemPrevious, Hask>(x, y) || anyNamedAt({"itemSprite"}, x, y);
}

void setLensMaker(LensMaker maker) { gLensMaker = std::move(maker); }

bool isStreetForLens(const std::string& room) {
  return room == "set03" || room == "rm_policeStreet" || room == "rm_arcadeStreet" ||
         room == "rm_hotelStreet" || room == "rm_park";
}

// --- Creation and timers ------------------------------------------------------------------

void Verrin::onCreate() {
  sprite_index = rt::sprite("spr_verrinIdle");
  image_speed = 0.264;
  // The scale doubles the figure, and the sign of image_xscale is also his facing: 2 is right, -2
  // is left.
  image_xscale = image_yscale = 2;
  persistent = true;
  g.playerDir = 2;
  g.playerMove = 0;
  g.playerAllowMove = 1;
  g.playerMoveFree = 0;
  g.playerMoveObject = 0;
  g.npcClicked.reset();
}

void Verrin::onAlarm(int n) {
  switch (n) {
    case kVerrinInteractAgain:
      g.interactAllowed = 1;
      break;
    case kVerrinRising:
      if (g.tutorial == 1) {
        setSprite(rt::sprite("spr_verrinRising"));
        image_index = 0;
        image_speed = 0.264;
      }
      break;
    case kVerrinWaking:
      setSprite(rt::sprite("spr_verrinWaking"));
      image_index = 0;
      break;
    case kVerrinDoubleTurn:
      doubleTurn();
      break;
    case kVerrinFootstep:
      if (SoundManager* m = soundManager()) m->_stepsPlaying = 1;
      play_sound("snd_step", 2);
      // The timer rearms itself, so footsteps repeat every 20 frames until it is stopped.
      setAlarm(kVerrinFootstep, 20);
      break;
    default:
      break;
  }
}

// --- Walking keys ----------------------------------------------------------------------------

void Verrin::onKeyHeld(rt::Key k) {
  if (!isWalkKey(k) || walkKeysHeld() != 1) return;
  if (g.pauseMode != 0 || g.mainMenuMode != 0 || g.interviewMode != 0 || g.itemsMenuMode != 0 ||
      g.elevatorMode != 0 || walkToTaxi != 0 || g.throughDoor != 0 || g.normalMode != 1)
    return;
  // Walking off by key closes an open ring, so its target and marks are dropped with the buttons.
  if (rt::instanceExists<ButtonsInteract>()) {
    g.objClicked.reset();
    g.npcClicked.reset();
    clearAllMarks();
    clearButtons();
  }
  const bool right = isRightKey(k);
  const double nx = x + (right ? kVerrinSpeed : -kVerrinSpeed);
  // At a bound he stays as he is (walking pose and footsteps included)
  // until the key goes up.
  if (right ? !(nx < boundMax()) : !(nx > boundMin())) return;
  if (g.playerMoveFree == 1 || g.playerMoveObject == 1 || g.playerMoveNPC == 1) {
    // A key first cancels a walk under way; the key walk starts next frame.
    g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
    g.keyboardPressed = 0;
    // While exploring, this frame's step now runs idle(), which zeroes the speed. Without this
    // pause the old speed would go on pushing him, since walk() returns early for key walks and
    // never clears it.
    return;
  }
  if (shining == 1) endShine();
  g.playerMove = 1;
  g.keyboardPressed = 1;
  g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
  x = nx;
  showWalkStrip();
  face(right ? 2 : -2);
}

void Verrin::onKeyRelease(rt::Key k) {
  if (!isWalkKey(k)) return;
  if (g.pauseMode != 0 || g.mainMenuMode != 0 || g.interviewMode != 0 || g.itemsMenuMode != 0 ||
      g.elevatorMode != 0 || g.throughDoor != 0 || g.normalMode != 1)
    return;
  // Releasing one of two held keys lands here too; the key still down is then the only one held
  // and can start him again.
  g.playerMove = 0;
  g.keyboardPressed = 0;
  stop_step();
}

// --- The step ----------------------------------------------------------------------------------

bool Verrin::exploring() const {
  return g.normalMode == 1 && g.conversationMode == 0 && g.elevatorMode == 0;
}

void Verrin::onStep() {
  // Pausing skips everything below, including presses and the lens count.
  if (g.pauseMode != 0) {
    // The walk to a waiting taxi goes on under the pause menu.
    if (walkToTaxi == 1) walkToWaitingTaxi();
    return;
  }
  if (exploring()) {
    // A release is the only thing here that ends a hold early, so the count is cleared before
    // hold() can add to it.
    if (rt::mouseReleased()) lupaTimer = 0;
    // Floor presses are read before walk() is chosen, so a new walk starts in the same frame.
    floorPress();
    hold();
    if (g.playerMove == 1)
      walk();
    else if (g.throughDoor == 0)
      idle();
  } else if (g.conversationMode == 1 && turnRight == 0) {
    facePartner();
  } else if (walkToTaxi == 1) {
    walkToWaitingTaxi();
  }
  if (verrinExits == 1) walkOutOfOffice();
  corridorTrigger();
  dismissLookMessage();
}

void Verrin::onEndStep() {
  if (visible && g.view_allowed == 1) followCamera(rt::view(), x);
}

void followCamera(rt::View& view, double x) {
  const double half = view.w / 2;
  // Outside these limits the view keeps its last place. With a view 512 wide, x 260 puts the left
  // edge at 4, and a step on to 256 leaves it at 4.
  if (x - half > 0 && x + half < rt::roomWidth()) view.x = x - half;
}

// --- Story moves --------------------------------------------------------------------------------

void Verrin::facePartner() {
  if (rt::Instance* partner = g.npcClicked.get()) {
    int dir;
    // In act 5 he faces right toward the robot wherever it stands.
    if (partner == g.bot.get() && g.act == 5)
      dir = 2;
    else
      dir = partner->x > x ? 2 : -2;
    image_xscale = dir;
  }
  // The facing is copied to playerDir because idle() restores it from there after the talk.
  g.playerDir = image_xscale > 0 ? 2 : -2;
  g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
  speed = 0;
}

void Verrin::walkToWaitingTaxi() {
  rt::Instance* taxi = rt::instanceNamed("taxi");  // the taxi has no class of its own yet
  // If the taxi is gone the walk is dropped, so the step stops calling this.
  if (!taxi) {
    walkToTaxi = 0;
    return;
  }
  g.playerMove = 1;
  if (std::fabs(x - taxi->x) < 8) {
    stop_step();
    speed = 0;
    setSprite(rt::sprite("spr_verrinIdle"));
    if (rt::Instance* b = g.bot.get()) b->setSprite(rt::sprite("spr_bot_idle"));
    // Arming the taxi's timer hands the scene over to it; clearing walkToTaxi makes sure that
    // happens once a walk.
    taxi->setAlarm(0, 1);
    walkToTaxi = 0;
  } else if (g.pauseMode == 1) {
    // The speed is set here only under the pause menu; otherwise whatever speed he already has is
    // kept.
    setSpeedDirection(4.22, taxi->x > x ? 0 : 180);
  }
}

// Runs three times, with the two flags as its state: right for 75 frames, left for 60, then both
// flags are cleared and the talk resumes, 135 frames after the first turn.
void Verrin::doubleTurn() {
  if (turnRight == 0 && turnLeft == 0) {
    turnRight = 1;
    image_xscale = 2;
    setAlarm(kVerrinDoubleTurn, 75);
  } else if (turnRight == 1 && turnLeft == 0) {
    turnLeft = 1;
    image_xscale = -2;
    setAlarm(kVerrinDoubleTurn, 60);
  } else {
    setAlarm(kVerrinDoubleTurn, -1);
    turnRight = turnLeft = 0;
    resumeConversation();
  }
}

void Verrin::walkOutOfOffice() {
  // This span is 5 pixels wide and he moves 4.22 a frame, so a steady walk cannot step over it
  // without arming the door's timer.
  if (x > 305 && x < 310) {
    if (DoorLeft* door = rt::instanceFirst<DoorLeft>()) {
      door->setAlarm(4, 1);
      door->depth = -2;
    }
  }
  // Returns before the speed is set again below, so he stays stopped and hidden while the talk
  // goes on.
  if (x < 232) {
    verrinExits = 0;
    speed = 0;
    visible = false;
    resumeConversation();
    return;
  }
  image_xscale = -2;
  setSpeedDirection(4.22, 180);
}

void Verrin::corridorTrigger() {
  // The flag is set on the first crossing, so staying beyond 3400 does not start the conversation
  // again.
  if (g.flag404 != 0 || x <= 3400 || rt::roomName() != "rm_404") return;
  g.flag404 = 1;
  g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
  setSprite(rt::sprite("spr_verrinIdle"));
  if (Door404Right* door = rt::instanceFirst<Door404Right>()) {
    g.objClicked = door;
    startItemConv("door_404_right", 0, 1);
  }
}

void Verrin::floorPress() {
  if (!rt::mousePressed()) return;
  const double mx = rt::mouseX(), my = rt::mouseY();
  // The thing under the pointer handles this press itself, so no walk starts and no ring closes.
  if (pressTakenAt(mx, my)) return;
  g.interactAllowed = 1;
  g.objClicked.reset();
  _idleCounter = 0;
  if (ShellActor* bot = shellActor(g.bot.get())) bot->resetIdleCounter();
  if (shining == 1) endShine();
  if (g.playerAllowMove == 1) {
    // Only the x is kept, since he walks along a horizontal line.
    g.mouseXpos = mx;
    g.playerMove = 1;
    g.playerMoveFree = 1;
    g.playerMoveNPC = 0;
    g.playerMoveObject = 0;
  } else {
    // A ring or the item bar is open: the press only closes it.
    clearButtons();
    clearAllMarks();
    g.playerAllowMove = 1;
    if (g.npcClicked.get()) endConv();
  }
  if (g.itemsMenuMode == 1) closeItemBar();
  removeBalloons();
  g.playerAllowMove = 1;
}

void Verrin::hold() {
  if (!rt::mouseHeld()) return;
  const double mx = rt::mouseX(), my = rt::mouseY();
  // Frames over something that takes presses are not counted, but they do
  // not end the hold either.
  if (pressTakenAt(mx, my)) return;
  // The count stands still, without being cleared, while he goes through a door, while a lens is
  // open and in the street rooms.
  if (g.throughDoor != 0 || rt::instanceNamedExists("lupa") || isStreetForLens(rt::roomName())) return;
  // Thirty counted frames bring the timer to 30 and the next one opens the lens. It restarts from
  // 0 so that the same hold does not ask for a lens on every frame.
  if (lupaTimer >= kLensHoldFrames) {
    lupaTimer = 0;
    if (gLensMaker) gLensMaker(mx, my);
  } else {
    ++lupaTimer;
  }
}

// Bounds count only when xMax is above xMin; the initial -1 and -1 therefore give 0 and the room's
// width.
double Verrin::boundMin() const { return xMax > xMin ? xMin : 0; }
double Verrin::boundMax() const { return xMax > xMin ? xMax : rt::roomWidth(); }

// Later tests overwrite earlier ones, so a character wins over an object, an object over a floor
// press, and that over a door. He stops on his own side of a target: for a character at 600 with
// distance 90 he heads for 510 from 300, and for 690 from 900. Standing closer than that, at 560,
// he backs away to 510. Only the floor press is clamped to the walk bounds.
double Verrin::walkTargetX() const {
  double target = 0;
  // Through a door he heads for 2000 when facing right, and for the default 0 when facing left.
  if (g.throughDoor == 1 && image_xscale > 0) target = 2000;
  if (g.playerMoveFree == 1) target = std::clamp(g.mouseXpos, boundMin(), boundMax());
  if (g.playerMoveObject == 1)
    if (rt::Instance* o = g.objClicked.get())
      target = o->x > x ? o->x - objectDistance(o) : o->x + objectDistance(o);
  if (g.playerMoveNPC == 1)
    if (rt::Instance* c = g.npcClicked.get())
      target = c->x > x ? c->x - partnerDistance(c) : c->x + partnerDistance(c);
  return target;
}

void Verrin::walk() {
  // The first footstep comes after 10 frames. The manager's flag keeps a running timer from being
  // restarted each frame; without a manager the timer itself tells whether it is running.
  if (SoundManager* m = soundManager()) {
    if (m->_stepsPlaying == 0) {
      m->_stepsPlaying = 1;
      setAlarm(kVerrinFootstep, 10);
    }
  } else if (alarm[kVerrinFootstep] < 0) {
    setAlarm(kVerrinFootstep, 10);
  }
  // With its target gone, walkTargetX() would fall back to another value such as 0, so the walk
  // ends instead.
  if ((g.playerMoveObject == 1 && !g.objClicked.get()) ||
      (g.playerMoveNPC == 1 && !g.npcClicked.get())) {
    g.playerMove = 0;
    return;
  }
  if (g.keyboardPressed != 0) return;  // the walking keys move him
  const double target = walkTargetX();
  // The tolerance of 4.22 is larger than the step of 4, so he cannot jump past the target and
  // swing back and forth around it.
  if (std::fabs(target - x) > kArrivalDistance) {
    const bool right = target > x;
    setSpeedDirection(kVerrinSpeed, right ? 0 : 180);
    showWalkStrip();
    face(right ? 2 : -2);
  } else {
    arrivalDispatch();
    g.playerMove = 0;
    speed = 0;
  }
}

// Clears each move flag once its target's timer is armed, so one walk hands over once. A reference
// that no longer resolves arms nothing, but the flag is still cleared.
void Verrin::arrivalDispatch() {
  stop_step();
  if (g.playerMoveObject == 1) {
    if (rt::Instance* o = g.objClicked.get())
      o->setAlarm(targetKey(o) == "tony" ? 6 : kInteractUse, 1);
    clearObjectMarks();
    g.playerMoveObject = 0;
  }
  if (g.playerMoveNPC == 1) {
    // Keeps the facing he arrived with, before a conversation can turn him.
    g.previousDirection = static_cast<int>(image_xscale);
    clearPartnerMarks();
    if (rt::Instance* c = g.npcClicked.get()) {
      CharacterFields* f = characterFields(c);
      // An interview takes precedence over a quest, and a quest over plain talk.
      int timer = kTalkOnArrival;
      if (f && f->toInterview == 1)
        timer = kInterviewOnArrival;
      else if (f && f->toQuest == 1)
        timer = kQuestOnArrival;
      c->setAlarm(timer, 1);
    }
    g.playerMoveNPC = 0;
  }
}

void Verrin::idle() {
  stop_step();
  speed = 0;
  const rt::SpriteId longIdle = rt::sprite("spr_verrinLongIdle");
  // The long idle is left to play out; onAnimationEnd() puts the normal pose back.
  if (!(sprite_index == longIdle))
    setSprite(rt::sprite(g.hasHat == 1 ? "spr_verrinIdle" : "spr_verrinIdle_hatless"));
  // A playerDir of 0 means no facing is recorded, so the present scale stays.
  if (g.playerDir != 0) image_xscale = g.playerDir;
  if (_idleCounter == kLongIdleFrames) {
    // Without the hat the counter stays here: no long idle at all.
    if (g.hasHat == 1) {
      setSprite(longIdle);
      _idleCounter = 0;
    }
  } else {
    ++_idleCounter;
  }
}

void Verrin::onAnimationEnd() {
  if (sprite_index == rt::sprite("spr_verrinLongIdle")) {
    _idleCounter = 0;
    setSprite(rt::sprite(g.hasHat == 1 ? "spr_verrinIdle" : "spr_verrinIdle_hatless"));
  } else if (sprite_index == rt::sprite("spr_verrinWaking")) {
    // Awake: he thinks aloud (act 1) or the talk goes on (act 5).
    setSprite(rt::sprite("spr_verrinThinking"));
    if (g.act == 1) {
      // For his monologue he is himself the clicked object, so this is set before the conversation
      // starts.
      g.objClicked = this;
      startItemConv("verrin", 0, 0);
    } else if (g.act == 5) {
      resumeConversation();
    }
  } else if (sprite_index == rt::sprite("spr_verrinRising")) {
    // Holds the rising strip on frame 9; with the speed at 0 it does not loop and end again.
    image_index = 9;
    image_speed = 0;
    if (g.act == 1) {
      visible = true;
      showTitle("act1");
    } else if (g.act == 5) {
      g.onAnim = 0;
      g.npcClicked.reset();
      // In act 5 a conversation is still open at this point, so it is closed before the title
      // shows.
      endConv();
      showTitle("act5");
    }
  }
}

void Verrin::onDraw() {
  drawSelf();
  if (g.interviewMode != 0) return;
  for (const char* lying : {"spr_verrinSleeping", "spr_verrinWaking", "spr_verrinRising", "spr_verrinThinking"})
    if (sprite_index == rt::sprite(lying)) return;
  // The shadow falls 20 pixels behind his back, so its side flips with his facing.
  const double behind = image_xscale > 0 ? -20 : 20;
  rt::drawSpriteExt(rt::sprite("spr_verrinShadow"), 0, x + behind, y + 150, 2, 2, 0, rt::c_white, 1);
}

// Runs last in the step, after exploring() was tested, so setting normalMode back to 1 cannot turn
// the same press into a floor press.
void Verrin::dismissLookMessage() {
  if (g.lookStringMode != 1 || !rt::mousePressed()) return;
  if (pressOnItemBarAt(rt::mouseX(), rt::mouseY())) return;
  // interactAllowed returns to 1 only when this timer fires, 5 frames later.
  setAlarm(kVerrinInteractAgain, 5);
  clearAllMarks();
  g.playerAllowMove = 1;
  g.normalMode = 1;
  g.lookStringMode = 0;
  g.conversationMode = 0;
  npc_idle("all");
  if (g.itemsMenuMode == 1) closeItemBar();
  removeBalloons();
  g.npcClicked.reset();
  g.objClicked.reset();
}

void Verrin::endShine() {
  // The shoe-shiner may be absent or have no idle sprite; the detective is shown again either way.
  if (Npc* tony = characterByKey("tony"))
    if (tony->anim_idle.valid()) tony->setSprite(tony->anim_idle);
  visible = true;
  shining = 0;
}

void Verrin::showWalkStrip() {
  // The hatless walk belongs to act 1 alone, whereas idle() goes by the hat in every act.
  setSprite(rt::sprite(g.act == 1 && g.hasHat == 0 ? "spr_verrinWalk_hatless" : "spr_verrinWalk"));
}

void Verrin::face(int dir) {
  image_xscale = dir;
  // Scale and playerDir change together; otherwise idle() would turn him back when he stops.
  g.playerDir = dir;
}

}  // namespace velsor

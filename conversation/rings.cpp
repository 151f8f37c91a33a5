// The three action-button rings and their buttons.
#include "conversation/rings.h"

#include <cmath>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/interact.h"
#include "conversation/messages.h"
#include "conversation/uniconv.h"
#include "conversation/world_scene.h"
#include "conversation/world_seams.h"
#include "interview/entry.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/pause.h"
#include "shell/seams.h"
#include "shell/sound.h"

namespace velsor {

// --- Layout ----------------------------------------------------------------------

bool ringNearLeftEdge(double x, double viewLeft) { return x - 82 < viewLeft; }

// Near the view's left edge the two side buttons swap places, so that the use button stays on
// screen. With viewLeft 0 and x 60, 60 - 82 is below 0, and use goes to 110 and the tape button to
// 10; with x 100 they stand at 50 and 150.
std::vector<RingSlot> objectRingLayout(double x, double y, double viewLeft, bool withVhs) {
  const bool m = ringNearLeftEdge(x, viewLeft);
  std::vector<RingSlot> r;
  r.push_back({RingButton::Look, x, y - 50});
  r.push_back({RingButton::Use, m ? x + 50 : x - 50, y});
  if (withVhs) r.push_back({RingButton::Vhs, m ? x - 50 : x + 50, y});
  return r;
}

// Normally talk is left, interview right and quest below. Near the left edge nothing is put on the
// left: talk moves right, interview below, and quest joins talk on the right, the two spread 25 up
// and down. For x 60, y 200, viewLeft 0 and both flags set: look (60,150), talk (110,175),
// interview (60,250), quest (110,225).
std::vector<RingSlot> npcRingLayout(double x, double y, double viewLeft, const NpcRingInput& t) {
  const bool m = ringNearLeftEdge(x, viewLeft);
  std::vector<RingSlot> r;
  r.push_back({RingButton::Look, x, y - 50});
  if (t.name != "gorsa") {
    if (!m)
      r.push_back({RingButton::Talk, x - 50, y});
    else
      r.push_back({RingButton::Talk, x + 50, t.hasQuest == 1 ? y - 25 : y});
  }
  // This button takes the interview's slot in both layouts, so this character must not have
  // hasInterview set as well or the two would overlap.
  if (t.name == "tony") r.push_back({RingButton::Use, m ? x : x + 50, m ? y + 50 : y});
  if (t.hasInterview == 1)
    r.push_back({RingButton::Interview, m ? x : x + 50, m ? y + 50 : y, t.interviewGreyed});
  if (t.hasQuest == 1)
    r.push_back({RingButton::Quest, m ? x + 50 : x, m ? y + 25 : y + 50, t.questGreyed});
  return r;
}

std::vector<RingSlot> botRingLayout(double x, double y, int act, int taxiOn, bool taxiGrey) {
  std::vector<RingSlot> r;
  r.push_back({RingButton::Joke, x - 50, y - 5});
  r.push_back({RingButton::Items, x + 50, y - 5});
  r.push_back({RingButton::Esc, x, y - 50});
  if (act > 1) r.push_back({RingButton::Help, x - 40, y + 50});
  if (taxiOn == 1) r.push_back({RingButton::Taxi, x + 40, y + 50, taxiGrey});
  return r;
}

// --- Greyed rules -------------------------------------------------------------------

bool interviewGreyed(int act, const std::string& key, bool ready) {
  // True means greyed. Where a case ends in !ready, the story flags above it can only close the
  // interview further; they do not open it for a character that is not ready.
  switch (act) {
    case 1:
      if (key == "garcia" && g.tutorial == 0) return true;
      return !ready;
    case 2:
      // The first interview closes the button until manuelReady is set again; the second closes it
      // for the rest of the act.
      if (key == "manuel" && g.manuelInterviewed == 1 && g.manuelReady == 0) return true;
      if (key == "manuel" && g.manuelInterviewed2 == 1) return true;
      if (key == "garcia" && g.garciaInterviewed == 1) return true;
      if (key == "serafim" && g.serafimInterviewed == 1) return true;
      if (key == "love" && g.loveInterviewed1 == 1 && g.loveCalled == 0) return true;
      if (key == "love" && g.loveInterviewed2 == 1) return true;
      if (key == "vilaLobos" && g.vilaLobosInterviewed == 1) return true;
      return !ready;
    case 3:
      // The robot can be interviewed once here, and its own flags decide, not ready. Of the others
      // only "garcia" is greyed in this act.
      if (key == "bot") return !(g.botReady == 1 && g.botInterviewed == 0);
      return key == "garcia";
    case 4:
      // Both keys depend on the same flag, so once brianInterviewed is set neither can be
      // interviewed.
      if (key == "love" || key == "brian") return g.brianInterviewed == 1 || !ready;
      return true;
    case 5:
      return true;
    default:
      return false;
  }
}

bool questGreyed(int act, const std::string& key) {
  if (act == 3 || act == 4) return true;
  // In act 1 the button is lit whatever the quest flags say, because pressing it there starts the
  // robot's conversation instead of the quest. In other acts the quest must be available and not
  // yet active.
  if (key == "garcia") return !(act == 1 || (g.quest01Active == 0 && g.quest01Available == 1));
  if (key == "manuel")
    return !(g.quest02Active == 0 && g.quest02Available == 1 && g.manuelInterviewed == 1);
  return true;
}

bool taxiGreyed(int act, const std::string& room) {
  if (room == "rm_404") return true;
  if (act == 2 && g.takeVilaLobos == 1) return true;
  // In act 4 each of these places holds the detective until its story flag is set; from other
  // rooms the taxi is free.
  if (act == 4) {
    if (room == "rm_arcade" && g.brianHotel == 0) return true;
    if (room == "rm_brianRoom" && g.brianJailed == 0) return true;
    if ((room == "rm_police" || room == "rm_jail") && g.loveReady == 0) return true;
  }
  return false;
}

bool vhsButtonShown(const std::string& objectKey) {
  return g.quest03Active == 1 && objectKey == "tvNormal" && g.vhsTvNumber < 9 && g.tozeRoom == 1;
}

// --- Character fields, whether the target is a character or the robot ------------

namespace {

using CharFields = CharacterFields;

CharFields* fieldsOf(rt::Instance* i) { return characterFields(i); }

// Gives an empty key for null or for a target that is neither an object nor a character, so
// callers can compare the result without testing the target first.
std::string targetKey(rt::Instance* i) {
  if (!i) return "";
  if (i->is<Interact>()) return static_cast<Interact*>(i)->name;
  CharFields* f = fieldsOf(i);
  return f ? f->name : "";
}

void clickSound(int priority = 1) {
  rt::audioPlay(rt::sound("snd_button"), priority, false);
}

// Exactly one of the object, character and free flags is 1 while walking. Both walk helpers write
// all three, so a target kind left from an earlier click cannot remain set beside the new one.
void walkToCharacter() {
  g.playerMoveObject = 0;
  g.playerMoveNPC = 1;
  g.playerMoveFree = 0;
  g.playerMove = 1;
  g.playerAllowMove = 1;
}

void walkToObject() {
  g.playerMoveObject = 1;
  g.playerMoveNPC = 0;
  g.playerMoveFree = 0;
  g.playerMove = 1;
  g.playerAllowMove = 1;
}

// Tony goes back to his idle pose and the detective steps out of the
// shoe-shine stand.
void endShoeShine() {
  Verrin* v = detective();
  if (v && v->shining == 1) v->endShine();
}

void createRing(const std::vector<RingSlot>& slots, ButtonsInteract::Ring ring, rt::Instance* target) {
  for (const RingSlot& s : slots) {
    auto* b = rt::instanceCreate<ButtonsInteract>(s.x, s.y);
    b->kind = s.kind;
    b->ring = ring;
    b->target = target;
    // The greyed state is fixed when the ring opens. A later view change moves the button but does
    // not work this out again, so a change in the story flags shows when the ring is next created.
    b->greyed = s.greyed ? 1 : 0;
    b->sprite_index = rt::sprite(langSprite(ringButtonSprite(s.kind)));
    b->image_index = b->greyed ? 2 : 0;
  }
}

}  // namespace

void clearAllClicked() {
  clearInteractableMarks();
  for (Npc* n : rt::instances<Npc>()) n->clicked = 0;
  if (Bot* b = theBot()) b->clicked = 0;
}

const char* ringButtonSprite(RingButton k) {
  switch (k) {
    case RingButton::Look: return "spr_btn_look";
    case RingButton::Use: return "spr_btn_use";
    case RingButton::Vhs: return "spr_btn_vhs";
    case RingButton::Talk: return "spr_btn_talk";
    case RingButton::Interview: return "spr_btn_interview";
    case RingButton::Quest: return "spr_btn_quest";
    case RingButton::Joke: return "spr_btn_joke";
    case RingButton::Items: return "spr_btn_items";
    case RingButton::Esc: return "spr_btn_esc";
    case RingButton::Help: return "spr_btn_help";
    case RingButton::Taxi: return "spr_btn_taxi";
  }
  return "";
}

// --- Opening and removing rings ------------------------------------------------------

namespace {

std::vector<RingSlot> objectRing(rt::Instance& target) {
  return objectRingLayout(target.x, target.y, scene::viewLeft(), vhsButtonShown(targetKey(&target)));
}

// Returns false and leaves out untouched for a target without character fields. The greyed rules
// are asked only for buttons the character really has.
bool npcRing(rt::Instance& target, std::vector<RingSlot>& out) {
  CharFields* f = fieldsOf(&target);
  if (!f) return false;
  NpcRingInput in;
  in.name = f->name;
  in.hasInterview = f->hasInterview;
  in.hasQuest = f->hasQuest;
  if (in.hasInterview == 1)
    in.interviewGreyed = interviewGreyed(g.act, in.name, readyForInterview(&target, 0));
  if (in.hasQuest == 1) in.questGreyed = questGreyed(g.act, in.name);
  out = npcRingLayout(target.x, target.y, scene::viewLeft(), in);
  return true;
}

std::vector<RingSlot> botRing(const rt::Instance& bot) {
  return botRingLayout(bot.x, bot.y, g.act, g.taxiOn, taxiGreyed(g.act, rt::roomName()));
}

}  // namespace

void show_interact_buttons(rt::Instance* target) {
  if (!target) return;
  createRing(objectRing(*target), ButtonsInteract::Ring::Object, target);
}

void show_npc_buttons(rt::Instance* target) {
  std::vector<RingSlot> slots;
  if (!target || !npcRing(*target, slots)) return;
  createRing(slots, ButtonsInteract::Ring::Npc, target);
}

void show_bot_buttons() {
  Bot* b = theBot();
  if (!b) return;
  if (g.act == 4 && rt::roomName() == "rm_gafWC" && !b->visible) return;
  createRing(botRing(*b), ButtonsInteract::Ring::Bot, b);
}

void clearButtons() { rt::instanceDestroyAll<ButtonsInteract>(); }

// Hidden buttons still exist and keep their places up to date, but they are neither drawn nor
// pressed, as onDraw and press() both test visible.
void hideButtons() {
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>()) b->visible = false;
}

// --- The buttons -------------------------------------------------------------------------

void ButtonsInteract::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0;
  depth = -200;
}

// The mirrored layout depends on the view's left edge, so the whole ring is laid out again and the
// button picks the slot of its own kind. For a target at x 100, moving the view's left from 0 to
// 30 makes 18 < 30, and use jumps from 50 to 150. A button whose kind is no longer in the layout
// stays where it is.
void ButtonsInteract::onViewChange(const rt::View&) {
  rt::Instance* t = target.get();
  if (!t) return;
  std::vector<RingSlot> slots;
  switch (ring) {
    case Ring::Object: slots = objectRing(*t); break;
    case Ring::Npc: npcRing(*t, slots); break;
    case Ring::Bot: slots = botRing(*t); break;
  }
  for (const RingSlot& s : slots)
    if (s.kind == kind) {
      x = s.x;
      y = s.y;
    }
}

void ButtonsInteract::onStep() {
  // Done before the visibility test, so a hidden button also forgets a finished hold.
  if (!rt::mouseHeld()) heldBefore_ = false;
  if (!visible) return;
  if (greyed) {
    image_index = 2;
    return;
  }
  image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0;
}

void ButtonsInteract::onDraw() {
  if (visible) drawSelf();
}

void ButtonsInteract::onPress() {
  if (kind != RingButton::Joke) press();
}

void ButtonsInteract::onHold() {
  if (kind != RingButton::Joke) return;
  if (!heldBefore_) {
    // Set before press(), which removes the ring with this button in it. The joke thus runs once
    // per hold, not on each step of it.
    heldBefore_ = true;
    press();
  }
}

void ButtonsInteract::press() {
  if (!visible || g.pauseMode != 0) return;
  // A greyed quest or taxi button does nothing, but a greyed interview button goes on, because its
  // case answers with a refusal.
  if (greyed && (kind == RingButton::Quest || kind == RingButton::Taxi)) return;
  if ((kind == RingButton::Esc || kind == RingButton::Help) &&
      (g.mainMenuMode != 0 || g.curtainMode != 0 || g.curtainPauseMode != 0))
    return;

  rt::Instance* det = g.player.get();
  switch (kind) {
    case RingButton::Look: {
      stop_step();
      clearAllClicked();
      g.playerMove = 0;
      clickSound(2);
      g.normalMode = 0;
      armMain(1, 10);
      rt::Instance* obj = g.objClicked.get();
      // A clicked object wins over a clicked character. clearAllClicked above resets the clicked
      // marks on the instances; the target is still read from the globals here.
      rt::Instance* target = obj ? obj : g.npcClicked.get();
      if (target) {
        // Without the robot beside the detective the target's refusal is shown, except for the
        // object keyed "roomDoor", which gives its look text.
        LookText t = lookTextFor(obj != nullptr, targetKey(target), botWithDetective(), g.act);
        if (t == LookText::Look)
          show_look_message(target);
        else
          show_bad_message(target);
      }
      // This removes the pressed button too, so nothing of this object should be used after it.
      clearButtons();
      break;
    }
    case RingButton::Talk: {
      clickSound();
      clearAllClicked();
      destroyBalloons();
      // Both wishes are cleared so that an interview or quest chosen earlier does not carry over
      // into a plain talk.
      if (CharFields* f = fieldsOf(g.npcClicked.get())) f->toInterview = f->toQuest = 0;
      walkToCharacter();
      armMain(3, 1);
      break;
    }
    case RingButton::Interview: {
      // The refusal is given on the spot: the detective does not walk, and the clicked marks and
      // the character's wishes stay as they were.
      if (greyed) {
        armMain(3, 1);
        showNullInterview();
        armMain(1, 10);
        break;
      }
      clickSound();
      clearAllClicked();
      if (det) det->setAlarm(4, 10);
      destroyBalloons();
      if (CharFields* f = fieldsOf(g.npcClicked.get())) f->toInterview = 1;
      walkToCharacter();
      armMain(3, 1);
      break;
    }
    case RingButton::Quest: {
      // In act 1 the robot takes the clicked character's place as partner and speaks at once, with
      // no walk. npcClicked has to be set before the conversation starts.
      if (g.act == 1) {
        g.npcClicked = theBot();
        startUniConv(0, -1);
        armMain(3, 1);
        break;
      }
      clickSound();
      clearAllClicked();
      if (CharFields* f = fieldsOf(g.npcClicked.get())) {
        f->toInterview = 0;
        f->toQuest = 1;
      }
      walkToCharacter();
      armMain(3, 1);
      break;
    }
    case RingButton::Use:
    case RingButton::Vhs: {
      // Tony's ring carries a use button too: the shoe-shine is his.
      rt::Instance* target = g.objClicked.get() ? g.objClicked.get() : g.npcClicked.get();
      // The tape flag goes on before the television is used, since the flag decides what that use
      // does.
      if (kind == RingButton::Vhs && target) setQuestConv(target, 1);
      clickSound();
      endConv();
      clearInteractableMarks();
      if (det) det->setAlarm(4, 10);
      // A character used this way becomes the clicked object as well, because the walk below is
      // aimed at an object.
      if (target && !g.objClicked.get()) g.objClicked = target;
      // The distance is measured to this button, not to the target. With the target at 300 and its
      // use button at 250, a detective at 270 is 20 away and uses it at once; at 300 he is 50 away
      // and walks first. Without a detective the distance counts as 0.
      const double dist = det ? std::fabs(x - det->x) : 0;
      if (dist > 32.11) {
        walkToObject();
      } else if (target) {
        // This character answers to his own alarm 6, while other targets are used through alarm 0,
        // as if the detective had just reached them.
        if (kind == RingButton::Use && targetKey(target) == "tony") {
          target->setAlarm(6, 1);
          g.playerMoveObject = 0;
        } else {
          // Replaces the 10 given to the same alarm above, which is meant for the other ways
          // through this case.
          if (kind == RingButton::Vhs && det) det->setAlarm(4, -1);
          stop_step();
          target->setAlarm(0, 1);
        }
      }
      armMain(3, kind == RingButton::Use ? 5 : 1);
      break;
    }
    case RingButton::Items: {
      clickSound();
      clearAllClicked();
      g.itemsMenuMode = 1;
      armMain(1, 10);
      // The drawer opens at the view's left edge, so it appears at the same place on screen
      // however far the room has scrolled.
      if (!g.itemsList.empty())
        openItemDrawer(scene::viewLeft(), 192);
      else
        showEmptyMenu();
      armMain(3, 1);
      break;
    }
    case RingButton::Joke:
      clickSound();
      clearButtons();
      show_joke();
      break;
    case RingButton::Esc: {
      // The same guard as Escape: during the credit roll, a fade or the
      // interview banner a pause would quit the roll and lose the act.
      if (!pauseAllowed()) break;
      clearButtons();
      stop_step();
      play_button();
      if (det) {
        det->speed = 0;
        const std::string cur = rt::spriteName(det->sprite_index);
        // With the hat on he always goes to the idle pose. Without it, the rising, thinking,
        // waking and sleeping pictures are left alone, so a pause does not break off those scenes.
        if (g.hasHat == 1)
          det->setSprite(rt::sprite("spr_verrinIdle"));
        else if (cur != "spr_verrinRising" && cur != "spr_verrinThinking" &&
                 cur != "spr_verrinWaking" && cur != "spr_verrinSleeping")
          det->setSprite(rt::sprite("spr_verrinIdle_hatless"));
      }
      g.playerMove = 0;
      pauseMenu();
      break;
    }
    case RingButton::Help:
      play_button();
      clearButtons();
      show_help();
      break;
    case RingButton::Taxi: {
      clickSound();
      clearAllClicked();
      if (Bot* b = theBot()) {
        b->spriteChange = 1;
        b->setSprite(rt::sprite("anim_bot_taxi"));
        // Starts the taxi animation from its first frame, whatever frame the previous sprite had
        // reached.
        b->image_index = 0;
      }
      // Interaction and normal mode go off at once, before main's timer 7 runs out after 90, so no
      // new action can start in between through them.
      g.interactAllowed = 0;
      g.normalMode = 0;
      armMain(7, 90);
      armMain(3, 1);
      endShoeShine();
      break;
    }
  }
}

}  // namespace velsor

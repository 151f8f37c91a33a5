// The line interpreter: the code under line k - 1 decides how line k is
// presented.
#include <cmath>
#include <vector>

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/question_menu.h"
#include "conversation/uniconv.h"
#include "interview/interview_title.h"
#include "runtime/text.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// A missing instance shows no sprite, so callers may pass null.
bool spriteIs(const rt::Instance* i, const char* name) { return i && i->showsSprite(name); }

void setSpriteNamed(rt::Instance* i, const char* name) {
  if (i) i->setSpriteByName(name);
}

// Everything of the conversation that exists now. The end codes run hooks
// that may start the next conversation at once; they destroy only what was
// there before.
std::vector<rt::Ref<>> conversationParts() {
  // Kept as references and not as plain pointers: a hook may destroy a part first, and
  // destroyParts then gets null for it and skips it. The controller is not included; each end code
  // destroys it separately.
  std::vector<rt::Ref<>> out;
  for (rt::Instance* i : rt::instances<Baloon>()) out.emplace_back(i);
  for (rt::Instance* i : rt::instances<Arrow>()) out.emplace_back(i);
  for (rt::Instance* i : rt::instances<ButtonQuestion>()) out.emplace_back(i);
  for (rt::Instance* i : rt::instances<ConvExit>()) out.emplace_back(i);
  for (rt::Instance* i : rt::instances<ButtonUp>()) out.emplace_back(i);
  for (rt::Instance* i : rt::instances<ButtonDown>()) out.emplace_back(i);
  return out;
}

void destroyParts(const std::vector<rt::Ref<>>& parts) {
  for (const rt::Ref<>& r : parts)
    if (rt::Instance* i = r.get()) rt::instanceDestroy(i);
}

Baloon* ensureNpcBalloon(double x, double y) {
  // The position counts for a new balloon only. One that exists stays where the last speaker left
  // it, which is why the callers set x and y again before showing a line.
  Baloon* b = npcBalloon();
  if (!b) {
    b = makeBalloon(x, y);
    g.npc_baloon = b;
  }
  return b;
}

Baloon* ensureVerrinBalloon() {
  Baloon* b = verrinBalloon();
  if (!b) {
    rt::Instance* det = g.player.get();
    b = makeBalloon(det ? det->x : 0, det ? det->y - kBalloonLift : 0);
    g.verrin_baloon = b;
  }
  return b;
}

Arrow* ensureTail(double x, double y) {
  Arrow* t = tail();
  return t ? t : makeArrow(x, y);
}

void hideBalloon(Baloon* b) {
  if (b) b->hide();
}

int bumped(IndexMap& m, const std::string& key) {
  // An unknown key is not added, so a character without an entry gets no index by finishing a
  // talk. A known one goes up by one, from 2 to 3 for example.
  if (!m.has(key)) return 0;
  m.set(key, m.get(key) + 1);
  return 1;
}

// The detective's talking pose for a line of his.
void detectiveTalks(rt::Instance* det) {
  // The thinking pose is kept even while he speaks. The phone pose needs the hat; without it
  // detectivePhoning is not asked.
  if (!det || spriteIs(det, "spr_verrinThinking")) return;
  if (g.hasHat == 1)
    setSpriteNamed(det, convLinks().detectivePhoning() ? "spr_verrinPhone_talk" : "spr_verrinConv");
  else
    setSpriteNamed(det, "spr_verrinConv_hatless");
}

double speakerLift(const std::string& key) {
  return g.act == 2 && rt::roomName() == "rm_gafBar" && key == "manuel" ? 26 : kBalloonLift;
}

// The speaker of a code-11 line: the other-speaker row of the line, else
// the partner.
rt::Instance* otherSpeaker(const UniConv& u) {
  const std::string line = std::to_string(u.cont);
  // The stated row count is capped by the length of both arrays, so a count that is too high
  // cannot read past either.
  const int rows = std::min<int>(u.otherSize, static_cast<int>(std::min(u.otherIDArray.size(), u.otherNPCArray.size())));
  for (int r = 0; r < rows; ++r) {
    if (u.otherIDArray[r] != line) continue;
    if (rt::Instance* s = findByKey(u.otherNPCArray[r])) return s;
    // The first row for the line decides. If its speaker is not found, later rows are not tried
    // and the partner says the line.
    break;
  }
  return g.npcClicked.get();
}

void endCodeThree(UniConv& u) {
  const auto parts = conversationParts();
  const int quest = u.quest;
  // The hook run below may destroy the controller, so it is held by reference and its quest flag
  // is copied beforehand.
  rt::Ref<> self(&u);
  if (rt::Instance* p = g.npcClicked.get()) {
    // A quest talk moves the quest index and arms the partner's timer 5; an ordinary one moves the
    // conversation index and arms timer 1.
    bumped(quest == 1 ? g.questsInds : g.convsInds, keyOf(p));
    armMain(0, 5);
    p->setAlarm(quest == 1 ? 5 : 1, 7);
  }
  // A selected object may be gone already (a taken item, the hat): it has
  // no hook left to run, but exploring still comes back.
  if (!g.objClicked.empty()) {
    const rt::Ref<> obj = g.objClicked;
    rt::Instance* o = obj.get();
    // The detective himself can be the selected object. His hook then runs without main timer 0
    // being armed for it, except in act 3.
    const bool detective = o && o == g.player.get();
    if (o) o->runAlarm(1);
    if (!detective || g.act == 3) armMain(0, 5);
    // The hook ran at once and may have selected another object for a next talk; the selection is
    // cleared only if it is still the old one.
    if (g.objClicked == obj) g.objClicked.reset();
  }
  destroyParts(parts);
  if (rt::Instance* c = self.get()) rt::instanceDestroy(c);
}

void endCodeFive(UniConv& u) {
  const auto parts = conversationParts();
  const int quest = u.quest;
  // A previousDirection of 0 means there is no facing to restore; as a scale it would also flatten
  // the sprite to nothing.
  if (rt::Instance* det = g.player.get())
    if (g.previousDirection != 0) det->image_xscale = g.previousDirection;
  if (rt::Instance* p = g.npcClicked.get()) {
    armMain(0, 5);
    p->setAlarm(quest == 1 ? 5 : 1, 7);
  }
  if (!g.objClicked.empty()) {
    armMain(0, 5);
    if (rt::Instance* o = g.objClicked.get()) o->setAlarm(1, 7);
    g.objClicked.reset();
  }
  destroyParts(parts);
  // The hooks were only armed as timers and not run here, so the controller can be destroyed
  // directly. No index was moved either.
  rt::instanceDestroy(&u);
}

void endCodeNine(UniConv& u) {
  const auto parts = conversationParts();
  rt::Ref<> self(&u);
  if (rt::Instance* p = g.npcClicked.get()) {
    // The index moves before the partner's hook, which runs at once and so finds the new value.
    // Main timer 0 is left alone here, unlike in the other two end codes.
    bumped(g.convsInds, keyOf(p));
    p->runAlarm(1);
  }
  if (rt::Instance* o = g.objClicked.get()) {
    o->setAlarm(1, 7);
    g.objClicked.reset();
  }
  destroyParts(parts);
  if (rt::Instance* c = self.get()) rt::instanceDestroy(c);
}

void openInterview(UniConv& u) {
  rt::Instance* p = g.npcClicked.get();
  if (!p) {
    abortConversation();
    return;
  }
  ConvLinks& L = convLinks();
  // The key is read before the partner is renamed: "love" called in act 2 becomes "love1", while
  // the index that moves is still the one for "love".
  const std::string key = keyOf(p);
  g.npcInterview = p;
  bumped(g.convsInds, key);
  destroyQuestionMenu();
  destroyBalloons();
  L.interviewOpens(*p);
  g.intVerrin = 0;
  std::string renamed = key;
  if (key == "love" && g.act == 2 && g.loveCalled == 1)
    renamed = "love1";
  else if (key == "manuel" && g.serafimJailed == 1)
    renamed = "manuel1";
  else if (key == "bot") {
    renamed = "special";
    g.intVerrin = 1;
  }
  if (std::string* name = L.nameOf(*p)) *name = renamed;
  musicRestoreGain();
  std::string banner;
  if (renamed == "special")
    banner = langSprite("spr_interview_bot");
  else if (key == "brian" || (key == "love" && g.act == 4))
    banner = langSprite("spr_interview_super");
  const rt::View& v = rt::view();
  makeInterviewTitle(v.x + v.w / 2, 0, banner);
  // In this one interview the selected character changes to brian, if he is found, while
  // npcInterview still names the partner who opened it.
  if (key == "love" && g.act == 4)
    if (rt::Instance* brian = findByKey("brian")) g.npcClicked = brian;
  rt::instanceDestroy(&u);
}

}  // namespace

void nextUniConv(int k) {
  UniConv* u = currentUniConv();
  if (!u) return;
  ConvLinks& L = convLinks();

  // 1. The code.
  std::string codeText;
  // playAnimation left this flag at 1, so a single call takes its code from nextLineAnim. Clearing
  // it sends the call after that back to the taxi code or the record.
  if (g.onAnim == 1) {
    g.onAnim = 0;
    codeText = std::to_string(g.nextLineAnim);
  } else if (u->taxi == 1) {
    codeText = "7";
  } else {
    codeText = u->codeAt(k - 1);
  }

  // 2. Every balloon pops in anew; the tail waits for it.
  u->phone = 0;
  for (Baloon* b : {npcBalloon(), verrinBalloon()}) {
    if (!b) continue;
    b->changeString = 1;
    b->still = 0;
  }
  if (Arrow* t = tail()) t->visible = false;

  // 3 to 5. Everybody rests.
  rt::Instance* det = g.player.get();
  // A sleeping detective is left asleep here, but a line of his own still changes his sprite,
  // since detectiveTalks spares only the thinking pose.
  if (det && !spriteIs(det, "spr_verrinThinking") && !spriteIs(det, "spr_verrinSleeping")) {
    if (g.hasHat == 1)
      setSpriteNamed(det, L.detectivePhoning() ? "spr_verrinPhone_idle" : "spr_verrinIdle");
    else
      setSpriteNamed(det, "spr_verrinIdle_hatless");
  }
  rt::Instance* bot = g.bot.get();
  if (bot) {
    setSpriteNamed(bot, g.act == 4 && g.hasBot == 0 ? "spr_bot_wc" : "spr_bot_idle");
    L.robotRests(*bot);
  }
  if (g.npcClicked.get()) L.idleAll();

  // 6. The code's own work. A code the game does not know, or a line the
  // record does not hold, ends the conversation.
  LineCode code;
  if (!parseLineCode(codeText, code)) {
    abortConversation();
    return;
  }
  // Only these codes need a text. Menus, animations and endings may follow the last line, where
  // cont points at a line the record does not hold.
  const bool shows = code == LineCode::verrinSpeaks || code == LineCode::botSpeaks ||
                     code == LineCode::partnerSpeaks || code == LineCode::phoneSpeaks ||
                     code == LineCode::otherSpeaks;
  if (shows && !u->hasLine(u->cont)) {
    abortConversation();
    return;
  }
  const std::string text = shows ? u->lineAt(u->cont) : std::string();
  const int shown = u->cont;
  rt::Instance* partner = g.npcClicked.get();

  switch (code) {
    case LineCode::verrinSpeaks: {
      Arrow* t = ensureTail(det ? det->x : 0, det ? det->y : 0);
      t->image_xscale = 1;
      // Puts back the tail distance, which the phone line in the police room sets to -55.
      t->_distance = 15;
      hideBalloon(npcBalloon());
      ensureVerrinBalloon()->show(text, false);
      detectiveTalks(det);
      break;
    }
    case LineCode::botSpeaks: {
      const double bx = bot ? bot->x : det ? det->x : 0;
      const double by = (bot ? bot->y : det ? det->y : 0) - kBalloonLift;
      Arrow* t = ensureTail(bx, by);
      t->image_xscale = 1;
      t->_distance = 15;
      hideBalloon(verrinBalloon());
      Baloon* nb = ensureNpcBalloon(bx, by);
      nb->x = bx;
      nb->y = by;
      nb->show(text, true);
      if (bot) {
        setSpriteNamed(bot, "spr_bot_talk");
        checkBotBalloon();
      }
      break;
    }
    case LineCode::partnerSpeaks:
    case LineCode::otherSpeaks: {
      rt::Instance* s = code == LineCode::partnerSpeaks ? partner : otherSpeaker(*u);
      if (!s) {
        abortConversation();
        return;
      }
      const double sy = s->y - (code == LineCode::partnerSpeaks ? speakerLift(keyOf(s)) : kBalloonLift);
      Arrow* t = ensureTail(s->x, sy);
      hideBalloon(verrinBalloon());
      Baloon* nb = ensureNpcBalloon(s->x, sy);
      nb->x = s->x;
      nb->y = sy;
      nb->show(text, false);
      fitBalloon(*nb, t, s->x);
      L.talkPose(*s);
      break;
    }
    case LineCode::endAndAdvance:
      endCodeThree(*u);
      return;
    case LineCode::questionMenu: {
      u->allowed = 0;
      hideBalloon(npcBalloon());
      Baloon* vb = ensureVerrinBalloon();
      vb->showQuestion();
      Arrow* t = ensureTail(vb->x, vb->y);
      if (det) t->x = det->x + 20;
      break;
    }
    case LineCode::endNoAdvance:
      endCodeFive(*u);
      return;
    case LineCode::playAnimation: {
      hideBalloon(npcBalloon());
      hideBalloon(verrinBalloon());
      // The cue belongs to the line before cont: with cont at 4 the entry with index "3" is
      // sought. Indices are text, so both sides must be written alike.
      const std::string index = std::to_string(u->cont - 1);
      bool known = false;
      for (const CuePair& c : u->animationList) {
        int next = 0;
        if (c.index == index) {
          known = animationCueNext(c.value, next);
          break;
        }
      }
      // Leaves before onAnim is set; otherwise the next call would take its code from a
      // nextLineAnim that no cue had prepared.
      if (!known) {
        abortConversation();
        return;
      }
      g.onAnim = 1;
      L.animationCue(u->cont - 1);
      return;
    }
    case LineCode::taxiMenu: {
      u->allowed = 0;
      hideBalloon(npcBalloon());
      // Made anew instead of reused, because ensureVerrinBalloon would leave an existing balloon
      // at its old place and not where the detective stands now.
      if (Baloon* old = verrinBalloon()) rt::instanceDestroy(old);
      Baloon* vb = makeBalloon(det ? det->x : 0, det ? det->y - kBalloonLift : 0);
      g.verrin_baloon = vb;
      vb->showQuestion();
      Arrow* t = ensureTail(vb->x, vb->y);
      t->x = vb->x + 20;
      break;
    }
    case LineCode::phoneSpeaks: {
      u->phone = 1;
      hideBalloon(verrinBalloon());
      double px = 0, py = 0;
      Arrow* t = tail();
      rt::Instance* obj = g.objClicked.get();
      if (g.act == 2 && rt::roomName() == "rm_police" && g.takeSerafim == 1) {
        // The voice has two fixed places, chosen by how far the view has scrolled: 113 gives 362,
        // while 112 still gives 262.
        px = rt::view().x > 112 ? 362 : 262;
        py = 150;
        t = ensureTail(px, py);
        t->image_xscale = 1;
        t->_distance = -55;
      } else if (obj || partner || det) {
        // A voice with no object selected speaks from the partner.
        rt::Instance* from = obj ? obj : partner ? partner : det;
        px = from->x;
        py = from->y - kBalloonLift;
        if (obj && keyOf(obj) == "raboCop") setSpriteNamed(obj, "spr_pantryBot_talk");
      }
      if (!t) ensureTail(px, py);
      Baloon* nb = ensureNpcBalloon(px, py);
      nb->x = px;
      nb->y = py;
      nb->show(text, false);
      break;
    }
    case LineCode::endToPartner:
      // The ending cases return instead of breaking, since the controller may no longer exist once
      // they are done.
      endCodeNine(*u);
      return;
    case LineCode::openInterview:
      openInterview(*u);
      return;
  }

  // 7. The crowd cues of the line shown.
  if (shows) L.crowdCues(shown);
}

}  // namespace velsor

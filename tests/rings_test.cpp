// The action-button rings: layout and mirroring, the greyed rules by act,
// the look button's speaker, and the presses that walk, refuse or use.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversation/messages.h"
#include "conversation/rings.h"
#include "support/conv_fixture.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

namespace {

// Gives the first slot of that kind, or nullptr. The pointer leads into the vector passed in, so
// it must not be kept longer than the vector.
const RingSlot* slot(const std::vector<RingSlot>& r, RingButton k) {
  for (const RingSlot& s : r)
    if (s.kind == k) return &s;
  return nullptr;
}

void expectAt(const std::vector<RingSlot>& r, RingButton k, double x, double y) {
  const RingSlot* s = slot(r, k);
  // A missing slot ends this helper only, not the test that called it, so later positions are
  // still checked.
  ASSERT_NE(s, nullptr) << static_cast<int>(k);
  EXPECT_DOUBLE_EQ(s->x, x) << static_cast<int>(k);
  EXPECT_DOUBLE_EQ(s->y, y) << static_cast<int>(k);
}

// The button of a kind on the ring that is up; nullptr when the ring has none.
ButtonsInteract* liveButton(RingButton k) {
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>())
    if (b->kind == k) return b;
  return nullptr;
}

// Presses the ring's button of a kind; false when the ring has none.
bool pressButton(RingButton k) {
  // Calls press directly, with no pointer event and no frame, so whatever a test sees right
  // afterwards was done by the press itself. The pointer is only compared after the press, never
  // followed, as the press may have removed the button.
  ButtonsInteract* b = liveButton(k);
  if (b) b->press();
  return b != nullptr;
}

}  // namespace

TEST(RingLayout, ObjectRingMirrorsNearTheLeftEdge) {
  // View left at 100: a target at x 200 is clear of the edge, at 180 it is
  // near it (180 - 82 < 100).
  auto normal = objectRingLayout(200, 250, 100, true);
  expectAt(normal, RingButton::Look, 200, 200);
  expectAt(normal, RingButton::Use, 150, 250);
  expectAt(normal, RingButton::Vhs, 250, 250);
  // 181 - 82 = 99 lies left of the view's edge at 100, so Use and Vhs change sides while Look
  // stays above the target.
  auto mirrored = objectRingLayout(181, 250, 100, true);
  expectAt(mirrored, RingButton::Look, 181, 200);
  expectAt(mirrored, RingButton::Use, 231, 250);
  expectAt(mirrored, RingButton::Vhs, 131, 250);
  // Without the VHS button only Look and Use remain.
  EXPECT_EQ(objectRingLayout(200, 250, 100, false).size(), 2u);
  // The limit itself is not near: 182 - 82 is exactly 100, and the comparison is strict. At 181.9
  // the result is 99.9 and the ring mirrors.
  EXPECT_FALSE(ringNearLeftEdge(182, 100));
  EXPECT_TRUE(ringNearLeftEdge(181.9, 100));
}

TEST(RingLayout, CharacterRingNormalAndMirrored) {
  // The two numbers after the key stand for having an interview and having a quest: with 1 and 0
  // the ring gets Interview but no Quest slot.
  NpcRingInput suspect{"manuel", 1, 0};
  auto r = npcRingLayout(400, 250, 0, suspect);
  expectAt(r, RingButton::Look, 400, 200);
  expectAt(r, RingButton::Talk, 350, 250);
  expectAt(r, RingButton::Interview, 450, 250);
  EXPECT_EQ(slot(r, RingButton::Quest), nullptr);

  // 60 px right of the view's left edge.
  auto m = npcRingLayout(60, 250, 0, suspect);
  // Mirroring a character's ring is not a plain swap: Talk crosses to the right, 50 pixels from
  // the target, and Interview drops below it.
  expectAt(m, RingButton::Talk, 110, 250);
  expectAt(m, RingButton::Interview, 60, 300);

  NpcRingInput giver{"garcia", 1, 1};
  auto q = npcRingLayout(400, 250, 0, giver);
  expectAt(q, RingButton::Quest, 400, 300);
  auto qm = npcRingLayout(60, 250, 0, giver);
  // With a quest as well, Talk and Quest share the right side, 25 pixels above and below the
  // target's line, because Interview already holds the place underneath.
  expectAt(qm, RingButton::Talk, 110, 225);
  expectAt(qm, RingButton::Quest, 110, 275);
  expectAt(qm, RingButton::Interview, 60, 300);

  auto tony = npcRingLayout(400, 250, 0, NpcRingInput{"tony"});
  // This character's Use button takes the place that Interview has on other rings, in both the
  // normal and the mirrored layout.
  expectAt(tony, RingButton::Use, 450, 250);
  expectAt(npcRingLayout(60, 250, 0, NpcRingInput{"tony"}), RingButton::Use, 60, 300);
  EXPECT_EQ(slot(npcRingLayout(400, 250, 0, NpcRingInput{"gorsa"}), RingButton::Talk), nullptr);
}

TEST(RingLayout, RobotRingByActAndTaxi) {
  auto act1 = botRingLayout(300, 250, 1, 0, false);
  // The side buttons sit 5 pixels above the given y, unlike those on the other rings.
  expectAt(act1, RingButton::Joke, 250, 245);
  expectAt(act1, RingButton::Items, 350, 245);
  expectAt(act1, RingButton::Esc, 300, 200);
  EXPECT_EQ(slot(act1, RingButton::Help), nullptr);
  EXPECT_EQ(slot(act1, RingButton::Taxi), nullptr);
  // Never mirrored, even at the edge.
  auto act2 = botRingLayout(10, 250, 2, 1, true);
  // Help keeps its offset of 40 to the left, 10 - 40 = -30, although that puts it outside a view
  // starting at 0.
  expectAt(act2, RingButton::Help, -30, 300);
  expectAt(act2, RingButton::Taxi, 50, 300);
  // The greyed state is passed in by the caller, and the layout only copies it to the slot.
  EXPECT_TRUE(slot(act2, RingButton::Taxi)->greyed);
}

struct GreyCase {
  int act;
  const char* key;
  // Not decisive in every act: false greys serafim in act 1, but leaves love in act 3 and garcia
  // in act 6 open.
  bool ready;
  // A plain function pointer, so the lambdas in the table can capture nothing and work on the
  // globals alone.
  void (*flags)();
  bool greyed;
};

TEST(RingRules, InterviewGreyedByAct) {
  // Some interviews open twice. In act 2 love is greyed after the first, open again once
  // loveCalled is set, and greyed for good by loveInterviewed2; manuel follows the same pattern
  // with manuelReady.
  const GreyCase cases[] = {
      {1, "garcia", true, [] { g.tutorial = 1; }, false},
      {1, "garcia", true, [] { g.tutorial = 0; }, true},
      {1, "serafim", false, [] {}, true},
      {1, "serafim", true, [] {}, false},
      {2, "manuel", true, [] { g.manuelInterviewed = 1; }, true},
      {2, "manuel", true, [] { g.manuelInterviewed = 1; g.manuelReady = 1; }, false},
      {2, "manuel", true, [] { g.manuelInterviewed2 = 1; g.manuelReady = 1; }, true},
      {2, "garcia", true, [] { g.garciaInterviewed = 1; }, true},
      {2, "serafim", true, [] { g.serafimInterviewed = 1; }, true},
      {2, "love", true, [] { g.loveInterviewed1 = 1; }, true},
      {2, "love", true, [] { g.loveInterviewed1 = 1; g.loveCalled = 1; }, false},
      {2, "love", true, [] { g.loveInterviewed2 = 1; g.loveCalled = 1; }, true},
      {2, "vilaLobos", true, [] { g.vilaLobosInterviewed = 1; }, true},
      {2, "vilaLobos", false, [] {}, true},
      {3, "bot", true, [] { g.botReady = 1; }, false},
      {3, "bot", true, [] { g.botReady = 1; g.botInterviewed = 1; }, true},
      {3, "bot", true, [] {}, true},
      {3, "garcia", true, [] {}, true},
      {3, "love", false, [] {}, false},
      {4, "love", true, [] {}, false},
      {4, "brian", false, [] {}, true},
      {4, "brian", true, [] { g.brianInterviewed = 1; }, true},
      {4, "garcia", true, [] {}, true},
      {5, "love", true, [] {}, true},
      {6, "garcia", false, [] {}, false},
  };
  for (const GreyCase& c : cases) {
    // The reset must come before the row's flags, or flags from earlier rows would decide this
    // one.
    resetGlobals();
    c.flags();
    EXPECT_EQ(interviewGreyed(c.act, c.key, c.ready), c.greyed) << "act " << c.act << " " << c.key;
  }
}

TEST(RingRules, QuestAndTaxiGreyedByAct) {
  resetGlobals();
  EXPECT_FALSE(questGreyed(1, "garcia"));
  EXPECT_TRUE(questGreyed(2, "garcia"));
  // Flags pile up from here to the next reset, so the order of the checks matters. This one opens
  // garcia's quest in act 2 but not in acts 3 and 4.
  g.quest01Available = 1;
  EXPECT_FALSE(questGreyed(2, "garcia"));
  EXPECT_TRUE(questGreyed(3, "garcia"));
  EXPECT_TRUE(questGreyed(4, "garcia"));
  g.quest01Active = 1;
  EXPECT_TRUE(questGreyed(5, "garcia"));
  g.quest02Available = 1;
  EXPECT_TRUE(questGreyed(2, "manuel"));
  // An available quest is not enough for manuel; he must have been interviewed too.
  g.manuelInterviewed = 1;
  EXPECT_FALSE(questGreyed(2, "manuel"));
  EXPECT_TRUE(questGreyed(2, "serafim"));

  resetGlobals();
  EXPECT_TRUE(taxiGreyed(2, "rm_404"));
  EXPECT_FALSE(taxiGreyed(2, "set03"));
  g.takeVilaLobos = 1;
  EXPECT_TRUE(taxiGreyed(2, "set03"));
  // The same flag that greys the taxi in act 2 has no effect in act 4, where the room decides.
  EXPECT_FALSE(taxiGreyed(4, "set03"));
  EXPECT_TRUE(taxiGreyed(4, "rm_arcade"));
  EXPECT_TRUE(taxiGreyed(4, "rm_brianRoom"));
  EXPECT_TRUE(taxiGreyed(4, "rm_jail"));
  // All three flags are set together, so the next lines show the rooms opening without telling
  // which flag opens which.
  g.brianHotel = g.brianJailed = g.loveReady = 1;
  EXPECT_FALSE(taxiGreyed(4, "rm_arcade"));
  EXPECT_FALSE(taxiGreyed(4, "rm_brianRoom"));
  EXPECT_FALSE(taxiGreyed(4, "rm_police"));

  g.quest03Active = 1;
  g.tozeRoom = 1;
  g.vhsTvNumber = 8;
  EXPECT_TRUE(vhsButtonShown("tvNormal"));
  EXPECT_FALSE(vhsButtonShown("shower"));
  // The button depends on the television's number as well as on the kind of object: 8 shows it and
  // 9 does not, with the quest and room flags unchanged.
  g.vhsTvNumber = 9;
  EXPECT_FALSE(vhsButtonShown("tvNormal"));
}

TEST(RingRules, LookButtonSpeaker) {
  // Without the robot the detective refuses, except at the bedroom door.
  EXPECT_EQ(lookTextFor(true, "door_police_left", false, 2), LookText::Bad);
  // The arguments are whether the target is an object, its key, whether the robot is there to
  // speak, and the act.
  EXPECT_EQ(lookTextFor(true, "roomDoor", false, 1), LookText::Look);
  EXPECT_EQ(lookTextFor(false, "garcia", false, 2), LookText::Bad);
  // With the robot it describes, except Brian in act 4.
  EXPECT_EQ(lookTextFor(true, "door_police_left", true, 2), LookText::Look);
  EXPECT_EQ(lookTextFor(false, "brian", true, 2), LookText::Look);
  EXPECT_EQ(lookTextFor(false, "brian", true, 4), LookText::Bad);
}

// --- Presses on live rings ----------------------------------------------------------

TEST_F(WorldFixture, LookOnADoorWithTheRobotHiddenIsTheDetectivesRefusal) {
  // The two numbers are the x positions of the detective and the robot. Keeping them apart lets a
  // balloon's x tell who is speaking.
  makeActors(300, 240);
  bot->visible = false;
  g.hasBot = 1;  // joined, but out of sight: it cannot be the one who speaks
  auto* door = makeObject("door_police_left", 400);
  // No real click takes place in these tests, so the clicked target is set by hand before the ring
  // is shown and pressed.
  g.objClicked = door;
  show_interact_buttons(door);
  auto buttons = rt::instances<ButtonsInteract>();
  ASSERT_EQ(buttons.size(), 2u);
  ASSERT_TRUE(pressButton(RingButton::Look));
  auto balloons = rt::instances<Baloon>();
  ASSERT_EQ(balloons.size(), 1u);
  EXPECT_EQ(balloons[0]->str, "bad:door_police_left");
  EXPECT_EQ(spriteOf(balloons[0]), "spr_balloon_small_anim");  // the detective's style
  EXPECT_EQ(spriteOf(verrin), "spr_verrinConv_hatless");
  EXPECT_DOUBLE_EQ(balloons[0]->x, verrin->x);
  // Read before any frame is stepped, so this is the full value the press set, not one already
  // counted down.
  EXPECT_EQ(mainTimer(1), 10);
  EXPECT_EQ(g.conversationMode, 1);
  step();
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 0u);  // removed at once

  // The bedroom door gives its look text, and the detective says that too.
  rt::instanceDestroyAll<Baloon>();
  auto* bedroom = makeObject("roomDoor", 400);
  g.objClicked = bedroom;
  show_interact_buttons(bedroom);
  ASSERT_TRUE(pressButton(RingButton::Look));
  balloons = rt::instances<Baloon>();
  ASSERT_EQ(balloons.size(), 1u);
  EXPECT_EQ(balloons[0]->str, bedroom->look_string);
  EXPECT_FALSE(balloons[0]->robotStyle());
}

TEST_F(WorldFixture, RefusalWhileTheRobotStaysBehindShowsOverTheDetective) {
  // The robot stands 400 pixels away, so an x of 300 can only be the detective's and 700 only the
  // robot's.
  makeActors(300, 700);
  g.hasBot = 1;
  // The robot has joined but is told to stay, and that alone moves the refusal to the detective.
  bot->stay = 1;
  auto* brian = makeCharacter("brian", 360);
  show_bad_message(brian);
  auto balloons = rt::instances<Baloon>();
  ASSERT_EQ(balloons.size(), 1u);
  EXPECT_DOUBLE_EQ(balloons[0]->x, 300);
  g.act = 4;
  bot->stay = 0;
  rt::instanceDestroyAll<Baloon>();
  g.npcClicked = brian;
  show_npc_buttons(brian);
  ASSERT_TRUE(pressButton(RingButton::Look));
  balloons = rt::instances<Baloon>();
  ASSERT_EQ(balloons.size(), 1u);
  // In act 4 the text is still the refusal, but with the robot following again it is the robot who
  // says it.
  EXPECT_EQ(balloons[0]->str, brian->bad_string);
  EXPECT_EQ(spriteOf(bot), "spr_bot_talk");
  EXPECT_DOUBLE_EQ(balloons[0]->x, 700);
}

TEST_F(WorldFixture, GreyedInterviewRefusesAndWalksNowhere) {
  makeActors(300, 240);
  auto* serafim = makeCharacter("serafim", 400);
  serafim->hasInterview = 1;
  // The interview depends on an item the player lacks, which is what greys the button here.
  serafim->itemsList = {"knife"};  // not held
  bot->nullInterview = "Not yet, boss. We need more evidence.";
  g.act = 2;
  g.npcClicked = serafim;
  show_npc_buttons(serafim);
  ButtonsInteract* iv = liveButton(RingButton::Interview);
  ASSERT_NE(iv, nullptr);
  EXPECT_EQ(iv->greyed, 1);
  // Unlike a greyed quest or taxi button, a greyed interview button still answers its press: the
  // robot speaks its refusal and conversation mode begins, but no walk starts.
  iv->press();
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_EQ(shown(), bot->nullInterview);
  ASSERT_NE(rt::instanceFirst<Baloon>(), nullptr);
  EXPECT_TRUE(rt::instanceFirst<Baloon>()->robotStyle());
  EXPECT_EQ(g.conversationMode, 1);
  EXPECT_EQ(mainTimer(3), 1);
  EXPECT_EQ(mainTimer(1), 10);
}

TEST_F(WorldFixture, QuestThenTalkEndsInTheTalkTimer) {
  // Used only in the last part, where the robot speaks this line in act 1. It has to be written
  // before that press looks it up.
  writeActConversations(1, convtest::record("bot", 1, "1", {{"Garcia has a job for us!", "3"}}));
  makeActors(300, 240);
  auto* garcia = makeCharacter("garcia", 400);
  garcia->hasQuest = 1;
  g.act = 2;
  g.quest01Available = 1;
  g.npcClicked = garcia;
  show_npc_buttons(garcia);
  ASSERT_TRUE(pressButton(RingButton::Quest));
  EXPECT_EQ(garcia->toQuest, 1);
  EXPECT_EQ(g.playerMoveNPC, 1);
  // The old ring is removed first, since liveButton returns the first button of a kind and could
  // otherwise pick one from the earlier ring.
  clearButtons();
  show_npc_buttons(garcia);
  ASSERT_TRUE(pressButton(RingButton::Talk));
  // The last press wins: Talk clears the quest mark left by the press before, so the walk ends in
  // talking.
  EXPECT_EQ(garcia->toQuest, 0);
  EXPECT_EQ(garcia->toInterview, 0);

  // In act 1 the quest button hands over to the robot at once.
  clearButtons();
  g.act = 1;
  // Cleared because the earlier presses started a walk. Only then does the final check prove that
  // the act 1 press starts none.
  g.playerMove = 0;
  show_npc_buttons(garcia);
  ASSERT_TRUE(pressButton(RingButton::Quest));
  EXPECT_TRUE(g.npcClicked == bot);
  EXPECT_EQ(shown(), "Garcia has a job for us!");
  EXPECT_EQ(g.playerMove, 0);
}

TEST_F(WorldFixture, UseFiresAtOnceWithin32PixelsElseWalks) {
  makeActors(200, 140);
  for (double gap : {30.0, 40.0}) {
    // The detective stands at 200, so the gap is his distance from the button. With 30 the object
    // is at 280 and the button at 230, within reach; with 40 they are at 290 and 240, too far.
    auto* tv = makeObject("shower", 200 + 50 + gap);  // use button at x - 50
    // Empties the record of events so that only those caused by this press are counted.
    tv->fired.clear();
    g.objClicked = tv;
    g.playerMoveObject = 0;
    show_interact_buttons(tv);
    ASSERT_TRUE(pressButton(RingButton::Use));
    step(2);
    if (gap < 32.11) {
      EXPECT_EQ(std::count(tv->fired.begin(), tv->fired.end(), 0), 1);
      EXPECT_EQ(g.playerMoveObject, 0);
    } else {
      EXPECT_EQ(std::count(tv->fired.begin(), tv->fired.end(), 0), 0);
      EXPECT_EQ(g.playerMoveObject, 1);
    }
    // The press sets 5 and two frames have passed, whether he used the object at once or began to
    // walk.
    EXPECT_EQ(mainTimer(3), 3);  // 5 frames from the press
    // Ring and object both go before the next round, so that its press finds only its own button.
    clearButtons();
    rt::instanceDestroy(tv);
  }
}

TEST_F(WorldFixture, PressesDoNothingWhilePausedOrHidden) {
  makeActors(300, 240);
  show_bot_buttons();
  g.pauseMode = 1;
  // Every button is pressed, the pause button included, so the checks below cover the whole ring.
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>()) b->press();
  EXPECT_EQ(rt::instanceNumber<Baloon>(), 0u);
  EXPECT_EQ(g.curtainPauseMode, 0);  // the pause menu did not open
  g.pauseMode = 0;
  // Pause mode is off again by now, so hiding is the only thing left that can stop the presses.
  // Hidden buttons still exist and can be called.
  hideButtons();
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>()) b->press();
  EXPECT_EQ(rt::instanceNumber<Baloon>(), 0u);
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_EQ(g.curtainPauseMode, 0);
}

TEST_F(WorldFixture, GreyedQuestAndTaxiPressesDoNothing) {
  makeActors(300, 240);
  g.hasBot = 1;
  g.act = 3;  // no quest in act 3
  auto* garcia = makeCharacter("garcia", 400);
  garcia->hasQuest = 1;
  g.npcClicked = garcia;
  show_npc_buttons(garcia);
  ButtonsInteract* quest = liveButton(RingButton::Quest);
  ASSERT_NE(quest, nullptr) << "a greyed quest button is still on the ring";
  EXPECT_EQ(quest->greyed, 1);
  // Greyed buttons show picture 2, so the state is visible to the player as well as stored.
  EXPECT_DOUBLE_EQ(quest->image_index, 2);
  quest->press();
  EXPECT_EQ(garcia->toQuest, 0);
  EXPECT_EQ(g.playerMove, 0);
  // -1 is the reading of a timer that is not running. Together with the silent button sound it
  // shows that the press stopped before any of its effects.
  EXPECT_EQ(mainTimer(3), -1);
  EXPECT_EQ(plays("snd_button"), 0);
  clearButtons();

  g.act = 2;
  g.takeVilaLobos = 1;  // the taxi waits while Vila-Lobos is taken in
  g.taxiOn = 1;
  show_bot_buttons();
  ButtonsInteract* taxi = liveButton(RingButton::Taxi);
  ASSERT_NE(taxi, nullptr) << "a greyed taxi button is still on the ring";
  EXPECT_EQ(taxi->greyed, 1);
  taxi->press();
  EXPECT_EQ(bot->spriteChange, 0);
  EXPECT_EQ(mainTimer(7), -1);
  // Joke, Items, Esc, Help and Taxi: in act 2 with the taxi on, the robot's ring has all five.
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 5u);  // the ring stays up
}

TEST_F(WorldFixture, RobotRingPauseIsRefusedWhereEscapeIs) {
  makeActors(300, 240);
  show_bot_buttons();
  g.openingAct = 1;  // as while an act opens or the credits roll
  ButtonsInteract* pause = liveButton(RingButton::Esc);
  ASSERT_NE(pause, nullptr);
  pause->press();
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_EQ(g.curtainPauseMode, 0);
  g.openingAct = 0;
  // Comparing pointers shows that this is the same button and not one from a ring built anew, so
  // the second press below acts on the instance that was refused.
  ASSERT_EQ(liveButton(RingButton::Esc), pause) << "a refused press keeps the ring up";
  pause->press();
  EXPECT_EQ(g.pauseMode, 1);
}

// A new view lays an open ring out again: near the new left edge it mirrors,
// away from it it does not, each button of the ring where the layout for
// that view puts it. An open balloon is fitted to the new view the same way.
TEST_F(WorldFixture, ARingAndABalloonAreLaidOutAgainForANewView) {
  makeActors(300, 240);
  auto* suspect = makeCharacter("manuel", 400);
  suspect->hasInterview = 1;
  auto* object = makeObject("roomDoor", 560);
  // Both rings are first laid out for a view at 0, where neither mirrors, so the changes below
  // have something to move.
  rt::view().x = 0;
  show_npc_buttons(suspect);
  show_interact_buttons(object);
  Baloon* b = makeBalloon(0, 0);
  g.npc_baloon = b;
  fitBalloon(*b, nullptr, 560);
  // The views are picked by the 82-pixel rule. The targets at 400 and 560 give 318 and 478: at 340
  // only the character's ring mirrors, at 0 neither does, and at 500 both do.
  for (double left : {340.0, 0.0, 500.0}) {
    SCOPED_TRACE(left);
    // Copied before the view moves, because the notification takes the old view and the live one
    // has changed by then.
    const rt::View before = rt::view();
    rt::view().x = left;
    rt::notifyViewChange(before);
    NpcRingInput in{"manuel", 1, 0};
    in.interviewGreyed = true;
    const auto want = npcRingLayout(400, 250, left, in);
    const auto wantObject = objectRingLayout(560, 250, left, false);
    for (ButtonsInteract* button : rt::instances<ButtonsInteract>()) {
      // Two rings are up together, so a button's target tells which layout it must match.
      const auto& layout = button->target == suspect ? want : wantObject;
      const RingSlot* s = slot(layout, button->kind);
      ASSERT_NE(s, nullptr);
      EXPECT_DOUBLE_EQ(button->x, s->x) << static_cast<int>(button->kind);
      EXPECT_DOUBLE_EQ(button->y, s->y) << static_cast<int>(button->kind);
    }
    // A balloon fitted from scratch under the new view gives the expected x, and the open one must
    // have been moved to the same place.
    Baloon fresh;
    fitBalloon(fresh, nullptr, 560);
    EXPECT_DOUBLE_EQ(b->x, fresh.x);
  }
}

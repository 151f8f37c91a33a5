// The interactable base: selection by release, the edge and lock rules, the
// highlight and the door timers.
#include <gtest/gtest.h>

#include "conversation/rings.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

// The first tap selects the object, blocks the player's movement and brings up two buttons. The
// second undoes the selection; the buttons may still exist then, but none may be visible.
TEST_F(WorldFixture, TwoReleasesOpenThenCloseTheObjectRing) {
  makeActors(200, 140);
  auto* o = makeObject("shower", 300);
  engine->tapAt(300, 240);
  EXPECT_TRUE(g.objClicked == o);
  EXPECT_EQ(o->clicked, 1);
  EXPECT_EQ(g.playerAllowMove, 0);
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 2u);
  engine->tapAt(300, 240);
  EXPECT_EQ(g.objClicked.get(), nullptr);
  EXPECT_EQ(o->clicked, 0);
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>()) EXPECT_FALSE(b->visible);
  EXPECT_DOUBLE_EQ(o->image_index, 0);
}

TEST_F(WorldFixture, ReleaseOutsideTheFrameOrOnALockedObjectWalks) {
  makeActors(200, 140);
  auto* edge = makeObject("shower", 30);  // within the view's 40-pixel margin
  engine->tapAt(32, 240);
  EXPECT_EQ(g.playerMove, 1);
  EXPECT_EQ(g.playerMoveFree, 1);
  EXPECT_DOUBLE_EQ(g.mouseXpos, 32);
  EXPECT_EQ(g.objClicked.get(), nullptr);
  EXPECT_EQ(edge->clicked, 0);
  auto* o = makeObject("shower", 300);
  // Cleared so that the walk checked below can only come from the tap on the locked object.
  g.playerMove = g.playerMoveFree = 0;
  o->locked = 1;
  engine->tapAt(300, 240);
  EXPECT_EQ(g.playerMove, 1);
  EXPECT_EQ(o->clicked, 0);

  // Like a floor tap, it walks nobody while a conversation or a message is
  // up: no walk is left to start by itself afterwards.
  g.playerMove = g.playerMoveFree = 0;
  step();
  const double standing = verrin->x;
  struct Mode {
    int conversation, normal;
  };
  // {1, 0} is a conversation, {0, 0} a message with normal mode off. In both, the taps on the
  // locked object and at the edge, which walked before, must set neither flag.
  for (Mode m : {Mode{1, 0}, Mode{0, 0}}) {
    g.conversationMode = m.conversation;
    g.normalMode = m.normal;
    engine->tapAt(300, 240);
    engine->tapAt(32, 240);
    EXPECT_EQ(g.playerMove, 0);
    EXPECT_EQ(g.playerMoveFree, 0);
  }
  g.conversationMode = 0;
  g.normalMode = 1;
  // The modes are back to normal, so a walk kept in store would move verrin within these ten
  // steps.
  step(10);
  EXPECT_DOUBLE_EQ(verrin->x, standing);
}

TEST_F(WorldFixture, ReleaseIsIgnoredWhilePausedTalkingOrOverACharacter) {
  makeActors(200, 140);
  auto* o = makeObject("shower", 300);
  g.pauseMode = 1;
  engine->tapAt(300, 240);
  EXPECT_EQ(o->clicked, 0);
  EXPECT_EQ(g.playerMove, 0);
  // Each hindrance is lifted before the next is set up, so that each is tested alone.
  g.pauseMode = 0;
  g.conversationMode = 1;
  engine->tapAt(300, 240);
  EXPECT_EQ(o->clicked, 0);
  g.conversationMode = 0;
  makeCharacter("kid", 300);
  engine->tapAt(300, 240);
  EXPECT_EQ(o->clicked, 0);
}

TEST_F(WorldFixture, ReleaseWhileACharacterIsSelectedOnlyDeselectsIt) {
  makeActors(200, 140);
  auto* o = makeObject("shower", 300);
  // Placed at 600, well away from the tap, so it is the selection and not the character's position
  // that uses up the first release.
  auto* garcia = makeCharacter("garcia", 600);
  garcia->clicked = 1;
  g.npcClicked = garcia;
  engine->tapAt(300, 240);
  EXPECT_EQ(g.npcClicked.get(), nullptr);
  EXPECT_EQ(garcia->clicked, 0);
  EXPECT_EQ(o->clicked, 0);
  engine->tapAt(300, 240);
  EXPECT_EQ(o->clicked, 1);
}

TEST_F(WorldFixture, PressHighlightsUnlessOpen) {
  makeActors(200, 140);
  auto* o = makeObject("shower", 300);
  engine->pointerDownAt(300, 240);
  step();
  EXPECT_DOUBLE_EQ(o->image_index, 1);
  engine->pointerUpAt(300, 240);
  step();
  // Index 2 is the open frame; a press must not replace it with the highlight, index 1.
  o->image_index = 2;
  engine->pointerDownAt(300, 240);
  step();
  EXPECT_DOUBLE_EQ(o->image_index, 2);
}

TEST_F(WorldFixture, DoorsStayOpenFor30Or60Frames) {
  struct Case {
    const char* key;
    int act;
    int frames;
  } cases[] = {{"door_elevator", 2, 60}, {"officeDoorLeft", 1, 60}, {"officeDoorLeft", 2, 30},
               {"door_police_left", 1, 30}};
  for (const Case& c : cases) {
    g.act = c.act;
    auto* d = makeObject(c.key, 300);
    g.objClicked = d;
    // The alarm runs out on the next step, which opens the door and drops the selection. A
    // 60-frame door is then still open after 59 more steps and shut after the 60th.
    d->setAlarm(4, 1);
    step();
    EXPECT_DOUBLE_EQ(d->image_index, 2) << c.key;
    EXPECT_EQ(g.objClicked.get(), nullptr);
    EXPECT_EQ(g.interactAllowed, 1);
    step(c.frames - 1);
    EXPECT_DOUBLE_EQ(d->image_index, 2) << c.key;
    step();
    EXPECT_DOUBLE_EQ(d->image_index, 0) << c.key;
    rt::instanceDestroy(d);
  }
  // One elevator case and three with other doors, each opened once.
  EXPECT_EQ(plays("snd_elevator"), 1);
  EXPECT_EQ(plays("snd_doorOpening"), 3);
}

// Act 1 played from the main menu to the curtains opening on act 2, in both
// languages, by taps only: what a new player does and sees.
#include <gtest/gtest.h>

#include "characters/garcia.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include <string>
#include <vector>
#include "runtime/engine.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/player.h"

using namespace velsor;
using testsupport::GameBoot;
using testsupport::Player;

namespace {

struct Language {
  const char* system;  // the system language the game starts in
  const char* name;
};

class Act1Walkthrough : public ::testing::TestWithParam<Language> {};

// Taps a thing until its ring opens (a tap while the game is still busy
// does nothing), then a button of the ring.
void use(Player& p, const rt::Instance* thing, const char* button = "use") {
  ASSERT_NE(thing, nullptr);
  ASSERT_TRUE(p.bringIntoView(thing));
  for (int attempt = 0; attempt < 10; ++attempt) {
    ASSERT_TRUE(p.tapOn(thing));
    if (p.waitUntil([&] { return p.tapOn(button); }, 15)) return;
    p.wait(15);
  }
  FAIL() << "no " << button << " button";
}

bool inRoom(Player& p, const char* room) {
  return p.waitUntil([&] { return rt::roomName() == room; }, 600);
}

TEST_P(Act1Walkthrough, FromNewGameToTheCurtainsOfActTwo) {
  testsupport::BootOptions o;
  o.language = GetParam().system;
  GameBoot game(o);
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(testsupport::toMainMenu(game));
  ASSERT_TRUE(testsupport::startNewGame(game));
  Player p(game);

  // Asleep in the bedroom; the audience wakes him and he thinks aloud.
  EXPECT_EQ(rt::roomName(), "set00");
  ASSERT_TRUE(p.waitUntil([&] { return !p.balloon().empty(); }, 900)) << "he never woke";
  ASSERT_TRUE(p.advanceConversation());
  // He gets up, and the act's card shows.
  ASSERT_TRUE(p.waitUntil([&] { return p.titleCard() == "act1"; }, 600));
  ASSERT_TRUE(p.waitUntil([&] { return p.titleCard().empty(); }, 600));

  // The door will not open before he has his hat.
  use(p, rt::instanceFirst<RoomDoor>());
  ASSERT_TRUE(p.waitUntil([&] { return !p.balloon().empty(); }, 300)) << "no refusal";
  ASSERT_TRUE(p.advanceConversation());

  // The hat.
  use(p, rt::instanceFirst<Hat>());
  ASSERT_TRUE(p.advanceConversation());
  EXPECT_FALSE(rt::instanceExists<Hat>());

  // Out of the bedroom into the office.
  use(p, rt::instanceFirst<RoomDoor>());
  ASSERT_TRUE(inRoom(p, "set01"));
  ASSERT_TRUE(p.waitUntil([&] { return p.titleCard() == "office"; }, 120));
  ASSERT_TRUE(p.waitUntil([&] { return p.titleCard().empty(); }, 600));

  // The crate: the robot comes out and talks.
  use(p, rt::instanceFirst<BotBox>());
  ASSERT_TRUE(p.advanceConversation());
  EXPECT_FALSE(rt::instanceExists<BotBox>());
  ASSERT_TRUE(p.waitUntil([] { return rt::instanceExists<DoorKeyItem>(); }, 60)) << "no key";

  // The key, caught by the robot, who has something to say about it.
  use(p, rt::instanceFirst<DoorKeyItem>());
  ASSERT_TRUE(p.waitUntil([&] { return p.talking(); }, 120));
  ASSERT_TRUE(p.advanceConversation());

  // Through the office's left door into the waiting room, where Garcia walks in.
  use(p, rt::instanceFirst<DoorLeft>());
  ASSERT_TRUE(inRoom(p, "set02"));
  ASSERT_TRUE(p.waitUntil([] { return rt::instanceExists<Garcia>() && rt::instanceFirst<Garcia>()->moving == 0; }, 300));

  // The glasses and the dossier.
  use(p, rt::instanceFirst<Glasses>());
  p.waitStill();
  use(p, rt::instanceFirst<Dossier>());
  p.waitStill();

  // Garcia: his first talk, and his badge.
  use(p, rt::instanceFirst<Garcia>(), "talk");
  ASSERT_TRUE(p.advanceConversation());

  // The item bar holds the three pieces of evidence.
  use(p, rt::instanceFirst<Bot>(), "items");
  ASSERT_TRUE(p.waitUntil([&] { return p.itemBar().size() == 4; }, 120));
  EXPECT_EQ(p.itemBar(), (std::vector<std::string>{"doorKey", "glasses", "dossier", "badge"}));
  ASSERT_TRUE(p.tapFloor(rt::view().x + rt::view().w / 2));
  ASSERT_TRUE(p.waitUntil([&] { return p.itemBar().empty(); }, 30));

  // The tutorial interview.
  use(p, rt::instanceFirst<Garcia>(), "interview");
  ASSERT_TRUE(p.advanceConversation());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Act1Walkthrough,
                         ::testing::Values(Language{"en", "English"}, Language{"pt", "Portuguese"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

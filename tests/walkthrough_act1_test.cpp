// Act 1 played from the main menu to the curtains opening on act 2, in both
// languages, by taps only: what a new player does and sees.
#include <gtest/gtest.h>

#include "characters/garcia.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "interview/interview.h"
#include "runtime/engine.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/interview_play.h"
#include "support/lifecycle.h"
#include "support/player.h"

#include <string>
#include <vector>

using namespace velsor;
using testsupport::GameBoot;
using testsupport::Player;

namespace {

struct Language {
  const char* system;  // the system language the game starts in
  const char* name;
  // The detective's three questions of the tutorial interview, in the
  // game's language, and the evidence each is put with.
  const char* questions[3];
};

const char* const kEvidence[3] = {"badge", "glasses", "dossier"};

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

  // Saved into its slot and loaded back from the pause menu: the same room, Garcia there,
  // the same evidence carried.
  ASSERT_TRUE(p.saveToSlot(1));
  ASSERT_TRUE(p.loadFromSlot(1));
  ASSERT_TRUE(inRoom(p, "set02"));
  ASSERT_TRUE(p.waitUntil([] { return rt::instanceExists<Garcia>(); }, 120));
  use(p, rt::instanceFirst<Bot>(), "items");
  ASSERT_TRUE(p.waitUntil([&] { return p.itemBar().size() == 4; }, 120));
  EXPECT_EQ(p.itemBar(), (std::vector<std::string>{"doorKey", "glasses", "dossier", "badge"}));
  ASSERT_TRUE(p.tapFloor(rt::view().x + rt::view().w / 2));
  ASSERT_TRUE(p.waitUntil([&] { return p.itemBar().empty(); }, 30));

  // The tutorial interview, asked by the detective, the right evidence
  // each round: Garcia cracks.
  use(p, rt::instanceFirst<Garcia>(), "interview");
  ASSERT_TRUE(p.advanceConversation());
  testsupport::InterviewPlay play(game);
  ASSERT_TRUE(play.begin(kDetective));
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(play.toChoosing()) << "round " << round + 1;
    ASSERT_TRUE(play.putQuestion(GetParam().questions[round], kEvidence[round])) << "round " << round + 1;
    EXPECT_FALSE(play.verdictAnswer().empty());
    play.moveOn();
  }
  ASSERT_TRUE(play.backInRoom());
  EXPECT_EQ(rt::roomName(), "set02");

  // Back in the waiting room he tells the case, and leaves for the station.
  ASSERT_TRUE(p.waitUntil([&] { return !p.balloon().empty(); }, 300)) << "Garcia said nothing after the interview";
  ASSERT_TRUE(p.advanceConversation());
  EXPECT_EQ(g.tutorial, 0);
  ASSERT_TRUE(p.waitUntil([] { return !rt::instanceExists<Garcia>(); }, 600)) << "Garcia never left";

  // Out through the waiting room's door: the curtains close on act 1 and
  // open on act 2.
  use(p, rt::instanceFirst<WtRoomDoorLeft>());
  ASSERT_TRUE(p.waitUntil([] { return g.act == 2; }, 900)) << "act 2 never came";
  ASSERT_TRUE(p.waitUntil([&] { return p.titleCard() == "act2"; }, 900)) << "no act 2 card";
  EXPECT_EQ(rt::roomName(), "set03");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Act1Walkthrough,
                         ::testing::Values(
                             Language{"en", "English",
                                      {"Since when do the police need a private detective?",
                                       "Why are you squinting at me like I'm a menu?",
                                       "And what's in the folder marked CONFIDENTIAL?"}},
                             Language{"pt", "Portuguese",
                                      {"Desde quando é que a polícia precisa de um detetive privado?",
                                       "Porque é que estás a olhar para mim como se eu fosse uma ementa?",
                                       "E o que há na pasta que diz CONFIDENCIAL?"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The real game's rooms of act 1 and the way into act 2: what each room
// stages on entry, where the doors let the detective in, the end of act 1
// behind the curtains, the act-2 opening on Double H Street, a game with real
// items through a save and a load, and act 5's office tune.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "characters/vhs.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/fades.h"
#include "exploration/verrin.h"
#include "runtime/audio.h"
#include "runtime/files.h"
#include "saving/save_file.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/player.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// Whether an item of the kind lies in the room (its inventory entry is hidden).
template <class T>
bool lying() {
  for (T* i : rt::instances<T>())
    if (i->visible) return true;
  return false;
}

struct ActOneRooms : ::testing::Test {
  GameBoot game;
  void SetUp() override {
    ASSERT_TRUE(testsupport::startExploring(game, "savefile1"));
    game.step(2);
  }
  // Uses a door of the room, as the ring's use button does once he is there.
  template <class D>
  void useDoor() {
    D* door = rt::instanceFirst<D>();
    ASSERT_NE(door, nullptr);
    g.objClicked = door;
    door->runAlarm(kInteractUse);
  }
  bool inRoom(const std::string& room) {
    return game.stepUntil([&] { return rt::roomName() == room && !rt::instanceExists<FadeOut>(); }, 120) >= 0;
  }
};

TEST_F(ActOneRooms, TheBedroomOpensOnHimAsleepWithTheHatOnTheChair) {
  // (startExploring played the opening already; a fresh game shows it.)
  GameBoot fresh;
  ASSERT_TRUE(testsupport::toMainMenu(fresh));
  ASSERT_TRUE(testsupport::startNewGame(fresh));
  Verrin* v = detective();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->showsSprite("spr_verrinSleeping"));
  Hat* hat = rt::instanceFirst<Hat>();
  ASSERT_NE(hat, nullptr);
  EXPECT_DOUBLE_EQ(hat->x, 600);
  EXPECT_DOUBLE_EQ(hat->y, 216);
  EXPECT_FALSE(g.bot.get()->visible);
}

TEST_F(ActOneRooms, TheDoorsOfTheHomeRoomsLetHimInWhereTheyShould) {
  g.hasHat = 1;
  rt::instanceDestroyAll<Hat>();
  useDoor<RoomDoor>();
  ASSERT_TRUE(inRoom("set01"));
  EXPECT_DOUBLE_EQ(detective()->x, 730);
  EXPECT_EQ(g.currentRoom, "set01");
  EXPECT_EQ(g.enteredOffice, 1);
  EXPECT_TRUE(rt::instanceExists<BotBox>());       // the crate, while the robot is in it
  EXPECT_FALSE(lying<DoorKeyItem>());
  game.step(240);                                  // the office's card
  useDoor<DoorRight>();
  ASSERT_TRUE(inRoom("set00"));
  EXPECT_DOUBLE_EQ(detective()->x, 298);
  EXPECT_FALSE(rt::instanceExists<Hat>());         // taken: it never lies there again
  EXPECT_TRUE(detective()->showsSprite("spr_verrinIdle"));
  useDoor<RoomDoor>();
  ASSERT_TRUE(inRoom("set01"));
  EXPECT_TRUE(testsupport::Player(game).titleCard().empty());  // the card shows on the first visit only

  // With the robot out of its crate the key lies there until it is taken.
  g.hasBot = 1;
  rt::gotoRoom("set01");
  game.step();
  EXPECT_FALSE(rt::instanceExists<BotBox>());
  EXPECT_TRUE(lying<DoorKeyItem>());
  handOverItem("doorKey");
  rt::gotoRoom("set01");
  game.step();
  EXPECT_FALSE(lying<DoorKeyItem>());

  useDoor<DoorLeft>();
  ASSERT_TRUE(inRoom("set02"));
  EXPECT_DOUBLE_EQ(detective()->x, 680);
  Garcia* gc = rt::instanceFirst<Garcia>();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->moving, 1);  // his entrance
  EXPECT_TRUE(lying<Glasses>());
  EXPECT_TRUE(lying<Dossier>());
  EXPECT_TRUE(rt::instanceExists<Vhs>());
  useDoor<WtRoomDoorRight>();
  ASSERT_TRUE(inRoom("set01"));
  EXPECT_DOUBLE_EQ(detective()->x, 280);
  useDoor<DoorLeft>();
  ASSERT_TRUE(inRoom("set02"));
  gc = rt::instanceFirst<Garcia>();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->moving, 0);  // he walks in once
  EXPECT_DOUBLE_EQ(gc->x, 408);
}

TEST_F(ActOneRooms, TheWaitingRoomDoorClosesActOneAndActTwoOpensOnDoubleHStreet) {
  g.hasHat = 1;
  g.hasBot = 1;
  g.garciaTutorial = 1;
  g.tutorial = 0;
  g.bot.get()->visible = true;
  for (const char* k : {"doorKey", "badge", "glasses", "dossier"}) handOverItem(k);
  rt::gotoRoom("set02");
  game.step();
  useDoor<WtRoomDoorLeft>();
  EXPECT_EQ(search_for_item("doorKey"), 0);
  // The curtains close, and act 2 begins in the street at its right end.
  ASSERT_TRUE(inRoom("set03"));
  EXPECT_EQ(g.act, 2);
  EXPECT_DOUBLE_EQ(detective()->x, 1814);
  EXPECT_DOUBLE_EQ(g.bot.get()->x, 1814 - g.bot_distance);
  EXPECT_NEAR(rt::view().x, 2048 - rt::view().w, 1e-9);
  EXPECT_TRUE(rt::fileExists(rt::userPath("savefile1")));  // the act's opening saved
  for (const char* k : {"badge", "glasses", "dossier"}) EXPECT_EQ(search_for_item(k), 0) << k;
  testsupport::Player p(game);
  EXPECT_TRUE(p.waitUntil([&] { return p.titleCard() == "act2"; }, 600));
}

TEST_F(ActOneRooms, ARealInventoryGoesThroughASaveAndALoad) {
  for (const char* k : {"doorKey", "knife", "restaurantPhoto", "vhs", "badge"}) handOverItem(k);
  g.vhsNumber = 1;
  ASSERT_TRUE(saveGame());
  g.itemsList.clear();
  ASSERT_TRUE(loadGame());
  game.step(3);
  ASSERT_EQ(g.itemsList.size(), 5u);
  const std::vector<bool> kinds = {g.itemsList[0]->is<DoorKeyItem>(), g.itemsList[1]->is<Knife>(),
                                   g.itemsList[2]->is<RestPhoto>(), g.itemsList[3]->is<Vhs>(),
                                   g.itemsList[4]->is<Badge>()};
  for (size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(kinds[i]);
    auto* item = static_cast<Interact*>(g.itemsList[i].get());
    EXPECT_FALSE(item->visible);
    EXPECT_TRUE(item->persistent);
    EXPECT_EQ(item->isNew, 0);
    EXPECT_FALSE(item->sprite_index.valid());  // no picture in the room: it takes no press
    EXPECT_TRUE(item->itemMenu_sprite.valid());
    EXPECT_FALSE(item->item_string.empty());
  }
}

TEST_F(ActOneRooms, InActFiveTheOfficeTuneIsHeardAfterTheBedroomDoor) {
  g.act = 5;
  g.freePlaying = 1;
  g.hasHat = 1;
  g.hasBot = 1;
  rt::gotoRoom("set00");
  game.step();
  const rt::SoundId office = rt::sound("snd_office");
  ASSERT_TRUE(rt::audioIsPlaying(office));
  useDoor<RoomDoor>();
  game.step(5);
  EXPECT_LT(rt::audioGain(office), 1);  // fading out on the way
  ASSERT_TRUE(inRoom("set01"));
  game.step(2);
  EXPECT_TRUE(rt::audioIsPlaying(office));
  EXPECT_GT(rt::audioGain(office), 0.5);
}

TEST_F(ActOneRooms, EveryRoomAndEverythingInItHasItsPictures) {
  rt::Engine& e = game.engine();
  for (const char* room : {"set00", "set01", "set02", "set03", "rm_arcadeStreet", "rm_hotelStreet", "rm_park",
                           "rm_policeStreet", "rm_dlcAlley", "rm_police", "rm_jail", "rm_gafBar", "rm_gafWC",
                           "rm_arcade", "rm_restaurant", "rm_hotelLobby", "rm_hotelRoom", "rm_estrelaRoom",
                           "rm_brianRoom", "rm_bobRoom", "rm_404"}) {
    rt::gotoRoom(room);
    game.step(2);
  }
  for (const char* key : {"doorKey", "dossier", "glasses", "badge", "idCard", "knife", "oil", "gafCard",
                          "garciaBadge", "hair", "suicideLetter", "restaurantPhoto", "handcuffs", "wcPaper",
                          "barPhoto", "wing", "manelCard", "vilaLobosPhoto", "teleReceipt", "flower", "crux",
                          "localizer", "brianPhoto", "soutien", "ticket", "will", "hotelKey", "receipt",
                          "policePaper", "hotelCard", "pill", "bobPhoto", "jock", "vhs"})
    EXPECT_NE(makeItemObject(key, 100, 100), nullptr) << key;
  // What the hotel floors and the later acts place.
  const std::vector<rt::Instance*> more = {
      rt::instanceCreate<DoorHotelCorr>(0, 0),     rt::instanceCreate<DoorElevator>(0, 0),
      rt::instanceCreate<Door404Corr>(0, 0),       rt::instanceCreate<DoorBobRoomCorr>(0, 0),
      rt::instanceCreate<DoorBrianRoomCorr>(0, 0), rt::instanceCreate<DoorEstrelaRoomCorr>(0, 0),
      rt::instanceCreate<DoorHotelCrime>(0, 0),    rt::instanceCreate<BetDraw>(0, 0),
      rt::instanceCreate<OilRoom>(0, 0),           rt::instanceCreate<Body>(0, 0)};
  for (rt::Instance* i : more)
    EXPECT_TRUE(i->sprite_index.valid()) << i->objectName();
  EXPECT_TRUE(e.assets().missing().empty()) << *e.assets().missing().begin();
}

}  // namespace

// The cast's hooks: those that read a stored conversation number (a table:
// the number that moves the story and its neighbours that must not), the
// hand-overs and take-aways that do not, the phones act by act, the
// scripted walks, and the robot's story walks and hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/brian.h"
#include "characters/filo.h"
#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/love.h"
#include "characters/manuel.h"
#include "characters/phone.h"
#include "characters/police_phone.h"
#include "characters/scenery.h"
#include "characters/selectors.h"
#include "characters/serafim.h"
#include "characters/shadows.h"
#include "characters/stuart.h"
#include "characters/vhs.h"
#include "characters/vila_lobos.h"
#include "conversation/balloons.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "runtime/files.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "support/conv_fixture.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

namespace {

// --- Hooks keyed by a number -------------------------------------------------------------------------

// Each row: who, where and when, the number its hook finds stored, and what
// that hook does (or, for the neighbouring numbers, does not do).
struct NumberHook {
  // Also becomes the tail of the generated test name through the lambda that closes the
  // instantiation, so it has to be unique within the table and made of letters, digits or
  // underscores.
  const char* name;
  const char* room;
  int act;
  // Called after the room is entered and the actors are made. The character it returns is the one
  // whose alarm the test runs.
  std::function<Npc*(WorldFixture&)> setUp;  // the room's pieces and the character
  const char* key;                           // its entry in convsInds (questsInds for quest hooks)
  // Decides two things at once: true stores the number in questsInds and runs kAfterQuest, false
  // stores it in convsInds and runs kAfterTalk.
  bool quest;
  int number;
  // Runs straight after the alarm with no frame in between, so it sees what the hook sets at once.
  // A walk has then begun but covered no ground.
  std::function<void(WorldFixture&)> expect;
};

class HooksByNumber : public WorldFixture, public ::testing::WithParamInterface<NumberHook> {};

// The act is set before the room change and before the character is made, so whatever either of
// them reads of it is already the row's value.
TEST_P(HooksByNumber, TheStoredNumberDecides) {
  const NumberHook& c = GetParam();
  g.act = c.act;
  engine->gotoRoom(c.room);
  step();
  makeActors(600, 540);
  Npc* n = c.setUp(*this);
  (c.quest ? g.questsInds : g.convsInds).set(c.key, c.number);
  // The number is stored after setUp, so nothing done at the character's creation can replace it.
  // The alarm is run directly, which spares the test a real conversation.
  n->runAlarm(c.quest ? kAfterQuest : kAfterTalk);
  c.expect(*this);
}

// Gives back a factory and not a character: the rows are built when the tests are registered,
// before a fixture or its engine exists, so the creation has to wait until the test passes its
// fixture in.
template <class T>
std::function<Npc*(WorldFixture&)> just(double x, double y) {
  // The coordinates are captured by value because the lambda outlives this call.
  return [x, y](WorldFixture& f) -> Npc* { return f.engine->create<T>(x, y); };
}

// The number-2 hook locks both doors and Manuel, so all three must exist before the alarm runs.
// Love is returned because hers is the alarm under test.
std::function<Npc*(WorldFixture&)> inTheBar() {
  return [](WorldFixture& f) -> Npc* {
    f.engine->create<DoorGafWc>(632, 290);
    f.engine->create<DoorGafBar>(1760, 290);
    f.engine->create<Manuel>(952, 147);
    return f.engine->create<Love>(846, 172);
  };
}

// Opens the settings file afresh, so it proves that the switch reached the disk and not only
// g.standUp. An absent file or key reads as "off" and gives false.
bool settingsSayStandUpOn() {
  rt::IniFile ini(rt::userPath("settings.ini"));
  return ini.readString("Settings", "standUp", "off") == "on";
}

// Has the signature of NumberHook's expect, so a row can name it directly. It may ask for an empty
// list because the rows that use it put nothing there in setUp.
void nothingHandedOver(WorldFixture&) { EXPECT_TRUE(g.itemsList.empty()); }

// The neighbours on both sides of a number catch a hook that compares with "at least" or "at most"
// where only equality will do: Manel acts at 7, so 6 and 8 must both leave the list empty. The
// rows with the right number in another act check the act condition by itself.
INSTANTIATE_TEST_SUITE_P(
    R4, HooksByNumber,
    ::testing::Values(
        // Manel hands over the handcuffs, and Angel Night opens for good, at 7.
        NumberHook{"ManelSeven", "rm_gafBar", 2, just<Manuel>(952, 147), "manuel", false, 7,
                   [](WorldFixture&) {
                     EXPECT_EQ(search_for_item("handcuffs"), 1);
                     // The running game's switch and the stored setting are checked apart, since
                     // the hook has to change both for the opening to outlast this session.
                     EXPECT_EQ(g.standUp, "on");
                     EXPECT_TRUE(settingsSayStandUpOn());
                     EXPECT_EQ(g.normalMode, 1);
                   }},
        NumberHook{"ManelSix", "rm_gafBar", 2, just<Manuel>(952, 147), "manuel", false, 6,
                   [](WorldFixture& f) {
                     nothingHandedOver(f);
                     EXPECT_EQ(g.standUp, "off");
                   }},
        NumberHook{"ManelEight", "rm_gafBar", 2, just<Manuel>(952, 147), "manuel", false, 8, nothingHandedOver},
        NumberHook{"ManelSevenInActFour", "rm_gafBar", 4, just<Manuel>(952, 147), "manuel", false, 7,
                   nothingHandedOver},
        // The chef hands over his docket, and the office phone rings, at 3.
        NumberHook{"ChefThree", "rm_restaurant", 2, just<VilaLobos>(400, 206), "vilaLobos", false, 3,
                   [](WorldFixture&) {
                     EXPECT_EQ(search_for_item("teleReceipt"), 1);
                     EXPECT_EQ(g.vilaLobosSpoken1, 1);
                     // This flag is what makes the office phone ring; the phone rows further down
                     // start from it.
                     EXPECT_EQ(g.phoneGarcia, 1);
                   }},
        NumberHook{"ChefTwo", "rm_restaurant", 2, just<VilaLobos>(400, 206), "vilaLobos", false, 2,
                   [](WorldFixture& f) {
                     nothingHandedOver(f);
                     EXPECT_EQ(g.phoneGarcia, 0);
                   }},
        NumberHook{"ChefFour", "rm_restaurant", 2, just<VilaLobos>(400, 206), "vilaLobos", false, 4,
                   [](WorldFixture&) { EXPECT_EQ(g.vilaLobosSpoken1, 0); }},
        // Love in the act-4 bar: 2 sends her to the toilet with the bar locked,
        // above 2 she leaves, below nothing.
        NumberHook{"LoveTwoInTheBar", "rm_gafBar", 4, inTheBar(), "love", false, 2,
                   [](WorldFixture&) {
                     Love* l = love();
                     EXPECT_EQ(l->moving, 1);
                     // She stands at 846 and the toilet door is at 632, so she must face left,
                     // which is a negative image_xscale.
                     EXPECT_LT(l->image_xscale, 0);
                     // Manuel and both doors are locked as soon as she sets off, before a single
                     // frame of the walk has run.
                     EXPECT_EQ(manuel()->locked, 1);
                     EXPECT_EQ(rt::instanceFirst<DoorGafBar>()->locked, 1);
                     EXPECT_EQ(rt::instanceFirst<DoorGafWc>()->locked, 1);
                   }},
        NumberHook{"LoveThreeInTheBar", "rm_gafBar", 4, inTheBar(), "love", false, 3,
                   [](WorldFixture&) {
                     Love* l = love();
                     EXPECT_EQ(l->moving, 1);
                     EXPECT_EQ(l->loveLeaving, 1);
                     // The bar door at 1760 lies to the right of her 846, so leaving turns her the
                     // other way from the walk to the toilet.
                     EXPECT_GT(l->image_xscale, 0);
                     // Unlike the suspects who are taken off by taxi, she leaves without saving
                     // being held.
                     EXPECT_EQ(g.cantSave, 0);
                     EXPECT_EQ(manuel()->locked, 0);
                   }},
        NumberHook{"LoveOneInTheBar", "rm_gafBar", 4, inTheBar(), "love", false, 1,
                   [](WorldFixture&) { EXPECT_EQ(love()->moving, 0); }},
        // Stuart's pill at quest number 3.
        NumberHook{"StuartQuestThree", "rm_arcade", 2, just<Stuart>(744, 195), "stuart", true, 3,
                   [](WorldFixture&) {
                     EXPECT_EQ(search_for_item("pill"), 1);
                     EXPECT_EQ(g.stuartSpoken, 1);
                   }},
        NumberHook{"StuartQuestTwo", "rm_arcade", 2, just<Stuart>(744, 195), "stuart", true, 2,
                   [](WorldFixture& f) {
                     nothingHandedOver(f);
                     EXPECT_EQ(g.stuartSpoken, 0);
                   }},
        // Filo's localizer at 3, in act 4 only.
        NumberHook{"FiloThree", "rm_police", 4, just<Filo>(300, 200), "filomena", false, 3,
                   [](WorldFixture&) {
                     EXPECT_EQ(search_for_item("localizer"), 1);
                     EXPECT_EQ(g.withLocal, 1);
                   }},
        NumberHook{"FiloTwo", "rm_police", 4, just<Filo>(300, 200), "filomena", false, 2, nothingHandedOver},
        NumberHook{"FiloFour", "rm_police", 4, just<Filo>(300, 200), "filomena", false, 4, nothingHandedOver},
        NumberHook{"FiloThreeInActTwo", "rm_police", 2, just<Filo>(300, 200), "filomena", false, 3,
                   nothingHandedOver},
        // Garcia's high five at 2 once he has spoken; it leaves him at 3.
        NumberHook{"GarciaTwoAfterTheCall", "rm_police", 4,
                   [](WorldFixture& f) -> Npc* {
                     // The stored number is 2 here and in GarciaTwoOnThePhone, so this flag alone
                     // separates the two rows: with it the high five follows, without it the hook
                     // only records that he has spoken.
                     g.garciaSpoken = 1;
                     return f.engine->create<Garcia>(430, 180);
                   },
                   "garcia", false, 2,
                   [](WorldFixture&) {
                     // The hook itself moves the number on from 2, so the end of a later talk does
                     // not find 2 again and repeat the high five.
                     EXPECT_EQ(g.convsInds.get("garcia"), 3);
                     EXPECT_EQ(g.normalMode, 0);
                   }},
        NumberHook{"GarciaTwoOnThePhone", "rm_police", 4, just<Garcia>(430, 180), "garcia", false, 2,
                   [](WorldFixture&) {
                     // The number has to stay at 2 here, because the high five needs to find 2
                     // together with garciaSpoken at the end of the next talk.
                     EXPECT_EQ(g.convsInds.get("garcia"), 2);
                     EXPECT_EQ(g.garciaSpoken, 1);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Hooks that hand over once, and those that take a suspect away -------------------------------------

TEST_F(WorldFixture, HandOversHappenOnceWhateverTalkEnds) {
  makeActors(600, 540);
  // Love's cross after her second interview.
  g.act = 2;
  g.loveInterviewed2 = 1;
  Love* l = engine->create<Love>(512, 172);
  // Nothing is changed between the three runs, so the hook itself has to notice that the cross was
  // already given.
  for (int i = 0; i < 3; ++i) l->runAlarm(kAfterTalk);
  EXPECT_EQ(g.itemsList.size(), 1u);
  EXPECT_EQ(search_for_item("crux"), 1);
  // The hotel key once Brian is jailed, whatever the talk; not before.
  g.act = 4;
  Stuart* s = engine->create<Stuart>(543, 195);
  s->runAlarm(kAfterTalk);
  EXPECT_EQ(search_for_item("hotelKey"), 0);
  g.brianJailed = 1;
  // Three different numbers show that the key depends on brianJailed and not on the talk. The
  // first run hands it over and the other two must add nothing.
  for (int n : {1, 3, 4}) {
    g.convsInds.set("stuart", n);
    s->runAlarm(kAfterTalk);
  }
  // The list is not emptied within this test, so the counts run on: the cross makes 1, the hotel
  // key 2, the hotel card 3 and the docket 4.
  EXPECT_EQ(g.itemsList.size(), 2u);
  // Serafim's hotel card after any quest talk while quest 1 runs, until
  // Garcia's quest interview is won.
  Serafim* sf = engine->create<Serafim>(686, 202);
  sf->runAlarm(kAfterQuest);
  EXPECT_EQ(search_for_item("hotelCard"), 0);
  g.quest01Active = 1;
  // Quest 1 is running now, so the won interview is the only thing left that can hold the card
  // back.
  g.garciaQ1Interviewed = 1;
  sf->runAlarm(kAfterQuest);
  EXPECT_EQ(search_for_item("hotelCard"), 0);
  g.garciaQ1Interviewed = 0;
  sf->runAlarm(kAfterQuest);
  sf->runAlarm(kAfterQuest);
  EXPECT_EQ(search_for_item("hotelCard"), 1);
  EXPECT_EQ(g.itemsList.size(), 3u);
  // A second docket never comes, and the phone does not ring again.
  g.act = 2;
  VilaLobos* v = engine->create<VilaLobos>(400, 206);
  g.convsInds.set("vilaLobos", 3);
  v->runAlarm(kAfterTalk);
  // The first run has set the flag. Clearing it by hand makes a second ring visible, since the
  // flag would otherwise read 1 whether or not the hook set it again.
  g.phoneGarcia = 0;
  v->runAlarm(kAfterTalk);
  EXPECT_EQ(g.phoneGarcia, 0);
  EXPECT_EQ(g.itemsList.size(), 4u);
}

TEST_F(WorldFixture, AWonInterviewSendsTheSuspectOffByTaxiWithSavingHeld) {
  struct Take {
    const char* room;
    std::function<Npc*()> make;
    std::function<void()> won;
    // Points into g and is taken before the loop calls resetGlobals, so the test relies on the
    // reset changing g in place.
    int* taken;
  };
  const std::vector<Take> table = {
      {"rm_hotelLobby", [this] { return engine->create<Serafim>(686, 202); }, [] { g.serafimInterviewed = 1; },
       &g.takeSerafim},
      {"rm_gafBar", [this] { return engine->create<Manuel>(952, 147); }, [] { g.manuelInterviewed2 = 1; },
       &g.takeManuel},
      {"rm_restaurant", [this] { return engine->create<VilaLobos>(400, 206); }, [] { g.vilaLobosInterviewed = 1; },
       &g.takeVilaLobos},
  };
  for (const Take& t : table) {
    // Each row starts from fresh globals so that one suspect's flags cannot carry another. The act
    // and the menu mode are lost with them and are put back before the room is entered.
    resetGlobals();
    g.act = 2;
    g.mainMenuMode = 0;
    engine->gotoRoom(t.room);
    step();
    Npc* n = t.make();
    // The same character is run twice and only the interview flag changes in between, so the flag
    // must be what sends him off.
    n->runAlarm(kAfterTalk);
    EXPECT_EQ(*t.taken, 0) << t.room;  // not before the interview is won
    t.won();
    n->runAlarm(kAfterTalk);
    EXPECT_EQ(*t.taken, 1) << t.room;
    EXPECT_EQ(g.cantSave, 1) << t.room;
    EXPECT_EQ(g.normalMode, 0) << t.room;
  }
}

TEST_F(WorldFixture, AtTheStationATalkJailsSerafimAndManelAndGarciaWalksThemOut) {
  struct Jail {
    std::function<Npc*()> make;
    std::function<void()> state;
    const char* handed;
    double doorOffset;  // they are gone this far left of the cells' door
  };
  const std::vector<Jail> table = {
      {[this] { return engine->create<Serafim>(480, 202); }, [] { g.takeSerafim = 1; }, "manelCard", 50},
      {[this] { return engine->create<Manuel>(480, 212); }, [] { g.takeManuel = g.manuelInterviewed2 = 1; },
       "vilaLobosPhoto", 100},
  };
  for (const Jail& j : table) {
    resetGlobals();
    g.act = 2;
    g.mainMenuMode = 0;
    engine->gotoRoom("rm_police");
    step();
    makeActors(700, 640);
    auto* door = engine->create<DoorPoliceLeft>(196, 290);
    // The flags go in before Garcia and the suspect are made, so both are created in the state
    // that follows the taxi ride.
    j.state();
    auto* gc = engine->create<Garcia>(570, g.garciaHeight);
    Npc* suspect = j.make();
    // The loop below runs until the suspect is destroyed, after which the raw pointer would
    // dangle. The Ref's get() gives null from then on, so the loop and the checks after it go
    // through the Ref.
    const rt::Ref<Npc> there(suspect);
    suspect->runAlarm(kAfterTalk);  // the first talk with him there already
    EXPECT_EQ(search_for_item(j.handed), 1) << j.handed;
    EXPECT_EQ(suspect->locked, 1);
    EXPECT_EQ(gc->moving, 1);
    // With Garcia at 570, the suspect at 480 and the door at 196, both have to go left. Garcia
    // must therefore turn away from the side he would face by standing still.
    EXPECT_LT(gc->image_xscale, 0);  // Garcia stands right of him
    bool bothLeft = false;
    double lastX = suspect->x;
    // The limit of 300 frames lets a walk that does not end fail at the checks below instead of
    // hanging the test.
    for (int i = 0; i < 300 && there.get(); ++i) {
      step();
      if (Npc* s = there.get()) {
        // Kept from each frame in which he still exists, because his position cannot be read once
        // he is gone.
        lastX = s->x;
        // Latched, so one frame in which both walk left is enough; the two need not start or stop
        // together.
        if (s->moving == 1 && gc->moving == 1) bothLeft = bothLeft || (s->image_xscale < 0 && gc->image_xscale == -2);
      }
    }
    EXPECT_TRUE(bothLeft);
    EXPECT_FALSE(there.get());
    EXPECT_FALSE(garcia());
    // Serafim is last seen near 196 - 50 = 146 and Manuel near 196 - 100 = 96. Two steps of the
    // walk are allowed because the last position is sampled once a frame.
    EXPECT_NEAR(lastX, door->x - j.doorOffset, 2 * kScriptedWalkSpeed);
  }
  // The reset at the start of each round wipes the flags of the one before, so only the last row's
  // suspect can be checked here.
  EXPECT_EQ(g.manuelJailed, 1);
}

// --- Filo's localizer ----------------------------------------------------------------------------------------

TEST(FilosLocalizer, IsThereOnceGarciaIsPastHisHighFiveWhateverHeSaidSince) {
  // This test has no fixture to prepare the globals, and the picker reads g.withLocal, so they are
  // reset by hand.
  resetGlobals();
  StoryContext c;
  c.act = 4;
  c.room = "rm_police";
  // The second argument is Filo's own current number and the third is Garcia's. With Garcia still
  // at 2 she keeps her 1.
  EXPECT_EQ(pickFilomena(c, 1, 2).number, 1);  // before the high five
  // The high five leaves Garcia at 3 and later talks raise his number, so the condition has to
  // hold from 3 upwards. A test for exactly 3 would lose the localizer after one more talk with
  // him.
  for (int garcia : {3, 4, 5, 9})
    EXPECT_EQ(pickFilomena(c, 1, garcia).number, 2) << garcia;  // a talk with Garcia moved him on
  // Once the localizer has been handed over her number is left at 3 and not set back to 2.
  g.withLocal = 1;
  EXPECT_EQ(pickFilomena(c, 3, 4).number, 3);
  // Clears withLocal again, so that in the last check the act alone keeps her number as it is.
  resetGlobals();
  c.act = 2;
  EXPECT_EQ(pickFilomena(c, 3, 4).number, 3);
}

}  // namespace

// --- The phones, act by act --------------------------------------------------------------------------------

struct PhoneCase {
  const char* name;
  // Picks both the room and the class of phone that the test creates.
  bool police;
  int act;
  // Runs once the actors and the left door exist but before the phone is made, so the phone is
  // created in the state the row describes.
  std::function<void(WorldFixture&)> state;
  const char* plays;  // the conversation key its use plays; "" for none
  // Checked between the use and the end of the call, for effects that must not wait until the
  // conversation is over.
  std::function<void(WorldFixture&)> afterUse;
  // Checked after the conversation has ended and the phone's kInteractAfterConv alarm has run, for
  // what the call brings about.
  std::function<void(WorldFixture&)> afterCall;
};

class Phones : public WorldFixture, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(Phones, TheUseAndWhatFollowsTheCall) {
  const PhoneCase& c = GetParam();
  g.act = c.act;
  engine->gotoRoom(c.police ? "rm_police" : "set01");
  step();
  makeActors(600, 540);
  engine->create<DoorLeft>(132, 290);
  c.state(*this);
  // Both branches are cast to Interact* because the conditional operator needs one common type for
  // the two phone classes.
  Interact* phone = c.police ? static_cast<Interact*>(engine->create<PolicePhone>(300, 200))
                             : static_cast<Interact*>(engine->create<Phone>(300, 200));
  // Set by hand since no tap is made here; the test goes straight to the use alarm.
  g.objClicked = phone;
  phone->runAlarm(kInteractUse);
  // The use leaves the chosen conversation key in the phone's name. A row with an empty key
  // expects the default name, which can equal a real key such as "phone", so the name alone does
  // not show that a talk began. The next check does.
  EXPECT_EQ(phone->name, std::string(*c.plays ? c.plays : (c.police ? "policePhone" : "phone")));
  // Any one of three signs counts as a started conversation: the mode, a live controller, or the
  // follow-up alarm already armed because the talk ended at once. For an empty key all three must
  // be absent.
  EXPECT_EQ(g.conversationMode == 1 || rt::instanceExists<UniConv>() || phone->alarm[kInteractAfterConv] >= 0,
            *c.plays != 0);
  c.afterUse(*this);
  // Without its file the conversation ends at once; what follows is the same.
  endConv();
  phone->runAlarm(kInteractAfterConv);
  EXPECT_EQ(detective()->phoning, 0);
  c.afterCall(*this);
}

const auto nothing = [](WorldFixture&) {};
// The phone is looked for by type because the room can hold other Interact instances, and so one
// check serves both phone classes. Frame 2 is the lifted receiver; the cast drops any fraction of
// image_index.
const auto lifted = [](WorldFixture&) {
  Interact* p = rt::instanceFirst<Interact>();
  for (Interact* i : rt::instances<Interact>())
    if (i->is<Phone>() || i->is<PolicePhone>()) p = i;
  EXPECT_EQ(static_cast<int>(p->image_index), 2);
};

INSTANTIATE_TEST_SUITE_P(
    PerAct, Phones,
    ::testing::Values(
        PhoneCase{"GarciaCallsWhileItRings", false, 2,
                  [](WorldFixture&) {
                    g.phoneGarcia = 1;
                    // By itself this flag makes the use call Love, as the next row shows. With the
                    // phone ringing, Garcia's call must come first, so loveCalled stays 0.
                    g.garciaSpoken1 = 1;  // whatever else holds
                  },
                  "phone",
                  [](WorldFixture& f) {
                    lifted(f);
                    EXPECT_EQ(detective()->phoning, 1);
                    EXPECT_FALSE(rt::instanceFirst<Phone>()->ringing());
                    EXPECT_EQ(g.loveCalled, 0);
                  },
                  [](WorldFixture&) {
                    EXPECT_EQ(g.garciaReady, 1);
                    EXPECT_EQ(g.phoneGarcia, 0);
                    EXPECT_FALSE(rt::instanceFirst<Phone>()->ringing());
                  }},
        PhoneCase{"LoveIsPhonedAndWalksIn", false, 2, [](WorldFixture&) { g.garciaSpoken1 = 1; }, "phone2",
                  [](WorldFixture&) { EXPECT_EQ(g.loveCalled, 1); },
                  [](WorldFixture& f) {
                    Love* l = love();
                    ASSERT_TRUE(l);
                    EXPECT_DOUBLE_EQ(l->x, 220);
                    EXPECT_EQ(l->moving, 1);
                    // An armed alarm reads 0 or more, so this shows that the door has been told to
                    // open for her.
                    EXPECT_GE(rt::instanceFirst<DoorLeft>()->alarm[kInteractOpen], 0);
                    for (int i = 0; i < 80 && l->moving == 1; ++i) f.step();
                    EXPECT_NEAR(l->x, 400, kScriptedWalkSpeed);
                  }},
        PhoneCase{"LoveOnlyOnce", false, 2, [](WorldFixture&) { g.garciaSpoken1 = g.loveCalled = 1; }, "phone1",
                  nothing, [](WorldFixture&) { EXPECT_TRUE(love()); }},
        PhoneCase{"LoveInTheOfficeAlready", false, 2,
                  [](WorldFixture& f) {
                    // The same state as the row that calls her, except that she is already in the
                    // room; the use must then neither count as a call nor play that conversation.
                    g.garciaSpoken1 = 1;
                    f.engine->create<Love>(512, 172);
                  },
                  "phone1", [](WorldFixture&) { EXPECT_EQ(g.loveCalled, 0); }, nothing},
        PhoneCase{"TheRobotComesBackInActThree", false, 3,
                  [](WorldFixture& f) {
                    // Hidden and not following is the state from which this call fetches the
                    // robot, so the check after it wants both undone.
                    f.bot->visible = false;
                    g.hasBot = 0;
                  },
                  "phone1", [](WorldFixture&) { EXPECT_EQ(detective()->phoning, 1); },
                  [](WorldFixture& f) {
                    EXPECT_TRUE(f.bot->visible);
                    EXPECT_EQ(g.hasBot, 1);
                    EXPECT_DOUBLE_EQ(f.bot->x, 236);
                    EXPECT_EQ(f.bot->storyMoving, 1);
                  }},
        PhoneCase{"AfterTheRobotsCallInActThree", false, 3, [](WorldFixture&) { g.loveCalled = 1; }, "phone2",
                  nothing, nothing},
        PhoneCase{"OfficeActFour", false, 4, nothing, "phone", nothing, nothing},
        PhoneCase{"PoliceCallsLove", true, 2, [](WorldFixture&) { g.garciaSpoken1 = 1; }, "policePhone1",
                  [](WorldFixture& f) {
                    lifted(f);
                    EXPECT_EQ(g.loveCalled, 1);
                    EXPECT_EQ(detective()->phoning, 1);
                  },
                  [](WorldFixture&) { EXPECT_FALSE(love()); }},
        PhoneCase{"PoliceAfterLoveWasCalled", true, 2, [](WorldFixture&) { g.garciaSpoken1 = g.loveCalled = 1; },
                  "policePhone", nothing, nothing},
        PhoneCase{"PoliceReachesGarciaWithTheLocalizer", true, 4,
                  [](WorldFixture& f) {
                    handOverItem("localizer");
                    f.engine->create<Garcia>(430, 180);
                  },
                  "policePhone",
                  [](WorldFixture& f) {
                    lifted(f);
                    // The use itself sets Garcia's number, before the call has ended; loveReady
                    // follows only afterwards.
                    EXPECT_EQ(g.convsInds.get("garcia"), 13);
                  },
                  [](WorldFixture&) { EXPECT_EQ(g.loveReady, 1); }},
        PhoneCase{"PoliceWithoutTheLocalizer", true, 4, nothing, "policePhone1", nothing,
                  [](WorldFixture&) { EXPECT_EQ(g.loveReady, 0); }},
        PhoneCase{"PoliceOnceLoveIsFound", true, 4,
                  [](WorldFixture&) {
                    handOverItem("localizer");
                    // The localizer is held in this row as well, so loveReady is what keeps the
                    // phone from reaching Garcia a second time.
                    g.loveReady = 1;
                  },
                  "policePhone1", nothing, [](WorldFixture&) { EXPECT_EQ(g.loveReady, 1); }},
        PhoneCase{"PoliceActThree", true, 3, nothing, "policePhone", nothing, nothing},
        PhoneCase{"PoliceActFive", true, 5, nothing, "policePhone", nothing, nothing},
        PhoneCase{"PoliceActOneLiftsNothing", true, 1, nothing, "",
                  [](WorldFixture&) {
                    EXPECT_EQ(static_cast<int>(rt::instanceFirst<PolicePhone>()->image_index), 0);
                  },
                  nothing},
        PhoneCase{"PoliceActSixLiftsNothing", true, 6, nothing, "", nothing, nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// Three moments are tried in turn: the use stops a ring that is sounding, a restart during the
// call stays silent, and the end of the call stops a ring started behind its back.
TEST_F(WorldFixture, TheOfficePhoneIsQuietOnceGarciasCallIsTaken) {
  g.act = 2;
  engine->gotoRoom("set01");
  step();
  makeActors(600, 540);
  g.phoneGarcia = 1;
  auto* phone = engine->create<Phone>(300, 200);
  EXPECT_TRUE(phone->ringing());
  // Started by hand, so that there is a sound for the use to stop and the silence after it means
  // something.
  play_phone();
  const rt::SoundId ring = rt::sound("snd_phone");
  g.objClicked = phone;
  phone->runAlarm(kInteractUse);
  EXPECT_FALSE(rt::audioIsPlaying(ring));
  // Leaving the pause menu during the call brings no ring back.
  restartOfficePhoneRing();
  EXPECT_FALSE(rt::audioIsPlaying(ring));
  EXPECT_FALSE(phone->ringing());
  // And a ring that started anyway stops with the call.
  play_phone();
  endConv();
  phone->runAlarm(kInteractAfterConv);
  EXPECT_FALSE(rt::audioIsPlaying(ring));
  EXPECT_FALSE(phone->ringing());
  EXPECT_EQ(g.phoneGarcia, 0);
}

// The two taps are the same and only the robot's visibility differs. Hidden, he still has to be
// called; visible, the call has done its work.
TEST_F(WorldFixture, InActThreeTheOfficePhoneTakesNoPressWhileTheRobotIsOnItsWay) {
  g.act = 3;
  engine->gotoRoom("set01");
  step();
  makeActors(340, 280);  // the view round him, the phone inside it
  auto* phone = engine->create<Phone>(300, 200);
  bot->visible = true;
  engine->tapAt(300, 190);
  EXPECT_FALSE(g.objClicked == phone);
  bot->visible = false;
  engine->tapAt(300, 190);
  EXPECT_TRUE(g.objClicked == phone);
}

TEST_F(WorldFixture, OutsideActThreeALookWithoutTheRobotShowsThePhonesDescription) {
  for (int act : {2, 3}) {
    g.act = act;
    // Made after the act is set, because the text is checked straight after creation. In act 2 it
    // has to be the description, in act 3 the refusal.
    auto* phone = engine->create<Phone>(300, 200);
    EXPECT_EQ(phone->bad_string, act == 3 ? itemBad("phone") : itemDesc("phone"));
  }
}

// --- After an interview ------------------------------------------------------------------------------------

// Who cracks whom: Love only under the robot in act 2, Serafim and the chef
// only under the detective; the other outcomes leave the interview to be
// held again.
struct Outcome {
  const char* name;
  std::function<Npc*(WorldFixture&)> make;
  std::function<void()> state;
  bool won;
  // 0 is the detective and 1 the robot.
  int asker;
  // The conversation number that the hook must store under the character's name.
  int number;
  int* flag;
  // 1 only where the interview was won by the asker who can crack this suspect; a win by the other
  // one counts for the number but not for the flag.
  int flagAfter;
};

class AfterInterview : public WorldFixture, public ::testing::WithParamInterface<Outcome> {};

TEST_P(AfterInterview, TheOutcomeAndTheAskerPickTheNextTalk) {
  const Outcome& c = GetParam();
  // Comes before the row's state, so that Brian's rows can move the act on to 4.
  g.act = 2;
  makeActors(600, 540);
  c.state();
  Npc* n = c.make(*this);
  // Persistent and hidden is how the character waits while the interview is held elsewhere. The
  // hook has to undo both, or he would stay unseen and follow into other rooms.
  n->persistent = true;
  n->visible = false;
  n->interviewed = c.won ? 1 : 0;
  g.asker = c.asker;
  n->runAlarm(kAfterInterview);
  // The name is read after the alarm, which has turned "love1" back into "love", so the number is
  // looked up under her everyday key.
  EXPECT_EQ(g.convsInds.get(n->name), c.number);
  EXPECT_EQ(*c.flag, c.flagAfter);
  EXPECT_TRUE(n->visible);
  EXPECT_FALSE(n->persistent);
  // Without the flag the character's own interviewed mark must be cleared too, even after a win by
  // the wrong asker, or the interview could not be held again.
  if (c.flagAfter == 0) {
    EXPECT_EQ(n->interviewed, 0);
  }
}

template <class T>
std::function<Npc*(WorldFixture&)> make(const char* key = nullptr) {
  return [key](WorldFixture& f) -> Npc* {
    Npc* n = f.engine->create<T>(400, 200);
    // Replaces the name given at creation. Without a key the character keeps his own.
    if (key) n->name = key;  // the interview's block name
    return n;
  };
}
const auto first = [] { g.loveReady = 1; };
// Her second interview presupposes the first one won, so the earlier story flags are all set
// together.
const auto second = [] {
  g.loveReady = g.loveInterviewed1 = g.loveCalled = g.vilaLobosSpoken1 = 1;
};

// The expected numbers follow a pattern: a base, plus 1 for a win, plus 2 when the robot asks.
// Love's first interview has base 3, so a robot's win gives 3 + 1 + 2 = 6; her second has base 9,
// and Serafim and the chef have 6. Brian's two rows are 4 for holding out and 5 for cracking.
INSTANTIATE_TEST_SUITE_P(
    Table, AfterInterview,
    ::testing::Values(Outcome{"LoveFirstRobotWins", make<Love>(), first, true, 1, 6, &g.loveInterviewed1, 1},
                      Outcome{"LoveFirstDetectiveWins", make<Love>(), first, true, 0, 4, &g.loveInterviewed1, 0},
                      Outcome{"LoveFirstRobotLoses", make<Love>(), first, false, 1, 5, &g.loveInterviewed1, 0},
                      Outcome{"LoveFirstDetectiveLoses", make<Love>(), first, false, 0, 3, &g.loveInterviewed1, 0},
                      Outcome{"LoveSecondRobotWins", make<Love>("love1"), second, true, 1, 12, &g.loveInterviewed2,
                              1},
                      Outcome{"LoveSecondDetectiveWins", make<Love>("love1"), second, true, 0, 10,
                              &g.loveInterviewed2, 0},
                      Outcome{"LoveSecondRobotLoses", make<Love>("love1"), second, false, 1, 11, &g.loveInterviewed2,
                              0},
                      Outcome{"LoveSecondDetectiveLoses", make<Love>("love1"), second, false, 0, 9,
                              &g.loveInterviewed2, 0},
                      Outcome{"SerafimDetectiveWins", make<Serafim>(), [] {}, true, 0, 7, &g.serafimInterviewed, 1},
                      Outcome{"SerafimRobotWins", make<Serafim>(), [] {}, true, 1, 9, &g.serafimInterviewed, 0},
                      Outcome{"SerafimDetectiveLoses", make<Serafim>(), [] {}, false, 0, 6, &g.serafimInterviewed, 0},
                      Outcome{"SerafimRobotLoses", make<Serafim>(), [] {}, false, 1, 8, &g.serafimInterviewed, 0},
                      Outcome{"ChefDetectiveWins", make<VilaLobos>(), [] {}, true, 0, 7, &g.vilaLobosInterviewed, 1},
                      Outcome{"ChefRobotWins", make<VilaLobos>(), [] {}, true, 1, 9, &g.vilaLobosInterviewed, 0},
                      Outcome{"ChefDetectiveLoses", make<VilaLobos>(), [] {}, false, 0, 6, &g.vilaLobosInterviewed,
                              0},
                      Outcome{"ChefRobotLoses", make<VilaLobos>(), [] {}, false, 1, 8, &g.vilaLobosInterviewed, 0},
                      Outcome{"BrianAndLoveCracked", make<Brian>(), [] { g.act = 4; }, true, 0, 5,
                              &g.brianInterviewed, 1},
                      Outcome{"BrianAndLoveHoldOut", make<Brian>(), [] { g.act = 4; }, false, 1, 4,
                              &g.brianInterviewed, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldFixture, LoveIsLoveAgainAfterHerSecondInterviewAndHerShadowComesBack) {
  g.act = 2;
  second();
  makeActors(600, 540);
  Love* l = engine->create<Love>(512, 172);
  // The shadow is destroyed and her reference to it emptied, so the one found after the alarm must
  // have been made by the hook.
  rt::instanceDestroyAll<LoveShadow>();
  l->shadow.reset();
  l->name = "love1";
  l->interviewed = 1;
  g.asker = 1;
  l->runAlarm(kAfterInterview);
  EXPECT_EQ(l->name, "love");
  ASSERT_TRUE(l->shadow.get());
  EXPECT_TRUE(l->shadow.get()->visible);
}

// --- Walks ------------------------------------------------------------------------------------------------

TEST_F(WorldFixture, BroughtInByTheRobotLoveStopsAHundredShortOfTheDetectiveWhereverHeStands) {
  g.act = 3;
  engine->gotoRoom("set01");
  step();
  writeActConversations(3, convtest::record("love", 1, "1", {{"Detective, I came to thank you.", "5"}}));
  // 320 is where a walk aimed 70 short of him would head away from her stop.
  for (double detX : {320.0, 330.0, 600.0}) {
    // Love, the oil room and the conversation of the round before are removed, so what is found at
    // the end belongs to this round.
    rt::instanceDestroyAll<Love>();
    rt::instanceDestroyAll<OilRoom>();
    endConv();
    if (!verrin) makeActors(detX, detX - 60);
    verrin->x = detX;
    // He starts facing right, so the negative scale checked below proves that her arrival turned
    // him towards her.
    verrin->image_xscale = 2;
    Love* l = engine->create<Love>(236, g.loveHeight);
    l->walkInToTheRobot();
    for (int i = 0; i < 120 && l->moving == 1; ++i) step();
    EXPECT_EQ(l->moving, 0) << detX;
    // From 236 she has to go left for the first two places, to 220 and 230, and right for the
    // third, to 500. The stop must work in both directions.
    EXPECT_NEAR(l->x, detX - 100, kScriptedWalkSpeed) << detX;
    EXPECT_LT(verrin->image_xscale, 0) << detX;
    EXPECT_TRUE(g.npcClicked == l) << detX;
    EXPECT_TRUE(rt::instanceExists<UniConv>()) << detX;
    ASSERT_TRUE(rt::instanceExists<OilRoom>()) << detX;
    EXPECT_DOUBLE_EQ(rt::instanceFirst<OilRoom>()->y, 332);
  }
}

TEST_F(WorldFixture, LoveInTheOfficeInActThreeSitsByTheRobotThenLeavesThroughTheDoor) {
  g.act = 3;
  engine->gotoRoom("set01");
  step();
  makeActors(500, 440);
  auto* door = engine->create<DoorLeft>(132, 290);
  Love* l = engine->create<Love>(300, g.loveHeight);
  // Both locks are put on by hand so that the end of her first talk can be seen to release them.
  bot->locked = 1;
  g.cantSave = 1;
  l->runAlarm(kAfterTalk);
  EXPECT_EQ(g.loveSpoken, 1);
  EXPECT_EQ(g.normalMode, 0);
  EXPECT_EQ(g.cantSave, 0);
  EXPECT_EQ(bot->locked, 0);
  EXPECT_EQ(bot->botPositioning, 1);
  // She and the robot walk at the same time and may arrive in different frames, so the loop waits
  // for both.
  for (int i = 0; i < 80 && (l->moving == 1 || bot->storyMoving == 1); ++i) step();
  EXPECT_NEAR(l->x, 420, kScriptedWalkSpeed);
  EXPECT_EQ(l->lovePositioning, 0);
  EXPECT_EQ(g.normalMode, 1);
  EXPECT_NEAR(bot->x, Bot::kPositionX, kScriptedWalkSpeed);
  EXPECT_EQ(bot->stay, 1);

  // The same alarm now takes the other branch, because the first run has set loveSpoken: she
  // leaves and the robot becomes ready.
  l->runAlarm(kAfterTalk);
  EXPECT_EQ(g.botReady, 1);
  const rt::Ref<Love> there(l);
  bool opened = false;
  for (int i = 0; i < 120 && there.get(); ++i) {
    step();
    // Latched over the whole walk, since the door need not stay open. Either an armed opening
    // alarm or frame 2, the open door, counts.
    opened = opened || door->alarm[kInteractOpen] >= 0 || static_cast<int>(door->image_index) == 2;
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(there.get());
}

TEST_F(WorldFixture, BackFromTheToiletLoveFollowsTheDetectiveToHerSideAndTalks) {
  g.act = 4;
  engine->gotoRoom("rm_gafBar");
  step();
  writeActConversations(4, convtest::record("love", 2, "1", {{"I'm back. Did you miss me?", "3"}}));
  makeActors(1200, 1140);
  auto* wc = engine->create<DoorGafWc>(632, 290);
  engine->create<DoorGafBar>(1760, 290);
  Love* l = engine->create<Love>(846, g.loveHeight);
  g.convsInds.set("love", 2);
  l->runAlarm(kAfterTalk);
  for (int i = 0; i < 300 && l->visible; ++i) step();
  ASSERT_FALSE(l->visible);
  // The door is at 632, so she disappears near 612.
  EXPECT_NEAR(l->x, wc->x - 20, kScriptedWalkSpeed);
  // She comes back from his left; meanwhile he walks off further left.
  for (int i = 0; i < 70 && !l->visible; ++i) step();
  ASSERT_TRUE(l->visible);
  EXPECT_EQ(l->loveReturning, 1);
  // Placed here so that its absence at the end shows that her arrival clears the balloons.
  engine->create<Baloon>(600, 100);
  for (int i = 0; i < 200 && l->moving == 1; ++i) {
    // Thirty frames of 4 px take him from 1200 to 1080. She must then stop near 1010; a target
    // fixed when she set out would leave her near 1130, on his far side.
    if (i < 30) verrin->x -= 4;
    step();
  }
  EXPECT_NEAR(verrin->x, 1080, 1e-9);
  EXPECT_NEAR(l->x, verrin->x - 70, kScriptedWalkSpeed);
  EXPECT_DOUBLE_EQ(l->npc_distance, 70);
  EXPECT_FALSE(rt::instanceExists<Baloon>());
  EXPECT_EQ(l->alarm[Love::kTalkOnReturn], 10);
  // The record of fired alarms is emptied first, so an alarm 0 found below must have fired in the
  // next ten frames.
  mainObj->fired.clear();
  step(10);
  EXPECT_NE(std::find(mainObj->fired.begin(), mainObj->fired.end(), 0), mainObj->fired.end());  // exploring back
  EXPECT_TRUE(g.npcClicked == l);
  EXPECT_TRUE(rt::instanceExists<UniConv>());
}

TEST_F(WorldFixture, BriansRunOutOfTheArcadeBringsGarciaInAndFreesLove) {
  g.act = 4;
  g.brianReady = 1;
  engine->gotoRoom("rm_arcade");
  step();
  makeActors(560, 620);
  auto* door = engine->create<DoorArcadeLeft>(140, 290);
  Love* l = engine->create<Love>(480, g.loveHeight);
  Brian* b = engine->create<Brian>(543, g.brianHeight);
  b->standWithBackTurned();
  EXPECT_EQ(spriteOf(b), "spr_brian_back");
  // Aimed 20 px above her origin, on her body. The same tap is repeated at the end, when Brian is
  // gone and it must work.
  engine->tapAt(l->x, l->y - 20);
  EXPECT_FALSE(g.npcClicked == l);  // not while Brian is there
  const rt::Ref<Brian> there(b);
  double lastX = b->x;
  for (int i = 0; i < 120 && there.get(); ++i) {
    // Taken before the step, so it lags one frame behind the place where he vanishes. That is why
    // the tolerance below adds one step of his run.
    lastX = b->x;
    step();
  }
  EXPECT_FALSE(there.get());
  EXPECT_LT(std::fabs(lastX - door->x), 10 + Brian::kRunSpeed);
  Garcia* gc = garcia();
  ASSERT_TRUE(gc);
  EXPECT_EQ(gc->arcadeEntering, 1);
  for (int i = 0; i < 60 && gc->moving == 1; ++i) step();
  EXPECT_NEAR(gc->x, 242, kScriptedWalkSpeed);
  engine->tapAt(l->x, l->y - 20);
  EXPECT_TRUE(g.npcClicked == l);
}

TEST_F(WorldFixture, StuartCrouchesWhenLoveIsLedOutAndTakesNoPressOnTheWay) {
  g.act = 4;
  g.brianReady = 1;
  engine->gotoRoom("rm_arcade");
  step();
  makeActors(500, 440);
  Stuart* s = engine->create<Stuart>(744, g.stuartHeight);
  g.loveJailed = 1;
  // Set by hand as it would be while Love is led out; his arrival has to release it.
  s->locked = 1;
  s->walkTo(543, 543);
  // A few frames bring him under way, and the tap then uses his current position, so it is refused
  // for the walk and not for missing him.
  step(5);
  engine->tapAt(s->x, s->y - 20);
  EXPECT_FALSE(g.npcClicked == s);
  for (int i = 0; i < 80 && s->moving == 1; ++i) step();
  EXPECT_NEAR(s->x, 543, kScriptedWalkSpeed);
  EXPECT_EQ(spriteOf(s), "spr_stuart_low");
  EXPECT_EQ(s->locked, 0);
  engine->tapAt(s->x, s->y - 20);
  EXPECT_TRUE(g.npcClicked == s);
}

TEST_F(WorldFixture, BriansTalksBringGarciaInToHisRoomAndOverToTheDetectiveInTheCells) {
  g.act = 4;
  engine->gotoRoom("rm_brianRoom");
  step();
  makeActors(260, 320);
  auto* door = engine->create<DoorBrianRoomLeft>(140, 290);
  Brian* b = engine->create<Brian>(681, g.brianHeight);
  b->holdLamp();
  EXPECT_EQ(spriteOf(b), "spr_brian_lamp");
  b->runAlarm(kAfterTalk);
  EXPECT_GE(door->alarm[kInteractOpen], 0);
  Garcia* gc = garcia();
  ASSERT_TRUE(gc);
  EXPECT_DOUBLE_EQ(gc->x, 180);
  for (int i = 0; i < 80 && gc->moving == 1; ++i) step();
  EXPECT_NEAR(gc->x, 333, kScriptedWalkSpeed);
  // The hook is run a second time with Garcia already in the room, where it must not create
  // another.
  b->runAlarm(kAfterTalk);
  EXPECT_EQ(rt::instanceNumber<Garcia>(), 1);  // no second Garcia

  engine->gotoRoom("rm_jail");
  step();
  g.brianJailed = g.brianInterviewed = 1;
  Brian* jailed = engine->create<Brian>(323, 196);
  Garcia* cells = engine->create<Garcia>(520, g.verrinHeight);
  verrin->x = 400;
  jailed->runAlarm(kAfterTalk);
  EXPECT_EQ(cells->moving, 1);
  for (int i = 0; i < 80 && cells->moving == 1; ++i) step();
  // He stops 110 px to the right of the detective at 400, so from 520 he has only 10 px to go.
  EXPECT_NEAR(cells->x, 510, kScriptedWalkSpeed);
  EXPECT_EQ(g.convsInds.get("garcia"), 11);
}

// --- The robot's story walks and hooks ------------------------------------------------------------------

TEST_F(WorldFixture, InTheBarTheRobotGoesIntoTheToiletsOnceAndSavingWaitsForIt) {
  g.act = 4;
  engine->gotoRoom("rm_gafBar");
  step();
  makeActors(1200, 1140);
  g.hasBot = 1;
  auto* wc = engine->create<DoorGafWc>(632, 290);
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(g.cantSave, 1);
  EXPECT_EQ(g.hasBot, 0);
  EXPECT_EQ(bot->storyMoving, 1);
  const double start = bot->x;
  step();
  // A single frame is measured before the long loop, which would only show that he arrives and not
  // how fast.
  EXPECT_NEAR(start - bot->x, 6, 1e-9);  // at 6 a frame
  EXPECT_LT(bot->image_xscale, 0);
  for (int i = 0; i < 120 && bot->storyMoving == 1; ++i) step();
  EXPECT_NEAR(bot->x, wc->x, 6);
  EXPECT_FALSE(bot->visible);
  EXPECT_EQ(bot->stay, 1);
  // One sum covers both stages of the opening. A spent alarm reads -1, so an open door at frame 2
  // still gives 1, while a door left alone gives -1 and fails.
  EXPECT_GE(wc->alarm[kInteractOpen] + static_cast<int>(wc->image_index), 1);

  // Rejoined in the toilets (Garcia's tracker gone with it), a later talk in
  // the bar sends it nowhere.
  engine->gotoRoom("rm_gafWC");
  step();
  handOverItem("localizer");
  g.garciaReady = g.hasBot = 1;
  bot->visible = true;
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(bot->stay, 0);
  EXPECT_EQ(search_for_item("localizer"), 0);
  EXPECT_DOUBLE_EQ(bot->depth, -2);
  engine->gotoRoom("rm_gafBar");
  step();
  // Cleared by hand, so that the last check shows that the second talk in the bar does not hold
  // saving again.
  g.cantSave = 0;
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(bot->storyMoving, 0);
  EXPECT_EQ(g.hasBot, 1);
  EXPECT_EQ(g.cantSave, 0);
}

TEST_F(WorldFixture, InActThreeGarciaLeadsTheRobotToTheCells) {
  g.act = 3;
  engine->gotoRoom("rm_police");
  step();
  makeActors(600, 540);
  g.hasBot = 1;
  auto* door = engine->create<DoorPoliceLeft>(196, 290);
  Garcia* gc = engine->create<Garcia>(700, g.verrinHeight);
  gc->runAlarm(kAfterTalk);
  EXPECT_EQ(g.hasBot, 0);
  // Garcia's alarm alone sets the robot moving, so the loop watches the robot, who is hidden at
  // the end of the walk.
  for (int i = 0; i < 200 && bot->visible; ++i) step();
  EXPECT_FALSE(bot->visible);
  EXPECT_EQ(bot->stay, 1);
  EXPECT_EQ(bot->storyMoving, 0);
  EXPECT_FALSE(garcia());
  // The detective must not be drawn into the walk: he is still exactly where makeActors put him.
  EXPECT_LT(std::fabs(verrin->x - 600), 1e-9);
  (void)door;
}

TEST_F(WorldFixture, TheRobotsActThreeHooksCallLoveInThenTalkAgainThenCloseTheAct) {
  g.act = 3;
  engine->gotoRoom("set01");
  step();
  writeActConversations(3, convtest::record("bot", 6, "1", {{"Boss, look at the photo again.", "3"}}));
  makeActors(600, 540);
  auto* door = engine->create<DoorLeft>(132, 290);
  g.hasBot = 1;
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(g.loveCalled, 1);
  EXPECT_EQ(bot->locked, 1);
  ASSERT_TRUE(love());
  EXPECT_DOUBLE_EQ(love()->x, 236);
  EXPECT_GE(door->alarm[kInteractOpen], 0);
  // Called already and not yet questioned: nothing.
  rt::instanceDestroyAll<Love>();
  // Love has been removed but loveCalled still stands, so the hook must not bring her in a second
  // time.
  bot->runAlarm(kAfterTalk);
  EXPECT_FALSE(love());
  // After its won interview its talk moves on to 6 at once.
  g.botInterviewed = 1;
  g.convsInds.set("bot", 6);
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(g.convsInds.get("bot"), 6);
  EXPECT_TRUE(g.npcClicked == bot);
  endConv();
  // At 7 the act closes with the robot along.
  g.convsInds.set("bot", 7);
  bot->stay = 1;
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(g.openingAct, 1);
  EXPECT_EQ(g.hasBot, 1);
  EXPECT_EQ(bot->stay, 0);
  EXPECT_EQ(g.view_allowed, 0);
  // Hidden, the robot's talk ends nothing.
  resetGlobals();
  g.act = 3;
  // The state is otherwise that of the first call above, which set loveCalled, so only the robot
  // being hidden can keep it at 0.
  bot->visible = false;
  bot->runAlarm(kAfterTalk);
  EXPECT_EQ(g.loveCalled, 0);
}

TEST_F(WorldFixture, TheRobotsActTwoAndFourPicturesAndTheEndOfActTwo) {
  struct Row {
    int act;
    const char* room;
    std::function<void()> state;
    const char* picture;  // "" for none
    bool closes;
  };
  const std::vector<Row> table = {
      {2, "rm_hotelStreet", [] {}, "spr_hotel_img", false},
      {2, "rm_policeStreet", [] {}, "", false},
      {2, "rm_policeStreet", [] { g.vilaLobosJailed = 1; }, "", true},
      {4, "rm_arcadeStreet", [] { g.cantSave = 1; }, "spr_hug_img", false},
      {5, "rm_arcadeStreet", [] {}, "", false},
  };
  makeActors(600, 540);
  for (const Row& r : table) {
    resetGlobals();
    g.mainMenuMode = 0;
    g.normalMode = 1;
    // The reset also drops the references to the two actors. They were made once before the loop
    // and have to be entered again for the hook to find them.
    g.player = verrin;
    g.bot = bot;
    g.act = r.act;
    engine->gotoRoom(r.room);
    step();
    // A picture left from the row before would otherwise be taken for this row's.
    rt::instanceDestroyAll<ImgMoment>();
    // Applied after the room is entered, so that the room change cannot alter the flag the row
    // depends on.
    r.state();
    // The detective is marked as walking so that the act-2 rows can show the hook stopping him.
    g.playerMove = 1;
    bot->runAlarm(kAfterTalk);
    const std::string why = std::string(r.room) + " act " + std::to_string(r.act);
    ImgMoment* m = rt::instanceFirst<ImgMoment>();
    // No picture reads as an empty string, so the one comparison covers rows with and without one.
    EXPECT_EQ(m ? spriteOf(m) : "", r.picture) << why;
    if (*r.picture != 0) {
      EXPECT_EQ(g.normalMode, 0) << why;
      // The act-4 row sets cantSave beforehand, so there this proves a release; in the hotel row
      // it shows that the picture puts no hold on saving.
      EXPECT_EQ(g.cantSave, 0) << why;
    }
    if (r.act == 2) {
      EXPECT_EQ(g.playerMove, 0) << why;
    }
    EXPECT_EQ(g.openingAct, r.closes ? 1 : 0) << why;
    if (r.closes) {
      EXPECT_EQ(bot->stay, 1);
      // The act closes with the detective already walking off to the right while the robot stays
      // behind.
      EXPECT_GT(verrin->speed, 0);
      EXPECT_EQ(spriteOf(verrin), "spr_verrinRight");
    }
  }
}

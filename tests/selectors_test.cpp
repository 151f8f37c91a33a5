// Conversation selectors as tables of (act, room, flags) -> number, and the
// idle and talk poses.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "characters/poses.h"
#include "characters/selectors.h"
#include "characters/inventory.h"
#include "support/conv_fixture.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

namespace {

// The lambda copies the held set, so the returned context still answers item queries after the
// argument is gone. With no set given, it answers false for every key.
StoryContext ctx(int act, const char* room, std::set<std::string> held = {}) {
  StoryContext c;
  c.act = act;
  c.room = room;
  c.held = [held](const std::string& k) { return held.count(k) > 0; };
  return c;
}

// One situation and the conversation number it should lead to. The flags member is a plain
// function pointer, so its lambdas cannot capture; they set story state through the global g. The
// stored member goes to the picker as the character's current number.
struct Row {
  int act;
  const char* room;
  void (*flags)();
  int stored;
  int expected;
};

// Runs the rows independently of each other: globals are reset before a row's flags are set, so
// nothing carries over from the row above. The pick argument can be any callable taking a context
// and one number and returning something with a number member. Rows have no column for held items,
// so cases that depend on them are written out by hand in the tests below. A failing row does not
// stop the rest, and its message gives act, room and stored number.
template <class F>
void runTable(const char* who, const std::vector<Row>& rows, F pick) {
  for (const Row& r : rows) {
    resetGlobals();
    r.flags();
    EXPECT_EQ(pick(ctx(r.act, r.room), r.stored).number, r.expected)
        << who << " act " << r.act << " in " << r.room << " stored " << r.stored;
  }
}

}  // namespace

// Many rows differ from a neighbour by one flag, which pins down which flag wins. In act 2 at
// rm_police, with garciaSpoken set, manuelInterviewed gives 4; garciaInterviewed on top gives 23,
// and loveReady on top of both gives 22, while loveReady without garciaInterviewed gives 5. The
// stored number matters as well: act 5 at rm_police turns 5 into 2 but leaves 1 as 1. The closing
// rows for acts 1 and 6 expect the stored number back unchanged.
TEST(Selectors, Garcia) {
  runTable("garcia",
           {
               {2, "rm_police", [] {}, 7, 1},
               {2, "rm_hotelRoom", [] { g.garciaSpoken = 1; }, 2, 3},
               {2, "set02", [] { g.garciaSpoken = 1; }, 2, 8},
               {2, "rm_police", [] { g.garciaSpoken = 1; }, 2, 2},
               {2, "rm_police", [] { g.garciaSpoken = 1; g.garciaHotelRoom = 1; }, 2, 20},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed = g.garciaInterviewed = g.loveReady = 1; }, 2, 22},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed = g.garciaInterviewed = 1; }, 2, 23},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed = 1; }, 2, 4},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed = g.loveReady = 1; }, 2, 5},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed = g.loveInterviewed1 = 1; }, 2, 20},
               {2, "rm_police", [] { g.garciaSpoken = g.loveInterviewed1 = g.garciaReady = 1; }, 2, 12},
               {2, "rm_police", [] { g.garciaSpoken = g.serafimInterviewed = g.takeSerafim = 1; }, 2, 14},
               {2, "rm_police", [] { g.garciaSpoken = g.serafimInterviewed = 1; }, 9, 9},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed2 = 1; }, 9, 14},
               {2, "rm_police", [] { g.garciaSpoken = g.manuelInterviewed2 = g.takeManuel = 1; }, 9, 16},
               {2, "rm_police", [] { g.garciaSpoken = g.vilaLobosJailed = g.manuelInterviewed2 = 1; }, 9, 16},
               {2, "rm_police", [] { g.garciaSpoken = g.vilaLobosJailed = g.takeVilaLobos = 1; }, 9, 18},
               {2, "rm_estrelaRoom", [] { g.vilaLobosJailed = g.takeVilaLobos = 1; }, 9, 20},
               {3, "rm_police", [] {}, 5, 2},
               {3, "set01", [] {}, 5, 5},
               {4, "rm_jail", [] { g.loveJailed = 1; }, 1, 9},
               {4, "rm_jail", [] { g.loveJailed = g.brianJailed = 1; }, 1, 10},
               {4, "rm_jail", [] { g.loveJailed = g.brianInterviewed = 1; }, 1, 1},
               {4, "rm_police", [] { g.loveReady = 1; }, 1, 4},
               {4, "rm_police", [] { g.loveReady = g.garciaReady = 1; }, 1, 5},
               {4, "rm_police", [] { g.garciaReady = g.brianReady = 1; }, 1, 6},
               {4, "rm_arcade", [] {}, 1, 7},
               {4, "rm_brianRoom", [] {}, 1, 8},
               {5, "rm_police", [] {}, 5, 2},
               {5, "rm_police", [] {}, 1, 1},
               {1, "set02", [] {}, 3, 3},
               {6, "set01", [] {}, 4, 4},
           },
           pickGarcia);
}

// The Manuel checks build on one another: flags set here stay set until runTable resets them, so
// moving a line changes what the later ones test.
TEST(Selectors, ManuelSerafimBrianStuartFilomena) {
  resetGlobals();
  EXPECT_EQ(pickManuel(ctx(2, "rm_gafBar"), 3).number, 17);
  EXPECT_EQ(pickManuel(ctx(2, "rm_gafBar", {"gafCard"}), 3).number, 1);
  g.manuelInterviewed = 1;
  // Holding gafCard after the first interview gives 18 whether or not the handcuffs are held. Only
  // handOverHandcuffs differs, and it is what keeps a second pair from being handed over.
  Pick p = pickManuel(ctx(2, "rm_gafBar", {"gafCard"}), 3);
  EXPECT_EQ(p.number, 18);
  EXPECT_TRUE(p.handOverHandcuffs);
  p = pickManuel(ctx(2, "rm_gafBar", {"gafCard", "handcuffs"}), 3);
  EXPECT_EQ(p.number, 18);
  EXPECT_FALSE(p.handOverHandcuffs);
  // Each flag added from here overrides the result before it, with no items held: 7, then 8, then
  // 13. After that the flags stay put and only the room changes, giving 14 and 15.
  g.loveReady = 1;
  EXPECT_EQ(pickManuel(ctx(2, "rm_gafBar"), 3).number, 7);
  g.serafimJailed = 1;
  EXPECT_EQ(pickManuel(ctx(2, "rm_gafBar"), 3).number, 8);
  g.manuelInterviewed2 = 1;
  EXPECT_EQ(pickManuel(ctx(2, "rm_gafBar"), 3).number, 13);
  EXPECT_EQ(pickManuel(ctx(2, "rm_police"), 3).number, 14);
  EXPECT_EQ(pickManuel(ctx(2, "rm_jail"), 3).number, 15);
  g.vilaLobosJailed = 1;
  EXPECT_EQ(pickManuel(ctx(2, "rm_jail"), 3).number, 16);
  // The act 2 flags are all still set here, so these two also show that they do not pull acts 4
  // and 5 back to an act 2 number.
  EXPECT_EQ(pickManuel(ctx(4, "rm_jail"), 3).number, 3);
  EXPECT_EQ(pickManuel(ctx(5, "rm_gafBar"), 3).number, 1);

  runTable("serafim",
           {
               {2, "rm_hotelLobby", [] { g.vilaLobosSpoken1 = 1; }, 1, 3},
               {2, "rm_hotelLobby", [] { g.vilaLobosSpoken1 = g.loveInterviewed2 = 1; }, 1, 4},
               {2, "rm_hotelLobby", [] { g.serafimInterviewed = 1; }, 1, 7},
               {2, "rm_police", [] { g.serafimInterviewed = 1; }, 1, 1},
               {2, "rm_police", [] { g.takeSerafim = 1; }, 1, 10},
               {2, "rm_jail", [] { g.manuelReady = 1; }, 1, 12},
               {2, "rm_jail", [] { g.manuelReady = g.manuelJailed = 1; }, 1, 13},
               {4, "rm_hotelLobby", [] { g.brianHotel = 1; }, 1, 2},
               {4, "rm_hotelLobby", [] {}, 5, 5},
           },
           pickSerafim);
  runTable("brian",
           {
               {2, "rm_hotelLobby", [] { g.manuelInterviewed = 1; }, 1, 3},
               {4, "rm_brianRoom", [] {}, 1, 1},
               {4, "rm_brianRoom", [] {}, 3, 6},
               {4, "rm_arcade", [] {}, 3, 2},
           },
           pickBrian);
  runTable("stuart",
           {
               {2, "rm_arcade", [] { g.garciaSpoken = 1; }, 1, 2},
               {4, "rm_arcade", [] {}, 1, 4},
               {4, "rm_arcade", [] { g.brianReady = g.loveJailed = 1; }, 3, 1},
               {4, "rm_arcade", [] { g.brianReady = g.loveJailed = g.brianJailed = 1; }, 3, 3},
               {4, "rm_arcade", [] { g.brianReady = 1; }, 3, 5},
           },
           pickStuart);
  // runTable leaves the flags of its last row set, so they are cleared before the handwritten
  // checks. The three flags match the row that gives 3, but here hotelKey is held and the stored
  // number is 1, and the answer is 4.
  resetGlobals();
  g.brianReady = g.loveJailed = g.brianJailed = 1;
  EXPECT_EQ(pickStuart(ctx(4, "rm_arcade", {"hotelKey"}), 1).number, 4);
  g.garciaSpoken = 1;
  // pickFilomena takes two numbers after the context, so it does not fit runTable, which passes
  // one. Going from 1 to 3 in the first of them changes the answer from 2 to 3, and
  // vilaLobosJailed then makes it 4.
  EXPECT_EQ(pickFilomena(ctx(2, "rm_police"), 1, 1).number, 2);
  EXPECT_EQ(pickFilomena(ctx(2, "rm_police"), 3, 1).number, 3);
  g.vilaLobosJailed = 1;
  EXPECT_EQ(pickFilomena(ctx(2, "rm_police"), 3, 1).number, 4);
  EXPECT_EQ(pickFilomena(ctx(4, "rm_police"), 5, 3).number, 2);
  g.withLocal = 1;
  EXPECT_EQ(pickFilomena(ctx(4, "rm_police"), 5, 3).number, 5);
}

// Flags add up within each block and are cleared by the resetGlobals that starts the next, so the
// order inside a block matters.
TEST(Selectors, QuestConversations) {
  resetGlobals();
  g.estrelaSpoken = 1;
  Pick p = pickGarciaQuest(ctx(2, "rm_police"), 1, 1);
  EXPECT_EQ(p.number, 11);
  EXPECT_EQ(p.questInterview, 0);
  // Same flags as the call before; the three items alone move the number from 11 to 3 and
  // questInterview from 0 to 1.
  p = pickGarciaQuest(ctx(2, "rm_police", {"receipt", "policePaper", "hotelCard"}), 1, 1);
  EXPECT_EQ(p.number, 3);
  EXPECT_EQ(p.questInterview, 1);
  g.garciaQ1Interviewed = 1;
  EXPECT_EQ(pickGarciaQuest(ctx(2, "rm_jail"), 1, 1).number, 2);
  EXPECT_EQ(pickGarciaQuest(ctx(2, "set03"), 1, 1).number, 8);
  g.withKid = 1;
  EXPECT_EQ(pickGarciaQuest(ctx(2, "rm_police"), 1, 1).number, 10);
  EXPECT_EQ(pickGarciaQuest(ctx(5, "set03"), 1, 1).number, 9);
  EXPECT_EQ(pickGarciaQuest(ctx(5, "set03"), 3, 1).number, 1);
  g.tozeRoom = 1;
  EXPECT_EQ(pickGarciaQuest(ctx(5, "set03"), 3, 1).number, 2);

  resetGlobals();
  g.objectSaw = 1;
  EXPECT_EQ(pickManuelQuest(ctx(5, "rm_gafBar"), 1).number, 3);
  g.tonySpoken = 1;
  EXPECT_EQ(pickManuelQuest(ctx(5, "rm_gafBar"), 1).number, 4);
  g.bobSpoken = 1;
  // Two of the three items are not enough: the number stays 4 and questInterview stays 0. Adding
  // bobPhoto gives 5 and questInterview 2.
  p = pickManuelQuest(ctx(5, "rm_gafBar", {"jock", "pill"}), 1);
  EXPECT_EQ(p.number, 4);
  EXPECT_EQ(p.questInterview, 0);
  p = pickManuelQuest(ctx(5, "rm_gafBar", {"jock", "pill", "bobPhoto"}), 1);
  EXPECT_EQ(p.number, 5);
  EXPECT_EQ(p.questInterview, 2);

  resetGlobals();
  g.tonySpoken = 1;
  EXPECT_EQ(pickStuartQuest(ctx(5, "rm_arcade"), 1).number, 2);
  g.stuartSpoken = 1;
  EXPECT_EQ(pickStuartQuest(ctx(5, "rm_arcade"), 1).number, 1);
  EXPECT_EQ(pickAntonioQuest(ctx(5, "rm_park"), 1).number, 2);
  g.bobSpoken = 1;
  EXPECT_EQ(pickAntonioQuest(ctx(5, "rm_park"), 1).number, 3);

  resetGlobals();
  // One context is kept and changed through the block, because mariaInRoom and tozeAllVHS are
  // fields of the context and not globals. Each step adds to the state before it, and the answer
  // climbs through 2, 4, 5 and 6.
  StoryContext c = ctx(5, "set00");
  g.tozeFather = 1;
  EXPECT_EQ(pickTozeQuest(c, 1).number, 2);
  g.tozeRoom = 1;
  g.vhsNumber = 3;
  EXPECT_EQ(pickTozeQuest(c, 1).number, 4);
  c.mariaInRoom = true;
  EXPECT_EQ(pickTozeQuest(c, 1).number, 5);
  g.lastVHSgiven = 1;
  c.tozeAllVHS = true;
  p = pickTozeQuest(c, 1);
  EXPECT_EQ(p.number, 6);
  EXPECT_TRUE(p.tvIsSpeaker);
}

// These pickers do more than choose a number. They also change the globals and the interviewed
// count passed to them, so each row lists the state expected afterwards.
TEST(Selectors, AfterInterviewTables) {
  struct Case {
    bool tutorial;
    bool cracked;
    int asker;
    int number;
    int tutorialAfter, garciaInterviewed, interviewed;
  } garcia[] = {
      {true, true, 0, 5, 0, 0, 1},   {true, true, 1, 7, 0, 0, 1},
      {true, false, 0, 4, 1, 0, 0},  {true, false, 1, 6, 1, 0, 0},
      {false, true, 0, 10, 0, 1, 1}, {false, true, 1, 9, 0, 0, 0},
      {false, false, 0, 7, 0, 0, 0}, {false, false, 1, 8, 0, 0, 0},
  };
  for (const Case& c : garcia) {
    resetGlobals();
    g.tutorial = c.tutorial;
    g.asker = c.asker;
    // Starts at 1 so that a row expecting 0 proves the picker cleared it. For example, with no
    // tutorial, cracked and asker 1, both this and interviewed go from 1 to 0 and the number is 9.
    g.garciaInterviewed = 1;
    int interviewed = c.cracked ? 1 : 0;
    EXPECT_EQ(pickGarciaAfterInterview(c.cracked, interviewed).number, c.number);
    EXPECT_EQ(g.tutorial, c.tutorialAfter);
    // For a cracked tutorial interview this flag is not compared, so the 0 in that column of the
    // first two rows has no effect.
    if (!c.tutorial || !c.cracked) {
      EXPECT_EQ(g.garciaInterviewed, c.garciaInterviewed);
    }
    EXPECT_EQ(interviewed, c.interviewed);
  }

  // For Manuel it is asker 1 whose success counts. Cracked with asker 1 sets manuelInterviewed the
  // first time (number 6) and manuelInterviewed2 the second (number 13); with asker 0 neither flag
  // is gained.
  struct MCase {
    int first;  // manuelInterviewed before
    bool cracked;
    int asker;
    int number, mI, mI2, interviewed;
  } manuel[] = {
      {0, true, 0, 4, 0, 0, 0},  {0, true, 1, 6, 1, 0, 0},  {0, false, 0, 3, 0, 0, 1},
      {0, false, 1, 5, 0, 0, 1}, {1, true, 0, 11, 1, 0, 0}, {1, true, 1, 13, 1, 1, 1},
      {1, false, 0, 10, 1, 0, 1}, {1, false, 1, 12, 1, 0, 1},
  };
  for (const MCase& c : manuel) {
    resetGlobals();
    g.manuelInterviewed = c.first;
    g.asker = c.asker;
    // Starts at 1 in every row, so a 0 afterwards is the picker's doing. That happens in the
    // cracked rows except the last success, {1, true, 1}, which ends at 1; the rows that were not
    // cracked end at 1 too.
    int interviewed = 1;
    EXPECT_EQ(pickManuelAfterInterview(c.cracked, interviewed).number, c.number);
    EXPECT_EQ(g.manuelInterviewed, c.mI);
    EXPECT_EQ(g.manuelInterviewed2, c.mI2);
    EXPECT_EQ(interviewed, c.interviewed);
  }

  // There is no reset between these calls, so iv and the flags carry from one to the next. The
  // Manuel call with asker 1 sets manuelQ2Interviewed, and the later one with asker 0 has to bring
  // it back to 0 and clear iv as well.
  resetGlobals();
  int iv = 1;
  g.asker = 1;
  EXPECT_EQ(pickGarciaAfterInterviewQuest(true, iv).number, 6);
  EXPECT_EQ(g.garciaQ1Interviewed, 0);
  EXPECT_EQ(pickManuelAfterInterviewQuest(true, iv).number, 9);
  EXPECT_EQ(g.manuelQ2Interviewed, 1);
  g.asker = 0;
  EXPECT_EQ(pickGarciaAfterInterviewQuest(true, iv).number, 5);
  EXPECT_EQ(iv, 1);
  EXPECT_EQ(pickManuelAfterInterviewQuest(true, iv).number, 7);
  EXPECT_EQ(g.manuelQ2Interviewed, 0);
  EXPECT_EQ(iv, 0);
}

// Plays through the table row above for a tutorial not cracked with asker 0, which picks 4. The
// record is therefore written under number 4, and the 2 it carries is what must be stored for
// garcia at the end. The test never sets npcClicked itself, so finding garcia there shows that the
// call made him the partner.
TEST_F(WorldFixture, LostTutorialInterviewStartsFourAndLeavesTwoStored) {
  writeActConversations(1, convtest::record("garcia", 4, "2", {{"Rookie mistake, detective.", "3"}}));
  auto* garcia = makeCharacter("garcia", 400);
  garcia->interviewed = 0;
  g.tutorial = 1;
  g.asker = 0;
  garcia_afterInterview(0);
  EXPECT_TRUE(g.npcClicked == garcia);
  EXPECT_EQ(shown(), "Rookie mistake, detective.");
  EXPECT_EQ(g.convsInds.get("garcia"), 2);
}

TEST_F(WorldFixture, ManuelHandsTheHandcuffsOverOnceAndSwitchesTheShowOn) {
  auto* manuel = makeCharacter("manuel", 400);
  g.npcClicked = manuel;
  g.act = 2;
  g.manuelInterviewed = 1;
  handOverItem("gafCard");
  // The first call finds gafCard but no handcuffs and hands them over; the second finds them held
  // and must add none. Counting the matches, not just looking for one, is what would reveal a
  // duplicate.
  manuel_startUniConv();
  manuel_startUniConv();
  EXPECT_EQ(std::count_if(g.itemsList.begin(), g.itemsList.end(),
                          [](const rt::Ref<>& r) { return itemKey(r.get()) == "handcuffs"; }),
            1);
  EXPECT_EQ(g.convsInds.get("manuel"), 18);
  EXPECT_EQ(g.standUp, "on");
  // The switch has to reach the settings file as well as the global, so the file is read back
  // separately.
  rt::IniFile ini(rt::userPath("settings.ini"));
  EXPECT_EQ(ini.readString("Settings", "standUp", ""), "on");
}

// --- Poses ---------------------------------------------------------------------------------

TEST_F(WorldFixture, PosesRespectEachCharactersExceptions) {
  auto* garcia = makeCharacter("garcia", 100);
  auto* brian = makeCharacter("brian", 200);
  auto* stuart = makeCharacter("stuart", 300);
  auto* marisa = makeCharacter("marisa", 400);
  auto* bob = makeCharacter("bob", 500);
  auto* tavin = makeCharacter("tavin", 600);
  auto* goofey = makeCharacter("goofey", 700);
  // All start in the talk pose, so anyone npc_idle leaves alone can be told from anyone it
  // changes.
  for (worldtest::StandIn* c : {garcia, brian, stuart, marisa, bob, tavin, goofey}) c->setSprite(c->anim_talk);

  // No partner: nothing changes.
  npc_idle("all");
  EXPECT_EQ(spriteOf(garcia), "spr_si_talk");

  g.npcClicked = garcia;
  garcia->phoning = 1;
  brian->withLamp = 1;
  g.act = 4;
  g.loveJailed = 1;
  marisa->isSinging = 1;
  // A mirrored, scaled bob: going idle must keep both the negative sign and the size of 1.5.
  bob->image_xscale = -1.5;
  bob->image_yscale = 1.5;
  npc_idle("all");
  EXPECT_EQ(spriteOf(garcia), "spr_si_talk");  // on the phone
  EXPECT_EQ(spriteOf(brian), "spr_si_lamp");
  EXPECT_EQ(spriteOf(stuart), "spr_si_low");
  EXPECT_EQ(spriteOf(marisa), "spr_si_talk");  // not the partner
  EXPECT_EQ(spriteOf(bob), "spr_si_idle");
  EXPECT_DOUBLE_EQ(bob->image_xscale, -1.5);
  EXPECT_DOUBLE_EQ(bob->image_yscale, 1.5);
  EXPECT_EQ(spriteOf(tavin), "spr_tavin_idle");
  EXPECT_EQ(spriteOf(goofey), "spr_si_talk");  // not switched

  // Marisa was both singing and not the partner above. Making her the partner first, and only then
  // ending the song, shows that singing alone is enough to hold her pose.
  g.npcClicked = marisa;
  npc_idle("all");
  EXPECT_EQ(spriteOf(marisa), "spr_si_talk");  // still singing
  marisa->isSinging = 0;
  npc_idle("all");
  EXPECT_EQ(spriteOf(marisa), "spr_si_idle");

  npc_talk(garcia);
  EXPECT_EQ(spriteOf(garcia), "spr_si_talk");
  garcia->phoning = 0;
  // Garcia was already in the talk sprite while phoning, so he is put back to idle here; otherwise
  // the next check would pass even if npc_talk did nothing.
  garcia->setSprite(garcia->anim_idle);
  npc_talk(garcia);
  EXPECT_EQ(spriteOf(garcia), "spr_si_talk");
  npc_talk(brian);
  EXPECT_EQ(spriteOf(brian), "spr_si_lamp");
  npc_talk(stuart);
  EXPECT_EQ(spriteOf(stuart), "spr_si_low");
  // With act 4 and loveJailed still set, brianJailed is the one change that moves stuart from the
  // low pose to the ordinary talk pose.
  g.brianJailed = 1;
  npc_talk(stuart);
  EXPECT_EQ(spriteOf(stuart), "spr_si_talk");
  npc_talk(tavin);
  EXPECT_EQ(spriteOf(tavin), "spr_tavin_talk");
  // Goofey starts from idle this time, so an unchanged sprite shows that npc_talk skips him, as
  // npc_idle did.
  goofey->setSprite(goofey->anim_idle);
  npc_talk(goofey);
  EXPECT_EQ(spriteOf(goofey), "spr_si_idle");
}

TEST_F(WorldFixture, EstrelaFacesLeftInHerRoomWhileGarciaIsThere) {
  engine->registerRoom({"rm_estrelaRoom", 1024, 384, "", nullptr, nullptr});
  engine->gotoRoom("rm_estrelaRoom");
  step();
  auto* estrela = makeCharacter("estrela", 300);
  g.npcClicked = estrela;
  npc_idle("all");
  EXPECT_DOUBLE_EQ(estrela->image_xscale, 2);
  // Garcia only has to be present; the partner is still estrela. Her scale keeps its size of 2 and
  // only the sign flips.
  makeCharacter("garcia", 500);
  npc_idle("all");
  EXPECT_DOUBLE_EQ(estrela->image_xscale, -2);
}

TEST_F(WorldFixture, BrianHoldsHisLampWhenHisFirstTalkInHisRoomOpens) {
  writeActConversations(1, convtest::record("brian", 1, "0", {{"Anyone home?", "3"}}));
  engine->gotoRoom("rm_brianRoom");
  step();
  makeActors(300, 240);
  auto* brian = makeCharacter("brian", 400);
  g.npcClicked = brian;
  startUniConv(0, -1);
  EXPECT_EQ(shown(), "Anyone home?");
  EXPECT_EQ(spriteOf(brian), "spr_si_lamp");
  // Elsewhere, or once his number is past 1, he does not.
  endConv();
  // The first talk left him in the lamp pose, so it is cleared before checking that the second
  // does not bring it back. The room stays the same, which leaves the stored number, now 2, as
  // what makes the difference.
  brian->setSprite(brian->anim_idle);
  g.convsInds.set("brian", 2);
  writeActConversations(1, convtest::record("brian", 2, "0", {{"Back again.", "3"}}));
  g.npcClicked = brian;
  startUniConv(0, -1);
  EXPECT_EQ(shown(), "Back again.");
  EXPECT_EQ(spriteOf(brian), "spr_si_idle");
}

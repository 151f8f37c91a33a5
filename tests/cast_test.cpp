// The cast of acts 2 to 5 on their own: what each one is when its room makes
// it, the hooks that read a stored conversation number, the phones act by
// act, the scripted walks, and the robot's story walks and hooks.
#include <gtest/gtest.h>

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
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "runtime/files.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

namespace {

using Maker = std::function<Npc*(double x, double y)>;
// Gives every character class the same signature, so one table can hold rows for Love, Manuel,
// Brian and the rest. T must convert to Npc*. Nothing is created when the table is built; the
// instance comes into being when a test calls the returned function.
template <class T>
Maker maker() {
  return [](double x, double y) -> Npc* { return rt::instanceCreate<T>(x, y); };
}

using Items = std::vector<std::string>;

// --- What each character is at its creation ------------------------------------------------------

struct CreationCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores, as GoogleTest requires.
  const char* name;
  Maker make;
  const char* room;
  int act;
  // Sets the story flags of the row. It is called unconditionally, and calling an empty
  // std::function throws, so a row without flags passes none.
  std::function<void()> state;
  const char* shows;  // the strip it stands on
  bool walks;         // it has a walk strip here
  // Compared as a whole list, so the order of the items counts as well as their names. An empty
  // list means the character must hold no evidence.
  Items evidence;
  int hasInterview;
  int hasQuest;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one WorldFixture already has.
class Creation : public WorldFixture, public ::testing::WithParamInterface<CreationCase> {};

// Runs once for each row. A row sets only the flags it names and counts on the rest having their
// starting values: ManelFirst expects the first evidence list, which would be wrong if
// manuelInterviewed were still 1 from ManelSecond.
TEST_P(Creation, StripsEvidenceAndButtonsByRoomActAndStory) {
  const CreationCase& c = GetParam();
  // The act, the flags and the room are all in place before the character is made, because its
  // strips, evidence and buttons are expected to depend on them.
  g.act = c.act;
  c.state();
  engine->gotoRoom(c.room);
  step();
  // No step runs between this call and the checks, so they see what creation alone has set.
  Npc* n = c.make(400, 200);
  EXPECT_EQ(spriteOf(n), c.shows);
  EXPECT_EQ(n->anim_walk.valid(), c.walks);
  EXPECT_EQ(n->itemsList, c.evidence);
  EXPECT_EQ(n->hasInterview, c.hasInterview);
  EXPECT_EQ(n->hasQuest, c.hasQuest);
  // These three values are the same for every row, whatever the character, room or act.
  EXPECT_DOUBLE_EQ(n->npc_distance, 70);
  EXPECT_DOUBLE_EQ(n->image_xscale, 2);
  EXPECT_DOUBLE_EQ(n->image_speed, 0.264);
}

const Items kLoveFirst{"idCard", "suicideLetter", "restaurantPhoto"};
const Items kLoveSecond{"teleReceipt", "flower", "restaurantPhoto"};
// Shared by the act 4 rows of Love and Brian, in the cells as well as outside them; Stuart and
// Filo have no evidence in that act.
const Items kAct4{"brianPhoto", "knife", "will", "soutien", "ticket", "hotelKey"};
const auto none = [] {};

// Neighbouring rows often differ by one flag, to show what that flag changes. In act 2,
// vilaLobosSpoken1 alone gives Love her usual strip and a walk but leaves kLoveFirst; adding
// loveCalled brings kLoveSecond. In the arcade, loveJailed turns Stuart's strip to spr_stuart_low,
// and brianJailed turns it back and takes away his walk.
INSTANTIATE_TEST_SUITE_P(
    Table, Creation,
    ::testing::Values(
        CreationCase{"LoveFirstVisit", maker<Love>(), "set01", 2, [] { g.loveReady = 1; }, "spr_love_first_idle",
                     false, kLoveFirst, 1, 0},
        CreationCase{"LoveCalledBack", maker<Love>(), "set01", 2,
                     [] { g.loveReady = g.vilaLobosSpoken1 = g.loveCalled = 1; }, "spr_love_idle", true, kLoveSecond,
                     1, 0},
        CreationCase{"LoveAfterTheReceiptNotYetCalled", maker<Love>(), "set01", 2,
                     [] { g.loveReady = g.vilaLobosSpoken1 = 1; }, "spr_love_idle", true, kLoveFirst, 1, 0},
        CreationCase{"LoveActThree", maker<Love>(), "set01", 3, none, "spr_love_idle", true, {}, 0, 0},
        CreationCase{"LoveInTheBar", maker<Love>(), "rm_gafBar", 4, none, "spr_love_idle", true, kAct4, 1, 0},
        CreationCase{"LoveInTheCells", maker<Love>(), "rm_jail", 4, [] { g.loveJailed = 1; }, "spr_love_idle",
                     false, kAct4, 1, 0},
        CreationCase{"ManelFirst", maker<Manuel>(), "rm_gafBar", 2, none, "spr_manuel_idle", false,
                     {"wcPaper", "barPhoto", "gafCard"}, 1, 1},
        CreationCase{"ManelSecond", maker<Manuel>(), "rm_gafBar", 2, [] { g.manuelInterviewed = 1; },
                     "spr_manuel_idle", false, {"wing", "manelCard", "hair"}, 1, 1},
        CreationCase{"ManelAtTheStation", maker<Manuel>(), "rm_police", 2,
                     [] { g.manuelInterviewed = g.manuelInterviewed2 = 1; }, "spr_manuel_idle", true, {}, 1, 1},
        CreationCase{"ManelAfterHisQuest", maker<Manuel>(), "rm_gafBar", 5, [] { g.quest02Completed = 1; },
                     "spr_manuel_idle", false, {"wcPaper", "barPhoto", "gafCard"}, 1, 0},
        CreationCase{"SerafimInTheLobby", maker<Serafim>(), "rm_hotelLobby", 2, none, "spr_serafim_idle", false,
                     {"teleReceipt", "crux", "hair"}, 1, 0},
        CreationCase{"SerafimAtTheStation", maker<Serafim>(), "rm_police", 2, [] { g.takeSerafim = 1; },
                     "spr_serafim_idle", true, {"teleReceipt", "crux", "hair"}, 1, 0},
        CreationCase{"ChefBeforeManelsSecondInterview", maker<VilaLobos>(), "rm_restaurant", 2, none,
                     "spr_vilaLobos_idle", false, {}, 0, 0},
        CreationCase{"ChefAfterIt", maker<VilaLobos>(), "rm_restaurant", 2, [] { g.manuelInterviewed2 = 1; },
                     "spr_vilaLobos_idle", false, {"hair", "teleReceipt", "vilaLobosPhoto"}, 1, 0},
        CreationCase{"BrianInTheLobby", maker<Brian>(), "rm_hotelLobby", 2, none, "spr_brian_early_idle", false, {}, 0,
                     0},
        CreationCase{"BrianInTheArcade", maker<Brian>(), "rm_arcade", 4, [] { g.brianReady = 1; }, "spr_brian_idle",
                     true, kAct4, 1, 0},
        CreationCase{"BrianInHisRoom", maker<Brian>(), "rm_brianRoom", 4, none, "spr_brian_idle", true, kAct4, 1, 0},
        CreationCase{"BrianInTheCells", maker<Brian>(), "rm_jail", 4, [] { g.brianJailed = 1; }, "spr_brian_idle",
                     false, kAct4, 1, 0},
        CreationCase{"StuartActTwo", maker<Stuart>(), "rm_arcade", 2, none, "spr_stuart_idle", false, {}, 0, 0},
        CreationCase{"StuartWithBrianAndLoveThere", maker<Stuart>(), "rm_arcade", 4, [] { g.brianReady = 1; },
                     "spr_stuart_idle", true, {}, 0, 0},
        CreationCase{"StuartBetweenTheArrests", maker<Stuart>(), "rm_arcade", 4,
                     [] { g.brianReady = g.loveJailed = 1; }, "spr_stuart_low", true, {}, 0, 0},
        CreationCase{"StuartAfterBriansArrest", maker<Stuart>(), "rm_arcade", 4,
                     [] { g.brianReady = g.loveJailed = g.brianJailed = 1; }, "spr_stuart_idle", false, {}, 0, 0},
        CreationCase{"Filo", maker<Filo>(), "rm_police", 4, none, "spr_filo_idle", false, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldFixture, TheTwoChoiceLinesInBothLanguages) {
  struct Lines {
    Maker make;
    const char* uniEN;
    const char* questEN;
    const char* uniPT;
    const char* questPT;
  };
  // The strings are matched character by character, so spacing counts: Stuart's English quest line
  // has no space before its dots, while the other quest lines do.
  const std::vector<Lines> table = {
      {maker<Manuel>(), "Maybe I should ask about the main case ...", "I will ask him about the bet ...",
       "Talvez seja melhor falar do caso principal ...", "Vou-lhe falar da aposta ..."},
      {maker<Serafim>(), "Maybe I should ask about the main case ...", "Maybe I should ask about Garcia's stick ...",
       "Talvez seja melhor falar do caso principal ...", "Talvez saiba alguma coisa do pau do Garcia ..."},
      {maker<Brian>(), "Maybe I should ask about the main case ...", "Maybe I should ask about Garcia's stick ...",
       "Talvez seja melhor falar do caso principal ...", "Talvez saiba alguma coisa do pau do Garcia ..."},
      {maker<Stuart>(), "Maybe I should ask about the main case ...", "Maybe I should ask about Manel's bet...",
       "Talvez seja melhor falar do caso principal ...", "Talvez saiba alguma coisa da aposta do Manel ..."},
  };
  for (const Lines& l : table) {
    g.language = "EN_us";
    // The language is set before each creation and the lines are read straight afterwards, with no
    // step between. The Portuguese check therefore makes a second character instead of reusing
    // this one.
    Npc* en = l.make(400, 200);
    EXPECT_EQ(en->uniConv_starter, l.uniEN);
    EXPECT_EQ(en->questConv_starter, l.questEN);
    g.language = "PT";
    Npc* pt = l.make(400, 200);
    EXPECT_EQ(pt->uniConv_starter, l.uniPT);
    EXPECT_EQ(pt->questConv_starter, l.questPT);
  }
}

TEST_F(WorldFixture, ShadowsFollowTheirOwnersAndGoWithThem) {
  g.act = 2;
  g.loveReady = 1;
  Love* l = engine->create<Love>(512, 172);
  step();
  // Fatal on failure, because the lines below dereference this shadow.
  ASSERT_TRUE(l->shadow.get());
  EXPECT_FALSE(l->shadow.get()->visible);  // not before the chef's docket
  // Love already exists when the flag changes, so her shadow has to pick it up during a step, not
  // just at creation.
  g.vilaLobosSpoken1 = 1;
  step();
  EXPECT_TRUE(l->shadow.get()->visible);
  // The shadow lies 5 to the left of her and 160 below: 512 - 5 = 507 and 172 + 160 = 332.
  EXPECT_DOUBLE_EQ(l->shadow.get()->x, 507);
  EXPECT_DOUBLE_EQ(l->shadow.get()->y, 332);

  Manuel* m = engine->create<Manuel>(952, 147);
  Stuart* s = engine->create<Stuart>(744, 195);
  VilaLobos* v = engine->create<VilaLobos>(400, 206);
  step();
  // The offsets 114, 122 and 93 are also the feet distances for these characters in
  // cast_standing_test.cpp, so a changed shadow offset has to be changed in both tests.
  EXPECT_DOUBLE_EQ(m->shadow.get()->y, 147 + 114);
  EXPECT_DOUBLE_EQ(s->shadow.get()->y, 195 + 122);
  EXPECT_DOUBLE_EQ(v->shadow.get()->y, 206 + 93);
  m->visible = false;
  step();
  EXPECT_FALSE(m->shadow.get()->visible);

  // An interviewee kept across the room change keeps its shadow; the others go.
  v->persistent = true;
  // From here on only v is still used; l, m and s are not persistent, so their pointers must not
  // be followed after the room change.
  engine->gotoRoom("rm_police");
  step();
  // Exactly one: the shadow must neither be lost with the old room nor be made a second time in
  // the new one.
  EXPECT_EQ(rt::instanceNumber<VilaLobosShadow>(), 1);
  EXPECT_EQ(rt::instanceNumber<LoveShadow>(), 0);
  EXPECT_EQ(rt::instanceNumber<ManuelShadow>(), 0);
  EXPECT_EQ(rt::instanceNumber<StuartShadow>(), 0);
  // The count is read with no step in between, so the shadow has to go as part of its owner's
  // destruction.
  rt::instanceDestroy(v);
  EXPECT_EQ(rt::instanceNumber<VilaLobosShadow>(), 0);
}

}  // namespace

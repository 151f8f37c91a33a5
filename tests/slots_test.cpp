// The slot screen: every way through it from the main menu and from the
// pause menu, its layout on any window shape, its labels and timings, and a
// game carried through a save, a restart of the program and a load.
#include <gtest/gtest.h>

#include <optional>

#include "characters/inventory.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "saving/slot_screen.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/menu_buttons.h"
#include "shell/newgame.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/slots.h"

using namespace velsor;
using testsupport::GameBoot;
using testsupport::slotOnScreen;
using testsupport::tapOn;

namespace {

// A saved game in the office in act 3, cut short after the story values
// (the progress lines read as none); the robot is along.
std::string officeSave() {
  // The names between the room and the first # are the carried items.
  // AUsedSlotReplacesTheRunningGame expects exactly these three back, in this order, so a change
  // here must be matched there.
  std::string s = "set01\n0\nidCard\nhair\nreceipt\n#\n";
  // Fifteen numbers cycling through 2, 3, 4: i = 0 gives 2, i = 1 gives 3, i = 2 gives 4, i = 3
  // gives 2 again.
  for (int i = 0; i < 15; ++i) s += std::to_string(2 + i % 3) + "\n";
  s += "#\n";
  for (int i = 0; i < 13; ++i) s += "1\n";
  s += "#\n";
  // act, tutorial, garciaTutorial, hasHat, hasBot, garciaSpoken, then off.
  s += "3\n0\n1\n1\n1\n1\n";
  // The index goes on from the six values written out above (0 to 5), which makes 77 in all. A
  // value added to that line by hand must move this start too, or the section grows by one.
  // Multiples of 7 from 7 to 70 are written as 1.
  for (int i = 6; i < 77; ++i) s += (i % 7 == 0 ? "1\n" : "0\n");
  s += "10100000\n";
  return s;
}

// Each key ends in its slot's number, and a label joins the two values with a #, so slot 2 reads
// 4-5-2024#21h7. PausedSlots boots with these settings too but supplies a file for slot 2 only, so
// there slot 3 has a date and no file.
const char* kSavesSettings =
    "[Saves]\nsaveDate2=4-5-2024\nsaveTime2=21h7\nsaveDate3=1-1-2025\nsaveTime3=0h0\n";

// Keeps the order of g.itemsList, so a comparison with a list of keys also fails when the right
// items come back in the wrong order.
std::vector<std::string> inventoryKeys() {
  std::vector<std::string> keys;
  for (const rt::Ref<>& r : g.itemsList) keys.push_back(itemKey(r.get()));
  return keys;
}

// The cast is unchecked and passes a null through. Tests that dereference the result first wait
// for the slot or assert that it is there.
Slot* slot(int n) { return static_cast<Slot*>(slotOnScreen(n)); }

// False while the slot doesn't exist yet, so it can be polled from the tap on the menu button
// onwards, before the screen has been built.
bool fadedIn(int n) { return slot(n) && slot(n)->image_alpha >= 1; }

// What the date labels draw this frame, by the slot they stand under.
std::map<int, std::string> labelsShown() {
  // Reads the commands of the last drawn frame, so a step must come first. A text is matched to
  // its slot by exactly equal x; a label that stood even slightly off its slot would be missing
  // from the map, and the comparison with the expected labels would fail.
  std::map<int, std::string> out;
  for (const rt::DrawCmd& c : rt::Engine::get().lastFrameCommands()) {
    if (c.kind != rt::DrawCmd::Text || c.owner != "saveDate") continue;
    for (Slot* s : rt::instances<Slot>())
      if (c.x == s->x) out[s->number] = c.text;
  }
  return out;
}

// The main menu with slot 2 used (dated) and slot 3 used (dated), slot 1
// empty.
struct MainMenuSlots : ::testing::Test {
  // The options are filled in by a lambda called on the spot, because the member is constructed
  // before SetUp runs and the settings and save files have to be handed over at that moment.
  GameBoot game{[] {
    testsupport::BootOptions o;
    o.settings = kSavesSettings;
    o.files = {{"savefile2", officeSave()}, {"savefile3", officeSave()}};
    return o;
  }()};
  void SetUp() override { ASSERT_TRUE(testsupport::toMainMenu(game)); }
  // Taps New Game or Load and waits until the three slots have faded in.
  void open(bool newGame) {
    // The asserts in here leave only this helper, not the calling test. A screen that never fades
    // in is reported as a failure, and the test then runs on into its own checks.
    game.step(30);
    if (newGame) {
      tapOn(game, rt::instanceFirst<ButtonNewGame>());
    } else {
      tapOn(game, rt::instanceFirst<ButtonLoadGame>());
    }
    ASSERT_GE(game.stepUntil([] { return fadedIn(1) && fadedIn(2) && fadedIn(3); }, 60), 0);
  }
};

}  // namespace

// --- From the main menu ---------------------------------------------------------------------------

enum class Answer { None, Yes, No };

// One way through the slot screen: the menu button, the slot pressed, the answer to the prompt,
// and the state expected at the end. None also claims that no prompt appears at all.
struct MenuPath {
  const char* name;
  bool newGame;
  int slot;
  Answer answer;
  // What follows.
  const char* room;
  // The expected g.saveSlot, which is not the same as a started game: refusing to overwrite slot 2
  // still leaves savefile2 here, while pressing an empty slot on the load screen leaves the name
  // unset.
  const char* saveSlot;
  bool slotsUp;
};

class MainMenuPath : public MainMenuSlots, public ::testing::WithParamInterface<MenuPath> {};

TEST_P(MainMenuPath, EndsWhereThePlayerChose) {
  const MenuPath& c = GetParam();
  // Read before anything is pressed, so the comparison further down covers the whole path,
  // including the Yes that agrees to overwrite slot 2.
  const std::string before2 = game.userDir().read("savefile2");
  open(c.newGame);
  tapOn(game, slot(c.slot));
  game.step(4);
  // Checked in both directions: a prompt on an empty slot or on a load fails just as a missing one
  // on a used slot does.
  EXPECT_EQ(rt::instanceExists<MakeSurePrompt>(), c.answer != Answer::None);
  if (c.answer == Answer::Yes) tapOn(game, rt::instanceFirst<ButtonMakeSureYes>());
  if (c.answer == Answer::No) tapOn(game, rt::instanceFirst<ButtonMakeSureNo>());
  game.step(6);

  EXPECT_EQ(rt::roomName(), c.room);
  EXPECT_EQ(g.saveSlot, c.saveSlot);
  EXPECT_EQ(rt::instances<Slot>().size(), c.slotsUp ? 3u : 0u);
  EXPECT_FALSE(rt::instanceExists<MakeSurePrompt>());
  EXPECT_FALSE(rt::instanceExists<ButtonMakeSureYes>());
  EXPECT_FALSE(rt::instanceExists<ButtonMakeSureNo>());
  // Neither a new game nor a load writes a slot.
  EXPECT_EQ(game.userDir().read("savefile2"), before2);
  EXPECT_FALSE(rt::fileExists(rt::userPath("savefile1")));
  // Only the rows that entered a room wait for the curtain and check that the menu is gone. The
  // rows ending in rm_menu still have the slot screen up.
  if (std::string(c.room) != "rm_menu") {
    ASSERT_GE(game.stepUntil([] { return g.curtainMode == 0; }, 300), 0);
    game.step(2);
    EXPECT_EQ(g.mainMenuMode, 0);
    EXPECT_FALSE(rt::instanceNamedExists("button_newGame"));
  }
}

// The last argument turns each row's name into the test's name, so the names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Slots, MainMenuPath,
    ::testing::Values(
        MenuPath{"NewGameOnAnEmptySlot", true, 1, Answer::None, "set00", "savefile1", false},
        MenuPath{"NewGameOnAUsedSlotYes", true, 2, Answer::Yes, "set00", "savefile2", false},
        MenuPath{"NewGameOnAUsedSlotNo", true, 2, Answer::No, "rm_menu", "savefile2", true},
        MenuPath{"LoadAnEmptySlot", false, 1, Answer::None, "rm_menu", "", true},
        MenuPath{"LoadAUsedSlot", false, 3, Answer::None, "set01", "savefile3", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuSlots, UsedSlotsShowTheirDatesOneAfterAnother) {
  game.step(30);
  tapOn(game, rt::instanceFirst<ButtonLoadGame>());
  game.step(2);  // the action, 3 frames after the press
  ASSERT_EQ(rt::instances<Slot>().size(), 3u);
  EXPECT_DOUBLE_EQ(slot(1)->image_index, 0);
  EXPECT_DOUBLE_EQ(slot(2)->image_index, 2);
  EXPECT_DOUBLE_EQ(slot(3)->image_index, 2);
  // Slot 2's label waits 5 frames, slot 3's 10; an empty slot has none.
  std::map<int, std::string> seen;
  // Only the first frame that shows a label is recorded, counted from 0. Slot 2's wait of 5 frames
  // therefore gives @4 and slot 3's wait of 10 gives @9; twelve rounds leave two to spare.
  for (int f = 0; f < 12; ++f) {
    game.step();
    for (auto& [n, text] : labelsShown())
      if (!seen.count(n)) seen[n] = text + "@" + std::to_string(f);
  }
  EXPECT_EQ(seen, (std::map<int, std::string>{{2, "4-5-2024#21h7@4"}, {3, "1-1-2025#0h0@9"}}));
  // The load screen sets its labels at 228. The new game screen sets them 5 higher, at 223, as
  // WhenEachSlotTakesPresses checks.
  for (SaveDate* d : rt::instances<SaveDate>()) EXPECT_DOUBLE_EQ(d->y, 188 + 40);

  // Escape does nothing in the main menu.
  game.tapKey(rt::Key::Escape);
  EXPECT_EQ(rt::instances<Slot>().size(), 3u);

  // Back: the slots and labels go and the menu comes back.
  tapOn(game, rt::instanceFirst<ButtonSlotBack>());
  game.step(3);
  EXPECT_FALSE(rt::instanceExists<Slot>());
  EXPECT_FALSE(rt::instanceExists<SaveDate>());
  EXPECT_FALSE(rt::instanceExists<ButtonSlotBack>());
  EXPECT_TRUE(rt::instanceFirst<ButtonNewGame>()->visible);
  EXPECT_TRUE(rt::instanceFirst<ButtonLoadGame>()->visible);
}

TEST_F(MainMenuSlots, WhenEachSlotTakesPresses) {
  // New game: every slot after 5 frames, slot 3 before it has faded in.
  game.step(30);
  tapOn(game, rt::instanceFirst<ButtonNewGame>());
  game.step(2);
  ASSERT_NE(slot(3), nullptr);
  game.step(5);
  // Proves that the tap below lands during the fade. Without it the test would also pass if slot 3
  // took presses only when fully shown.
  EXPECT_LT(slot(3)->image_alpha, 1);
  tapOn(game, slot(3));
  game.step(3);
  EXPECT_TRUE(rt::instanceExists<MakeSurePrompt>());

  // After No: the used slots after 5 frames, the empty one once faded in.
  tapOn(game, rt::instanceFirst<ButtonMakeSureNo>());
  game.step(2);
  ASSERT_NE(slot(1), nullptr);
  for (SaveDate* d : rt::instances<SaveDate>()) EXPECT_DOUBLE_EQ(d->y, 188 + 35);
  game.step(5);
  EXPECT_EQ(slot(1)->allowed, 0);
  EXPECT_EQ(slot(2)->allowed, 1);
  ASSERT_GE(game.stepUntil([] { return fadedIn(1); }, 30), 0);
  // One more frame after the alpha reaches 1, so that the slot can open itself to presses.
  game.step();
  EXPECT_EQ(slot(1)->allowed, 1);
}

TEST_F(MainMenuSlots, TwoSlotsPressedAtOnceStartOneGame) {
  open(true);
  // Slot 1 is empty and starts a game at once, while slot 3 is used and would ask first. A prompt,
  // or savefile3 as the save slot, would show that the second press had counted too.
  testsupport::pressOn(game, slot(1));
  testsupport::pressOn(game, slot(3));
  game.step(6);
  EXPECT_FALSE(rt::instanceExists<MakeSurePrompt>());
  EXPECT_EQ(g.saveSlot, "savefile1");
  ASSERT_GE(game.stepUntil([] { return rt::roomName() == "set00" && g.curtainMode == 0; }, 300), 0);
  EXPECT_EQ(rt::instancesNamed("verrin").size(), 1u);
}

TEST(Slots, NoSaveAtAllShowsThreeEmptySlotsThatEachStartAGame) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // A fresh boot in each round, so the game started in one slot leaves nothing behind for the
    // next slot's turn.
    GameBoot game;
    ASSERT_TRUE(testsupport::toMainMenu(game));
    game.step(30);
    tapOn(game, rt::instanceFirst<ButtonNewGame>());
    ASSERT_GE(game.stepUntil([] { return fadedIn(3); }, 60), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(slot(k)->image_index, 0);
    EXPECT_FALSE(rt::instanceExists<SaveDate>());
    tapOn(game, slot(n));
    game.step(4);
    EXPECT_FALSE(rt::instanceExists<MakeSurePrompt>());
    EXPECT_EQ(g.saveSlot, "savefile" + std::to_string(n));
    EXPECT_GE(game.stepUntil([] { return rt::roomName() == "set00" && g.curtainMode == 0; }, 300), 0);
  }
}

// --- Layout -------------------------------------------------------------------------------------------

struct Shape {
  // The window's size in pixels and the distance expected between neighbouring slots in the view,
  // which is not scaled with the window: 1024x768 and 800x600 both give 180.
  int w, h;
  double spacing;
};

class SlotLayoutOn : public ::testing::TestWithParam<Shape> {};

TEST_P(SlotLayoutOn, AllThreeSlotsStandInsideTheView) {
  const Shape c = GetParam();
  GameBoot game(testsupport::windowOf(c.w, c.h));
  game.userDir().write("savefile2", officeSave());
  ASSERT_TRUE(testsupport::toMainMenu(game));
  // Slot 2 has a file, so the new game runs into the prompt. With overwriting refused the helper
  // returns false and the slot screen stays up, which is what the first pass of the loop measures.
  EXPECT_FALSE(testsupport::newGameInSlot(game, 2, /*overwrite=*/false));
  // The first screen and the one built again after No alike.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(rt::instances<Slot>().size(), 3u);
    const rt::View& v = rt::view();
    EXPECT_DOUBLE_EQ(slot(2)->x - slot(1)->x, c.spacing);
    EXPECT_DOUBLE_EQ(slot(3)->x - slot(2)->x, c.spacing);
    // Starts far to the left so that slot 1 passes. After that each slot must begin strictly to
    // the right of the one before; edges that merely touch fail.
    double lastRight = -1e9;
    for (int n = 1; n <= 3; ++n) {
      double l, t, r, b;
      ASSERT_TRUE(slot(n)->bbox(l, t, r, b));
      EXPECT_GE(l, v.x) << n;
      EXPECT_LE(r, v.x + v.w) << n;
      EXPECT_GT(l, lastRight) << n;  // no two overlap
      lastRight = r;
    }
    // The second pass gets its screen by the ordinary way, Back and then New Game, with 30 frames
    // for the menu in between.
    if (pass == 0) {
      tapOn(game, rt::instanceFirst<ButtonSlotBack>());
      game.step(3);
      game.step(30);
      tapOn(game, rt::instanceFirst<ButtonNewGame>());
      ASSERT_GE(game.stepUntil([] { return fadedIn(3); }, 60), 0);
    }
  }
  // Ties the function to the positions measured above: both must give the same number for this
  // view.
  EXPECT_DOUBLE_EQ(slotSpacing(rt::view().w, rt::view().h), c.spacing);
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotLayoutOn,
                         ::testing::Values(Shape{1280, 720, 192}, Shape{1920, 800, 192},
                                           Shape{1024, 768, 180}, Shape{800, 600, 180},
                                           // Narrower than 4:3 the 4:3 view stays, with bars.
                                           Shape{1280, 1024, 180}, Shape{900, 900, 180},
                                           Shape{450, 700, 180}));

// --- From the pause menu ----------------------------------------------------------------------------

namespace {

// A game running in slot 3, which has no file until something saves it. Slot 2 can be loaded and
// slot 1 is empty.
struct PausedSlots : ::testing::Test {
  GameBoot game{[] {
    testsupport::BootOptions o;
    o.settings = kSavesSettings;
    o.files = {{"savefile2", officeSave()}};
    return o;
  }()};
  void SetUp() override {
    ASSERT_TRUE(testsupport::toMainMenu(game));
    ASSERT_TRUE(testsupport::newGameInSlot(game, 3));
    game.step(2);
    // The act-1 card would lock saving for a while.
    rt::instanceDestroyNamed("room_title");
    g.cantSave = 0;
  }
  void pauseAndOpenLoad() {
    game.tapKey(rt::Key::Escape);
    // The button may not exist in the first frames after Escape, hence the null check before its
    // fade is read.
    ASSERT_GE(game.stepUntil([] {
                auto* b = rt::instanceFirst<ButtonLoadGame>();
                return b && b->visible && b->image_alpha >= 1;
              }, 90), 0);
    tapOn(game, rt::instanceFirst<ButtonLoadGame>());
    ASSERT_GE(game.stepUntil([] { return fadedIn(1) && fadedIn(2) && fadedIn(3); }, 60), 0);
  }
};

// True only when all five buttons exist and are visible. A false result means that at least one is
// missing or hidden, not that all of them are.
bool pauseButtonsShown() {
  for (const char* b : {"button_returnGame", "button_saveGame", "button_loadGame",
                        "button_quitMenu", "button_optionsMenu"}) {
    rt::Instance* i = rt::instanceNamed(b);
    if (!i || !i->visible) return false;
  }
  return true;
}

}  // namespace

TEST_F(PausedSlots, AnEmptySlotLoadsNothingAndLaterSavesKeepTheirSlot) {
  pauseAndOpenLoad();
  tapOn(game, slot(1));
  game.step(5);
  EXPECT_EQ(rt::instances<Slot>().size(), 3u);
  EXPECT_EQ(g.saveSlot, "savefile3");
  EXPECT_EQ(g.pauseMode, 1);
  tapOn(game, rt::instanceFirst<ButtonSlotBack>());
  game.step(2);
  EXPECT_FALSE(rt::instanceExists<Slot>());
  EXPECT_FALSE(pauseButtonsShown());  // on the next frame
  game.step();
  EXPECT_TRUE(pauseButtonsShown());

  game.step(5);
  tapOn(game, rt::instanceFirst<ButtonSaveGame>());
  EXPECT_DOUBLE_EQ(rt::instanceFirst<ButtonSaveGame>()->image_index, 2);
  // Had the press on empty slot 1 changed g.saveSlot, this save would have gone to savefile1
  // instead.
  EXPECT_TRUE(rt::fileExists(rt::userPath("savefile3")));
  EXPECT_FALSE(rt::fileExists(rt::userPath("savefile1")));
}

TEST_F(PausedSlots, AUsedSlotReplacesTheRunningGame) {
  pauseAndOpenLoad();
  // Kept only to compare addresses. The load replaces the detective, so this pointer must not be
  // dereferenced after the tap.
  rt::Instance* oldDetective = g.player.get();
  tapOn(game, slot(2));
  game.step(2);
  EXPECT_EQ(g.saveSlot, "savefile2");
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_FALSE(rt::instanceExists<Slot>());
  EXPECT_FALSE(rt::instanceExists<ButtonLoadGame>());
  EXPECT_FALSE(rt::instanceExists<ButtonSaveGame>());
  ASSERT_GE(game.stepUntil([] { return g.curtainMode == 0 && g.mainMenuMode == 0; }, 300), 0);
  EXPECT_EQ(rt::roomName(), "set01");
  // The 3 comes from the saved file; the game that was running had only just begun in act 1.
  EXPECT_EQ(g.act, 3);
  EXPECT_NE(g.player.get(), oldDetective);
  EXPECT_EQ(rt::instancesNamed("verrin").size(), 1u);
  EXPECT_EQ(inventoryKeys(), (std::vector<std::string>{"idCard", "hair", "receipt"}));
}

// Unlike in the main menu, where Escape leaves the slots standing, here it takes down the slot
// screen and ends the pause in one go, with the game still in its own room.
TEST_F(PausedSlots, EscapeOverTheSlotScreenResumesTheGame) {
  pauseAndOpenLoad();
  game.tapKey(rt::Key::Escape);
  EXPECT_FALSE(rt::instanceExists<Slot>());
  EXPECT_FALSE(rt::instanceExists<SaveDate>());
  EXPECT_FALSE(rt::instanceExists<ButtonSlotBack>());
  ASSERT_GE(game.stepUntil([] { return g.pauseMode == 0 && g.curtainMode == 0; }, 300), 0);
  EXPECT_EQ(rt::roomName(), "set00");
  EXPECT_FALSE(rt::instanceExists<Slot>());
}

TEST_F(PausedSlots, SaveSavesOncePerPauseAndNeverWithoutASlot) {
  // Escape, then Save once the pause buttons have faded in.
  auto pauseAndSave = [this] {
    game.tapKey(rt::Key::Escape);
    // An EXPECT, because the lambda returns a value and a fatal assert can only be used in a
    // function returning void. The callers assert on the returned button instead.
    EXPECT_GE(game.stepUntil(pauseButtonsShown, 90), 0);
    game.step(10);
    auto* save = rt::instanceFirst<ButtonSaveGame>();
    if (save) tapOn(game, save);
    return save;
  };
  // The second round shows that the limit of one save belongs to the pause and is lifted by the
  // next one.
  for (int pause = 0; pause < 2; ++pause) {
    SCOPED_TRACE(pause);
    // A marker no real save would produce, so any write to the file shows. It is put back after
    // the first save to catch a second one.
    game.userDir().write("savefile3", "old\n");
    ButtonSaveGame* save = pauseAndSave();
    ASSERT_NE(save, nullptr);
    EXPECT_DOUBLE_EQ(save->image_index, 2);
    EXPECT_NE(game.userDir().read("savefile3"), "old\n");
    // A second press does nothing.
    game.userDir().write("savefile3", "old\n");
    tapOn(game, save);
    EXPECT_DOUBLE_EQ(save->image_index, 2);
    EXPECT_EQ(game.userDir().read("savefile3"), "old\n");
    game.tapKey(rt::Key::Escape);
    ASSERT_GE(game.stepUntil([] { return g.pauseMode == 0 && g.curtainMode == 0; }, 300), 0);
  }
  // No slot chosen: refused, and nothing is written anywhere.
  g.saveSlot = "";
  ButtonSaveGame* save = pauseAndSave();
  ASSERT_NE(save, nullptr);
  // Picture 3 marks a refused save, where picture 2 marks one that was made.
  EXPECT_DOUBLE_EQ(save->image_index, 3);
  EXPECT_FALSE(rt::fileExists(rt::userPath("")));
  EXPECT_FALSE(rt::fileExists(rt::userPath("savefile1")));
}

TEST_F(PausedSlots, ASlotFileThatCannotBeReadKeepsTheRunningGame) {
  // An empty file exists but holds no game. The slot therefore looks used, since its picture
  // depends on the file being there, yet loading it must fail without touching the running game.
  game.userDir().write("savefile1", "");
  pauseAndOpenLoad();
  rt::Instance* detective = g.player.get();
  EXPECT_DOUBLE_EQ(slot(1)->image_index, 2);  // the file is there
  tapOn(game, slot(1));
  game.step(5);
  EXPECT_EQ(rt::instances<Slot>().size(), 3u);
  EXPECT_EQ(g.saveSlot, "savefile3");
  EXPECT_EQ(g.pauseMode, 1);
  EXPECT_EQ(g.player.get(), detective);
  // The other slots still take presses.
  tapOn(game, slot(2));
  game.step(2);
  ASSERT_GE(game.stepUntil([] { return g.curtainMode == 0 && g.mainMenuMode == 0; }, 300), 0);
  EXPECT_EQ(rt::roomName(), "set01");
}

// --- Save, restart, load ------------------------------------------------------------------------------

TEST(SlotsWalkthrough, ASaveInSlotTwoComesBackAfterARestart) {
  std::vector<std::pair<std::string, std::string>> kept;
  std::map<std::string, int> state;
  std::vector<std::string> items;
  {
    testsupport::BootOptions o;
    o.files = {{"savefile2", officeSave()}};
    GameBoot game(o);
    ASSERT_TRUE(testsupport::toMainMenu(game));
    ASSERT_TRUE(testsupport::loadFromSlot(game, 2));
    ASSERT_EQ(rt::roomName(), "set01");
    ASSERT_TRUE(testsupport::saveToSlot(game, 2));
    // The save wrote the whole game, progress lines and all.
    EXPECT_NE(game.userDir().read("savefile2"), officeSave());
    // Taken after the save and while the first game still runs; both values are what the second
    // game has to match.
    state = testsupport::stateSnapshot();
    items = inventoryKeys();
    // The settings travel along with the save, as a restarted program would find both in its user
    // folder. The block's end then shuts the first game down before the second one boots.
    for (const char* f : {"settings.ini", "savefile2"}) kept.emplace_back(f, game.userDir().read(f));
  }
  testsupport::BootOptions o;
  o.files = kept;
  GameBoot game(o);
  ASSERT_TRUE(testsupport::toMainMenu(game));
  game.step(30);
  tapOn(game, rt::instanceFirst<ButtonLoadGame>());
  ASSERT_GE(game.stepUntil([] { return fadedIn(2); }, 60), 0);
  EXPECT_DOUBLE_EQ(slot(2)->image_index, 2);
  EXPECT_DOUBLE_EQ(slot(1)->image_index, 0);
  // Back to the main menu first, because loadFromSlot opens the load screen itself, as it did in
  // the first run.
  tapOn(game, rt::instanceFirst<ButtonSlotBack>());
  game.step(3);
  ASSERT_TRUE(testsupport::loadFromSlot(game, 2));
  EXPECT_EQ(rt::roomName(), "set01");
  EXPECT_EQ(inventoryKeys(), items);
  EXPECT_EQ(testsupport::stateSnapshot(), state);
}

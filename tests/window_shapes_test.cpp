// Windows of any shape: on every screen, whether the window starts in a
// shape or is resized into it while the screen is up, everything the player
// may press stands inside the window and the view and answers a tap; below
// 4:3 the 4:3 view shows whole between bars; in a game room the view fits
// round the detective again; the menu after Quit to Menu hides the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/inventory.h"
#include "conversation/rings.h"
#include "interview/asker_choice.h"
#include "interview/evidence_grid.h"
#include "interview/go_exit.h"
#include "interview/interview.h"
#include "interview/question_list.h"
#include "exploration/verrin.h"
#include "saving/slot_screen.h"
#include "shell/corner_button.h"
#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/menu.h"
#include "shell/menu_buttons.h"
#include "shell/newgame.h"
#include "shell/options.h"
#include "shell/pause.h"
#include "shell/sound.h"
#include "shell/view.h"
#include "standup/mic.h"
#include "standup/standup_menu.h"
#include "support/game_boot.h"
#include "support/interview_play.h"
#include "support/lifecycle.h"
#include "support/slots.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// Boots the game once for every mix of window shape, screen and way of reaching the shape, opens
// the screen, measures everything pressable and then makes one press. The screens are a table of
// function pairs: open brings a fresh game to the screen, and pressWorks carries on from there in
// the same game, so the two must run in that order. Boxes are compared with the view in room units
// and with the window in pixels. After a resize the tests step two frames before measuring,
// because the pixel boxes use the placing of the last drawn frame. The other tests cover the bars,
// the fit round the detective and the menu's backdrop.
struct WindowShape {
  const char* name;
  int w, h;
};
// Four shapes are narrower than 4:3 and get bars above and below. The last two are wider than the
// widest view of 960: at 1280x400 the height would ask for 384 * 1280 / 400 = 1228.8, so bars
// stand beside it.
const WindowShape kShapes[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"5:4", 1280, 1024}, {"1:1", 900, 900},
    {"9:16", 450, 800},  {"450x700", 450, 700}, {"1280x400", 1280, 400}, {"32:9", 3200, 900},
};

// Everything on screen a player may press.
std::vector<rt::Instance*> pressable() {
  // Only the kinds listed here are measured; a new kind of button has to be added or
  // expectAllInside will pass over it.
  std::vector<rt::Instance*> out;
  auto add = [&out](rt::Instance& i) {
    // Hidden instances and those without a picture can't be pressed, and an instance without a
    // picture has no box to measure.
    if (i.visible && i.sprite_index.valid()) out.push_back(&i);
  };
  rt::forEachInstance<MenuButton>(add);
  rt::forEachInstance<ButtonSaveGame>(add);
  rt::forEachInstance<OptionsPiece>(add);
  rt::forEachInstance<Slot>(add);
  rt::forEachInstance<ButtonVerrinEsc>(add);
  rt::forEachInstance<ButtonsInteract>(add);
  rt::forEachInstance<ItemBox>(add);
  rt::forEachInstance<AskerButton>(add);
  rt::forEachInstance<QuestionInterview>(add);
  rt::forEachInstance<GridArrow>(add);
  rt::forEachInstance<StandupMenuButton>(add);
  // Go and Exit rise into place, and only count once they stand there.
  rt::forEachInstance<RisingButton>([&](RisingButton& b) {
    if (b.moving == 0) add(b);
  });
  return out;
}

// The window rectangle of an instance's picture, through the last frame's
// placing of the view.
void windowBox(GameBoot& game, const rt::Instance& i, double& l, double& t, double& r, double& b) {
  double rl, rt_, rr, rb;
  // ASSERT_TRUE may only stand in a function that returns void, which is why the box goes back
  // through the reference parameters.
  ASSERT_TRUE(i.bbox(rl, rt_, rr, rb));
  game.engine().roomToWindow(rl, rt_, l, t);
  game.engine().roomToWindow(rr, rb, r, b);
}

void expectAllInside(GameBoot& game, const WindowShape& s) {
  const std::vector<rt::Instance*> all = pressable();
  // An empty list would let the loop below pass without checking anything.
  EXPECT_FALSE(all.empty());
  const rt::View& v = rt::view();
  for (rt::Instance* i : all) {
    SCOPED_TRACE(i->objectName());
    double l, t, r, b;
    ASSERT_TRUE(i->bbox(l, t, r, b));
    // The small slack absorbs rounding, as view widths such as 682.666... have no exact value.
    EXPECT_GE(l, v.x - 1e-6);
    EXPECT_LE(r, v.x + v.w + 1e-6);
    EXPECT_GE(t, v.y - 1e-6);
    EXPECT_LE(b, v.y + v.h + 1e-6);
    // From here the same four variables hold window pixels. Standing inside the view is not enough
    // by itself, because the view must also be placed inside the window.
    windowBox(game, *i, l, t, r, b);
    EXPECT_GE(l, -1e-6);
    EXPECT_LE(r, s.w + 1e-6);
    EXPECT_GE(t, -1e-6);
    EXPECT_LE(b, s.h + 1e-6);
  }
}

// Gives the first visible instance of a kind, or null if none shows; rt::instanceFirst may return
// a hidden one.
template <class T>
T* shownOne() {
  for (T* b : rt::instances<T>())
    if (b->visible) return b;
  return nullptr;
}

bool waitFor(GameBoot& game, const std::function<bool()>& done, int frames = 90) {
  // The condition is tried before any frame runs, so something already true costs no frames. A
  // negative result from stepUntil means the frames ran out.
  return done() || game.stepUntil(done, frames) >= 0;
}

// A screen: how to get there, and one press that must work on it.
struct Screen {
  const char* name;
  // Returns false if the screen never came up, which ends the test before anything is measured.
  std::function<bool(GameBoot&)> open;
  // Runs after open and after any resize, so it looks its instances up anew instead of keeping
  // pointers from open.
  std::function<bool(GameBoot&)> pressWorks;
};

bool toMenu(GameBoot& game) {
  if (!testsupport::toMainMenu(game)) return false;
  game.step(30);  // every button faded in
  return true;
}

bool toPause(GameBoot& game) {
  if (!testsupport::startExploring(game, "savefile1")) return false;
  game.step(5);
  game.tapKey(rt::Key::Escape);
  // The options button stands for the whole pause menu: it must be visible and fully faded in, not
  // merely exist.
  return waitFor(game, [] {
    auto* o = rt::instanceFirst<ButtonOptionsMenu>();
    return o && o->visible && o->image_alpha >= 1;
  });
}

const std::vector<Screen>& screens() {
  // Built on the first call and shared by every run. The functions capture nothing, so no state
  // passes from one boot to the next through the table.
  static const std::vector<Screen> s = {
      {"main menu", toMenu,
       [](GameBoot& game) {
         testsupport::tapOn(game, shownOne<ButtonOptionsMenu>());
         return waitFor(game, [] { return rt::instanceExists<VolumeMusicDown>(); }, 20);
       }},
      {"options",
       [](GameBoot& game) {
         if (!toMenu(game)) return false;
         testsupport::tapOn(game, shownOne<ButtonOptionsMenu>());
         return waitFor(game, [] { return rt::instanceExists<ButtonApply>(); }, 20);
       },
       [](GameBoot& game) {
         testsupport::tapOn(game, shownOne<VolumeSoundDown>());
         game.step();
         // One tap must bring the volume to 0.9, so the check depends on the volume the game boots
         // with.
         return std::abs(soundManager()->_soundsVolume - 0.9) < 1e-9;
       }},
      {"slot screen",
       [](GameBoot& game) {
         if (!toMenu(game)) return false;
         testsupport::tapOn(game, shownOne<ButtonNewGame>());
         return waitFor(game, [] {
           // The cast keeps a null pointer null, so the test of s also covers a slot that is not
           // on screen yet.
           auto* s = static_cast<Slot*>(testsupport::slotOnScreen(3));
           return s && s->image_alpha >= 1 && s->allowed == 1;
         });
       },
       [](GameBoot& game) {
         testsupport::tapOn(game, shownOne<ButtonSlotBack>());
         return waitFor(game, [] {
           auto* n = rt::instanceFirst<ButtonNewGame>();
           return n && n->visible && !rt::instanceExists<Slot>();
         }, 20);
       }},
      {"overwrite question",
       [](GameBoot& game) {
         // Written before New Game is tapped, so that slot 1 is taken and tapping it brings up the
         // question.
         game.userDir().write("savefile1", "set00\n0\n#\n");
         if (!toMenu(game)) return false;
         testsupport::tapOn(game, shownOne<ButtonNewGame>());
         if (!waitFor(game, [] {
               auto* s = static_cast<Slot*>(testsupport::slotOnScreen(1));
               return s && s->allowed == 1;
             }))
           return false;
         testsupport::tapOn(game, testsupport::slotOnScreen(1));
         // If the No button appears, the comma expression runs ten more frames and yields true; if
         // it doesn't, && skips them and the result is false.
         return waitFor(game, [] { return rt::instanceExists<ButtonMakeSureNo>(); }, 20) &&
                (game.step(10), true);
       },
       [](GameBoot& game) {
         testsupport::tapOn(game, shownOne<ButtonMakeSureNo>());
         return waitFor(game, [] { return rt::instanceExists<Slot>() && !rt::instanceExists<MakeSurePrompt>(); }, 20);
       }},
      {"pause menu", toPause,
       [](GameBoot& game) {
         testsupport::tapOn(game, shownOne<ButtonReturnGame>());
         // Both are needed: the pause has to be over and the curtains gone.
         return waitFor(game, [] { return g.pauseMode == 0 && !rt::instanceExists<Curtain>(); }, 90);
       }},
      {"interview",
       [](GameBoot& game) {
         // Both helpers end with this function, but the interview lives in the game, so pressWorks
         // can make its own InterviewPlay and go on from the asker choice.
         testsupport::InterviewScene scene(game);
         testsupport::InterviewPlay play(game);
         return scene.ready && play.toAskerChoice();
       },
       [](GameBoot& game) {
         testsupport::InterviewPlay play(game);
         // Each step needs the one before it, and && stops at the first that fails.
         return play.chooseAsker(kDetective) && play.toChoosing() && play.tapExit() && play.backInRoom();
       }},
      {"stand-up menu",
       [](GameBoot& game) {
         if (!toMenu(game)) return false;
         testsupport::tapOn(game, rt::instanceNamed("button_standUp"));
         if (!waitFor(game, [] { return rt::instanceNamedExists("button_startMenu"); }, 90)) return false;
         game.step(20);
         testsupport::tapOn(game, rt::instanceNamed("button_startMenu"));
         return waitFor(game, [] {
           auto* b = rt::instanceFirst<StandupStartButton>();
           return b && b->visible;
         }, 200) && (game.step(30), true);
       },
       [](GameBoot& game) {
         auto* mic = rt::instanceFirst<StandupMic>();
         // The mic's place is compared with standupMicX() as it reads now, after any resize.
         if (!mic || std::abs(mic->x - standupMicX()) > 1e-9) return false;
         testsupport::tapOn(game, rt::instanceFirst<StandupStartButton>());
         // The start button may be destroyed or just hidden. The existence test comes first, so
         // that instanceFirst is not followed when there is none.
         return waitFor(game, [] { return !rt::instanceExists<StandupStartButton>() || !rt::instanceFirst<StandupStartButton>()->visible; }, 60);
       }},
      {"game room",
       [](GameBoot& game) {
         if (!testsupport::startExploring(game, "savefile1")) return false;
         game.step(10);  // the corner button takes presses after 5 frames
         return rt::instanceExists<ButtonVerrinEsc>();
       },
       [](GameBoot& game) {
         // The detective stands in the view, and the corner button pauses.
         Verrin* v = rt::instanceFirst<Verrin>();
         if (!v || !inside_frame(v->x)) return false;
         testsupport::tapOn(game, shownOne<ButtonVerrinEsc>());
         return waitFor(game, [] { return g.pauseMode == 1; }, 5);
       }},
  };
  return s;
}

TEST(WindowShapes, EveryScreenKeepsItsButtonsInsideTheWindowAndWorking) {
  for (const WindowShape& shape : kShapes) {
    for (const Screen& screen : screens()) {
      for (bool resized : {false, true}) {
        SCOPED_TRACE(std::string(shape.name) + ", " + screen.name + (resized ? ", resized into it" : ", from the start"));
        // The resized run always boots at 1280x720, so for the 16:9 shape the resize changes
        // nothing.
        testsupport::BootOptions o = resized ? testsupport::windowOf(1280, 720) : testsupport::windowOf(shape.w, shape.h);
        o.settings = "[Settings]\nstandUp=on\n";  // the stand-up show is open
        // A new game for each combination keeps saves, settings and open screens from reaching the
        // next one.
        GameBoot game(o);
        ASSERT_TRUE(screen.open(game));
        if (resized) {
          game.backend().setWindowSize(shape.w, shape.h);
          game.step(2);
        }
        // Measured before the press, since most presses leave the screen.
        expectAllInside(game, shape);
        EXPECT_TRUE(screen.pressWorks(game));
      }
    }
  }
}

TEST(WindowShapes, NarrowerThan4To3ShowsThe4To3ViewWholeBetweenBars) {
  // The view is scaled by the smaller of w / viewW and h / 384, then centred. For 1280x1024 that
  // is 2.5, so the picture is 960 high with bars of (1024 - 960) / 2 = 32. For 450x800 it is 450 /
  // 512, giving 337.5 high and bars of 231.25. For 3200x900 it is 900 / 384, giving 2250 wide and
  // bars of 475.
  struct Case {
    int w, h;
    double viewW;
    double x, y, rw, rh;  // where the view is drawn in the window
  } cases[] = {
      {1280, 720, 384.0 * 16 / 9, 0, 0, 1280, 720},
      {1024, 768, 512, 0, 0, 1024, 768},
      {1280, 1024, 512, 0, 32, 1280, 960},
      {450, 800, 512, 0, 231.25, 450, 337.5},
      {3200, 900, 960, 475, 0, 2250, 900},  // the widest view, bars beside it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    GameBoot game(testsupport::windowOf(1280, 720));
    game.backend().setWindowSize(c.w, c.h);
    game.step(2);
    EXPECT_NEAR(rt::view().w, c.viewW, 1e-6);
    EXPECT_DOUBLE_EQ(rt::view().h, 384);
    const rt::DrawCmd* stretch = nullptr;
    for (const rt::DrawCmd& d : game.engine().lastFrameCommands())
      if (d.kind == rt::DrawCmd::SurfaceStretched) stretch = &d;
    ASSERT_NE(stretch, nullptr);
    EXPECT_NEAR(stretch->x, c.x, 1e-6);
    EXPECT_NEAR(stretch->y, c.y, 1e-6);
    EXPECT_NEAR(stretch->x2 - stretch->x, c.rw, 1e-6);
    EXPECT_NEAR(stretch->y2 - stretch->y, c.rh, 1e-6);
    // The view's corners are the picture's corners in the window.
    double wx, wy;
    // Ties roomToWindow to the rectangle really drawn; windowBox relies on the two agreeing.
    game.engine().roomToWindow(rt::view().x, rt::view().y, wx, wy);
    EXPECT_NEAR(wx, c.x, 1e-6);
    EXPECT_NEAR(wy, c.y, 1e-6);
  }
}

TEST(WindowShapes, AResizeFitsTheViewRoundTheDetectiveAgain) {
  GameBoot game;
  ASSERT_TRUE(testsupport::startExploring(game, "savefile1"));
  game.step(5);
  Verrin* v = rt::instanceFirst<Verrin>();
  ASSERT_NE(v, nullptr);
  // He walks to the far right of the widest view, then the window narrows.
  game.backend().setWindowSize(3200, 900);
  game.step(2);
  const double start = v->x;
  // 60 in from the view's right edge, clear of the margin of 40 in which clicks don't count.
  const double target = rt::view().x + rt::view().w - 60;
  game.engine().pointerDownAt(target, 330);
  game.engine().pointerUpAt(target, 330);
  // Lets the walk begin; otherwise playerMove could still be 0 and the wait below would end at
  // once.
  game.step(2);
  ASSERT_GE(game.stepUntil([&] { return g.playerMove == 0; }, 300), 0);
  // Makes sure he really walked, as the resizes below would prove little with him still at his
  // starting place.
  ASSERT_GT(v->x, start + 100);
  // All shapes are tried in one running game, so each fit starts from the view the shape before it
  // left.
  for (const WindowShape& s : kShapes) {
    SCOPED_TRACE(s.name);
    game.backend().setWindowSize(s.w, s.h);
    game.step(2);
    EXPECT_GE(rt::view().x, 0);
    EXPECT_LE(rt::view().x + rt::view().w, rt::roomWidth());
    EXPECT_TRUE(inside_frame(v->x)) << "view " << rt::view().x << "+" << rt::view().w << ", detective " << v->x;
  }
}

TEST(WindowShapes, QuitToMenuShowsTheMenuOverItsOwnBackdropNotTheGame) {
  GameBoot game;
  ASSERT_TRUE(toPause(game));
  // Shows that the corner button was there during the pause, so that its absence later means
  // something.
  ASSERT_TRUE(rt::instanceExists<ButtonVerrinEsc>());
  testsupport::tapOn(game, shownOne<ButtonQuitMenu>());
  ASSERT_TRUE(waitFor(game, [] { return rt::instanceExists<ButtonNewGame>(); }, 20));
  game.step(2);
  EXPECT_FALSE(rt::instanceExists<ButtonVerrinEsc>());
  // In the last frame, the menu's backdrop covers the whole view right
  // behind the curtains.
  const rt::View& v = rt::view();
  bool covered = false;
  for (const rt::DrawCmd& d : game.engine().lastFrameCommands()) {
    if (d.kind != rt::DrawCmd::Sprite || d.sprite != rt::sprite("bg_rm_menu")) continue;
    const double w = rt::spriteWidth(d.sprite) * d.xscale, h = rt::spriteHeight(d.sprite) * d.yscale;
    // A greater depth lies further back, so the backdrop must be behind the curtains but in front
    // of the corner button and what lies behind that. Each backdrop drawn overwrites the result,
    // so the last one decides.
    covered = d.x <= v.x && d.x + w >= v.x + v.w && d.y <= v.y && d.y + h >= v.y + v.h &&
              d.depth > kDepthCurtains && d.depth < kDepthCornerButton;
  }
  EXPECT_TRUE(covered);
  // Resized, it still covers the view.
  game.backend().setWindowSize(3200, 900);
  // v is a reference to the live view, so after these frames it already holds the wider view of
  // 960.
  game.step(2);
  // Cleared so that the result from before the resize can't stand in for a missing backdrop.
  covered = false;
  for (const rt::DrawCmd& d : game.engine().lastFrameCommands())
    if (d.kind == rt::DrawCmd::Sprite && d.sprite == rt::sprite("bg_rm_menu"))
      covered = d.x <= v.x && d.x + rt::spriteWidth(d.sprite) * d.xscale >= v.x + v.w;
  EXPECT_TRUE(covered);
}

}  // namespace

// The global-state object `main`: built once by the first room, it sets up the
// whole shared state, creates the shell's other singletons, and carries the
// ten numbered timers that other objects arm for shell actions a few frames
// later. It also owns the Escape key and the phone's back key (Backspace).
#pragma once

#include <array>
#include <string>

#include "runtime/engine.h"

namespace velsor {

// The numbers of main's timers.
enum MainTimer {
  kRestoreExploration = 0,
  kEnterLookMessage = 1,
  kClearActionButtonsLater = 3,
  kStartNextAct = 4,
  kShowTitleScreen = 5,
  kShowPauseButtons = 6,
  kTaxiArrives = 7,
  kSpawnStreetCar = 8,
  kSpawnTram = 9,
};

class MainObj : public rt::Instance {
  RT_OBJECT(MainObj, rt::Instance, "main")
 public:
  void onCreate() override;
  void onAlarm(int n) override;
  void onKeyPress(rt::Key k) override;
  void onRoomEnd() override;
  void onDraw() override {}
};

// The running `main`, or nullptr.
MainObj* mainObject();
// Arms one of main's timers (-1 cancels it); nothing when `main` is missing.
void armMainTimer(int n, int frames);
// Runs one of main's timer actions at once, without the countdown.
void runMainTimer(int n);

// The settings `main` reads at its creation: the language ("EN_us" or "PT")
// and the stand-up flag ("on" or "off").
struct StartSettings {
  std::string language;
  std::string standUp;
};
StartSettings readStartSettings();

// The five taxi destinations, in list order.
struct TaxiDestination {
  const char* en;
  const char* pt;
  const char* room;
};
extern const std::array<TaxiDestination, 5> kTaxiDestinations;

// The rooms where traffic runs.
bool isStreetRoom(const std::string& room);

// Timer actions that other code also runs directly.
void restoreExploration();
void enterLookMessage();
void showTitleScreen();

// Escape or Backspace pressed.
void escapePressed();

}  // namespace velsor

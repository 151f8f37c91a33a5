// The credit roll: two blocks of text rise up the screen, four logos follow,
// and the maker's logo holds in the middle before the roll ends. From the
// main menu it ends back at the menu; at the start of act 5 it ends by
// opening the curtains on the detective's bedroom.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

// One entry of a block, in English and in Portuguese; both empty for a blank.
using CreditEntry = std::pair<const char*, const char*>;
const std::vector<CreditEntry>& creditsTeamEntries();
const std::vector<CreditEntry>& creditsMainEntries();
// A block's text in a language: each entry on its own line with an empty
// line between entries ("#" breaks lines).
std::string creditsBlockText(const std::vector<CreditEntry>& entries, bool english);

// The y of the first block below which each logo appears.
constexpr double kEngineLogoAt = -3220;
constexpr double kStudioLogoAt = -3440;
constexpr double kUniversityLogoAt = -3690;
constexpr double kZibbetLogoAt = -4000;

class Credits : public rt::Instance {
  RT_OBJECT(Credits, rt::Instance, "credits")
 public:
  int allowed = 0;
  std::string text;
  void onCreate() override;
  void onAlarm(int n) override;
  void onStep() override;
  void onKeyPress(rt::Key k) override;
  void onDraw() override;
  // Ends the roll early (a held press, or Escape in the game).
  void skip();
};

class CreditsMus : public rt::Instance {
  RT_OBJECT(CreditsMus, rt::Instance, "credits_MUS")
 public:
  std::string text;
  void onCreate() override;
  void onDraw() override;
};

class EngineLogo : public rt::Instance {
  RT_OBJECT(EngineLogo, rt::Instance, "engineLogo")
 public:
  void onCreate() override;
};
class StudioLogo : public rt::Instance {
  RT_OBJECT(StudioLogo, rt::Instance, "studioLogo")
 public:
  void onCreate() override;
};
class UniversityLogo : public rt::Instance {
  RT_OBJECT(UniversityLogo, rt::Instance, "universityLogo")
 public:
  void onCreate() override;
};
class ZibbetLogo : public rt::Instance {
  RT_OBJECT(ZibbetLogo, rt::Instance, "zibbetLogo")
 public:
  int called = 0;
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
};

// The roll from the main menu (a press may skip it after 5 frames).
void showCredits();
// The roll at the room's bottom edge whose skip opens after `skipAfter`
// frames.
Credits* showCreditsRoll(int skipAfter);

}  // namespace velsor

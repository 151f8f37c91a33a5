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

// A logo that rises with the roll; each kind names its picture.
class CreditLogo : public rt::Instance {
  RT_OBJECT(CreditLogo, rt::Instance, "creditLogo")
 public:
  void onCreate() override;
  void onViewChange(const rt::View& before) override;
  virtual const char* picture() const = 0;
};
class EngineLogo : public CreditLogo {
  RT_OBJECT(EngineLogo, CreditLogo, "engineLogo")
 public:
  const char* picture() const override { return "spr_engineLogo"; }
};
class StudioLogo : public CreditLogo {
  RT_OBJECT(StudioLogo, CreditLogo, "studioLogo")
 public:
  const char* picture() const override { return "spr_studioLogo"; }
};
class UniversityLogo : public CreditLogo {
  RT_OBJECT(UniversityLogo, CreditLogo, "universityLogo")
 public:
  const char* picture() const override { return "spr_universityLogo"; }
};
class ZibbetLogo : public CreditLogo {
  RT_OBJECT(ZibbetLogo, CreditLogo, "zibbetLogo")
 public:
  int called = 0;
  const char* picture() const override { return "spr_zibbetLogo"; }
  void onStep() override;
  void onAlarm(int n) override;
};

// The roll from the main menu (a press may skip it after 5 frames).
void showCredits();
// The roll at the room's bottom edge whose skip opens after `skipAfter`
// frames.
Credits* showCreditsRoll(int skipAfter);

}  // namespace velsor

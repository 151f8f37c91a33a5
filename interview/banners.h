// The banners of the interview screen: the round banner `round`, and the two
// endings, `crackedBanner` and `failed`. Each plays once; its end moves the
// interview on.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

// The round banner's picture for a round (`super`: the double interview).
std::string roundBannerSprite(int round, bool super);

class RoundBanner : public rt::Instance {
  RT_OBJECT(RoundBanner, rt::Instance, "round")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
};

class CrackedBanner : public rt::Instance {
  RT_OBJECT(CrackedBanner, rt::Instance, "crackedBanner")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
};

class FailedBanner : public rt::Instance {
  RT_OBJECT(FailedBanner, rt::Instance, "failed")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
};

}  // namespace velsor

#include "interview/banners.h"

#include "interview/interview.h"
#include "interview/layers.h"
#include "shell/globals.h"

namespace velsor {

std::string roundBannerSprite(int round, bool super) {
  switch (round) {
    case 1: return langSprite("spr_round_1");
    case 2: return langSprite("spr_round_2");
    case 3: return langSprite(super ? "spr_round_3_super" : "spr_round_3_normal");
    case 4: return langSprite("spr_round_4");
    case 5: return langSprite("spr_round_5");
    case 6: return langSprite("spr_round_6");
    default: return "";
  }
}

void RoundBanner::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0.33;
  depth = kDepthBanners;
}

void RoundBanner::onAnimationEnd() {
  if (Interview* iv = currentInterview()) iv->roundBannerDone();
  rt::instanceDestroy(this);
}

void CrackedBanner::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_cracked"));
  image_xscale = image_yscale = 2;
  image_speed = 0.264;
  depth = kDepthBanners;
}

void CrackedBanner::onAnimationEnd() {
  if (Interview* iv = currentInterview()) iv->crackShown();
  rt::instanceDestroy(this);
}

void FailedBanner::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_failed"));
  image_xscale = image_yscale = 2;
  image_speed = 0.264;
  depth = kDepthBanners;
}

void FailedBanner::onAnimationEnd() {
  // It stays on its last picture until the interview room is left.
  image_speed = 0;
  image_index = imageNumber() - 1;
  if (Interview* iv = currentInterview()) iv->failedBannerDone();
}

}  // namespace velsor

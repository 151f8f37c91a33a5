/*
 * Chooses the round banner's picture for the player's language and gives the three banners a
 * shared set-up. When a banner's animation ends, it tells the controller, which then arms a timer
 * or shows the closing answer.
 */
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

namespace {

void setUpBanner(rt::Instance& b, const std::string& sprite, double speed) {
  // RoundBanner passes an empty name because its picture depends on the round; showRound sets it
  // just after creation.
  if (!sprite.empty()) b.sprite_index = rt::sprite(sprite);
  b.image_xscale = b.image_yscale = 2;
  b.image_speed = speed;
  b.depth = kDepthBanners;
}

}  // namespace

void RoundBanner::onCreate() { setUpBanner(*this, "", 0.33); }

void RoundBanner::onAnimationEnd() {
  if (Interview* iv = currentInterview()) iv->roundBannerDone();
  rt::instanceDestroy(this);
}

void CrackedBanner::onCreate() { setUpBanner(*this, langSprite("spr_cracked"), 0.264); }

void CrackedBanner::onAnimationEnd() {
  if (Interview* iv = currentInterview()) iv->crackShown();
  rt::instanceDestroy(this);
}

void FailedBanner::onCreate() { setUpBanner(*this, langSprite("spr_failed"), 0.264); }

void FailedBanner::onAnimationEnd() {
  // It stays on its last picture until the interview room is left.
  image_speed = 0;
  // Frames count from 0, so the last is imageNumber() - 1. While the banner exists, nextPress
  // makes no second one.
  image_index = imageNumber() - 1;
  if (Interview* iv = currentInterview()) iv->failedBannerDone();
}

}  // namespace velsor

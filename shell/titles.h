// Title cards: an animated card at the top of the screen announces an act, a
// place on its first visit, or the start or end of a side quest; when it ends
// it runs the story step that belongs to it.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "shell/seams.h"

namespace velsor {

class RoomTitle : public rt::Instance {
  RT_OBJECT(RoomTitle, rt::Instance, "room_title")
 public:
  enum class Kind { Place, Act, Quest, QuestEnd, None };
  std::string key;
  Kind kind = Kind::None;
  void onCreate() override;
  void onAlarm(int n) override;
  void onStep() override;
  void onAnimationEnd() override;

 private:
  void finish();
};

// Puts up the card of a key ("act1" to "act5", "quest01" to "quest03",
// "questEnd", "questEnd2", or a place: "office", "policeStreet",
// "policeStation", "hotelLobby", "bar", "arcade", "park", "restaurant");
// showTitle (shell/seams.h) does the same without giving the card back.
RoomTitle* putUpTitle(const std::string& key);

// The picture a key shows in the current language; empty for a key the game
// does not know.
std::string titleSprite(const std::string& key);
RoomTitle::Kind titleKind(const std::string& key);

}  // namespace velsor

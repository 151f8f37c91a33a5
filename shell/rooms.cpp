#include "shell/rooms.h"

#include "shell/acts.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/lookup.h"

namespace velsor {

const std::vector<RoomInfo>& gameRooms() {
  static const std::vector<RoomInfo> rooms = {
      {"rm_menu", 1024, 384, "bg_rm_menu"},
      {"set00", 1024, 384, "bg_set00"},
      {"set01", 1024, 384, "bg_set01"},
      {"set02", 1024, 384, "bg_set02"},
      {"set03", 2048, 384, "bg_set03"},
      {"rm_arcadeStreet", 1024, 384, "bg_rm_arcadeStreet"},
      {"rm_hotelStreet", 2048, 384, "bg_rm_hotelStreet"},
      {"rm_park", 2048, 384, "bg_rm_park"},
      {"rm_policeStreet", 1024, 384, "bg_rm_policeStreet"},
      {"rm_dlcAlley", 1024, 384, "bg_rm_dlcAlley"},
      {"rm_police", 1024, 384, "bg_rm_police"},
      {"rm_jail", 1024, 384, "bg_rm_jail"},
      {"rm_gafBar", 2048, 384, "bg_rm_gafBar"},
      {"rm_gafWC", 1024, 384, "bg_rm_gafWC"},
      {"rm_arcade", 1024, 384, "bg_rm_arcade"},
      {"rm_restaurant", 1024, 384, "bg_rm_restaurant"},
      {"rm_hotelLobby", 1024, 384, "bg_rm_hotelLobby"},
      {"rm_hotelRoom", 1024, 384, "bg_rm_hotelRoom"},
      {"rm_estrelaRoom", 1024, 384, "bg_rm_estrelaRoom"},
      {"rm_brianRoom", 1024, 384, "bg_rm_brianRoom"},
      {"rm_bobRoom", 1024, 384, "bg_rm_bobRoom"},
      {"rm_level", 2048, 384, "bg_rm_level"},
      {"rm_404", 4096, 384, "bg_rm_404"},
      {"rm_interview", 1024, 384, "bg_rm_interview"},
      {"rm_standupBot", 1024, 384, "bg_rm_standupBot"},
  };
  return rooms;
}

const RoomInfo* findRoomInfo(const std::string& name) {
  for (const RoomInfo& r : gameRooms())
    if (name == r.name) return &r;
  return nullptr;
}

bool isGameRoom(const std::string& name) {
  return findRoomInfo(name) && name != "rm_menu" && name != "rm_interview" &&
         name != "rm_standupBot";
}

void roomSetupCommon(const std::string& name) {
  if (!isGameRoom(name)) return;
  if (name != "rm_level") g.currentRoom = name;
  if (g.openingAct != 1 || g.act < 2 || name != actFirstRoom(g.act)) return;
  for (Curtain* c : rt::instances<Curtain>())
    c->x = viewCentreX() + (isObject(*c, "curtainLeft") ? 156 : -156);
  openAct();
}

}  // namespace velsor

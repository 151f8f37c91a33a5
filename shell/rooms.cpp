/*
 * Keeps a table of room sizes and backgrounds and lets a text file override or extend it. Loading
 * starts from a copy of the built-in table, and each line that parses in full replaces the entry
 * of the same name or is appended as a new one. Separately, the set-up code of a room already
 * registered with the engine can be swapped, which does not consult the table.
 */
#include "shell/rooms.h"

#include <cstdlib>
#include <sstream>

#include "runtime/files.h"

namespace velsor {

namespace {

RoomInfo room(const char* name, int w = 1024, int h = 384) {
  return RoomInfo{name, w, h, std::string("bg_") + name};
}

// Accepts 1 to 100000 and writes `out` only on success. The six-character limit keeps the number
// well inside a long, and the end check turns down text such as "12a".
bool parseInt(const std::string& s, int& out) {
  if (s.empty() || s.size() > 6) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < 1 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseLine(const std::string& line, RoomInfo& out) {
  std::istringstream in(line);
  std::string word;
  if (!(in >> word) || word != "room") return false;
  RoomInfo r;
  // A name holding "=" means the name was left out, as in "room w=1024 h=384".
  if (!(in >> r.name) || r.name.find('=') != std::string::npos) return false;
  r.background = "bg_" + r.name;
  bool haveW = false, haveH = false;
  while (in >> word) {
    size_t eq = word.find('=');
    if (eq == std::string::npos) return false;
    std::string k = word.substr(0, eq), v = word.substr(eq + 1);
    if (k == "w") {
      if (!parseInt(v, r.width)) return false;
      haveW = true;
    } else if (k == "h") {
      if (!parseInt(v, r.height)) return false;
      haveH = true;
    } else if (k == "background") {
      // Other keys are ignored, but a word without "=" rejects the whole line.
      r.background = v;
    }
  }
  // Both sizes are required, so the struct's defaults never stand in for a missing one.
  if (!haveW || !haveH) return false;
  out = r;
  return true;
}

}  // namespace

const std::vector<RoomInfo>& builtInRooms() {
  static const std::vector<RoomInfo> rooms = {
      room("rm_menu"),         room("rm_interview"),   room("rm_standupBot"),
      room("set00"),           room("set01"),          room("set02"),
      room("set03", 2048),     room("rm_police"),      room("rm_jail"),
      room("rm_policeStreet"), room("rm_hotelStreet", 2048), room("rm_arcadeStreet"),
      room("rm_park", 2048),   room("rm_arcade"),      room("rm_restaurant"),
      room("rm_gafBar", 2048),       room("rm_gafWC"),       room("rm_hotelLobby"),
      room("rm_hotelRoom"),    room("rm_level", 2048), room("rm_bobRoom"),
      room("rm_brianRoom"),    room("rm_estrelaRoom"), room("rm_dlcAlley"),
      room("rm_404", 3840),
  };
  return rooms;
}

std::vector<RoomInfo> loadRoomTable(const std::string& path) {
  std::vector<RoomInfo> rooms = builtInRooms();
  rt::TextReader in;
  if (path.empty() || !in.open(path)) return rooms;
  while (!in.eof()) {
    std::string line = in.readLine();
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    RoomInfo r;
    if (!parseLine(line, r)) continue;
    bool known = false;
    for (RoomInfo& have : rooms)
      if (have.name == r.name) {
        // Replaces the whole entry: a line without `background` resets it to "bg_" plus the name.
        // When a name is repeated in the file, the last good line wins.
        have = r;
        known = true;
      }
    if (!known) rooms.push_back(r);
  }
  return rooms;
}

void setRoomSetup(rt::Engine& e, const std::string& room, std::function<void()> setup) {
  const rt::RoomDef* have = e.findRoom(room);
  if (!have) return;
  // The definition is copied and registered again with the new set-up, so its other fields carry
  // over. A room the engine does not know is left alone.
  rt::RoomDef d = *have;
  d.setup = std::move(setup);
  e.registerRoom(std::move(d));
}

}  // namespace velsor

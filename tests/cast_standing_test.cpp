// Every figure of the cast stands on the floor: placed at the y the rooms
// give its character, the lowest row of its first frame lands on the line
// its shadow marks (or, for those without a shadow, on the floor line the
// rooms are drawn for), whatever the picture's frame size and origin.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/verrin.h"
#include "runtime/assets.h"
#include "runtime/engine.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

namespace {

const std::string kRoot = VELSOR_ASSET_ROOT;
const std::string kSource = VELSOR_SOURCE_DIR;

// Where a character stands: the y the rooms place it at and how far under
// that its feet belong (its shadow's offset), from the room set-ups and the
// characters' shadows, not from the pictures.
struct Stand {
  const char* strips;  // the strips it covers (a pattern over their names)
  double y;            // its usual y in the rooms
  double feet;         // its feet this far under y
  double scale = 2;    // as the game draws it
  const char* why = "";
  int frame = 0;       // the frame measured
};

const velsor::Globals kHeights{};

std::vector<Stand> stands() {
  const auto& h = kHeights;
  return {
      {"spr_verrin(Idle|Idle_hatless|LongIdle|Walk|Walk_hatless|Right|Cool|Conv|Conv_hatless|Phone_idle|"
       "Phone_talk|Laughs)",
       double(h.verrinHeight), 150, 2, "his shadow 150 under him"},
      // Acts 1 and 5 open with him on the edge of his bed at y 164. Risen,
      // he holds frame 9 until the act's card puts him at his usual y: by
      // then his feet stand where they will stand there.
      {"spr_verrin(Sleeping|Waking|Thinking|Rising)", 164, 150, 2, "on the bed's edge"},
      {"spr_verrinRising", 164, 150 + double(h.verrinHeight) - 164, 2, "risen, before the card", 9},
      {"spr_bot_(?!int_|button).*|anim_bot_.*", double(h.verrinHeight), 150, 2, "at the detective's y"},
      {"spr_garcia_(idle|talk|walk|laugh|phone)", double(h.garciaHeight), 151, 2, "his shadow"},
      {"spr_love_(first_)?(idle|talk|walk)", double(h.loveHeight), 160, 2, "loveShadow"},
      {"spr_manuel_(idle|talk|walk)", double(h.manuelHeight), 114, 2, "manuelShadow"},
      {"spr_serafim_.*", double(h.serafimHeight), 122, 2, "his shadow"},
      {"spr_vilaLobos_.*", double(h.vilaLobosHeight), 93, 2, "vilaLobosShadow"},
      {"spr_brian_.*", double(h.brianHeight), 100, 2, "his shadow"},
      {"spr_stuart_.*", double(h.stuartHeight), 122, 2, "stuartShadow"},
      {"spr_estrela_.*", double(h.estrelaHeight), 140, 2, "her shadow"},
      {"spr_(kid|puto)_.*", double(h.kidHeight), 80, 2, "kidShadow"},
      {"spr_toze_(street|bedroom)_.*|spr_toze_rising", double(h.tozeHeightDown), 80, 2, "tozeShadow"},
      {"spr_toze_office_.*", double(h.tozeHeightUp), 132, 2, "tozeShadow in the office"},
      {"spr_goofey_.*", 300, 26, 2, "at y 300 in the street and the waiting room"},
      {"spr_agente1_\\d", 137, 190, 2, "agent 1 at y 137"},
      {"spr_agentes_\\d|spr_agente[23]_\\d", 136, 190, 2, "agents 2 and 3 at y 136"},
      {"spr_agente4", 212, 114, 2, "agent 4 at y 212"},
      {"spr_zibbet", 221, 105, 1, "the mascot at y 221, drawn at full size"},
      // The corridor's ghost hovers: its hem 8 above the floor line (326).
      {"spr_spectrum", 192, 126, 2, "made at half the room's height"},
      // Those the rooms' layouts place stand as the detective does.
      {"spr_(filo|antonio|tony|gorsa|jazzist\\d|lumbo|mirto|tavin|orlo|breck|sevrik|pell|tamsk)_.*",
       double(h.verrinHeight), 150, 2, "placed by a layout"},
      {"spr_pantryBot_.*", double(h.verrinHeight), 150, 2, "placed by a layout, as the robot"},
      // The scene strips, loaded at run time with the code's origins and
      // drawn at scale 1.
      {"sprts/secs/sec_bb/.*", double(h.bobHeight), 165, 1, "Bob's shadow"},
      {"sprts/secs/sec_mr/.*", double(h.mariaHeight), 112, 1, "mariaShadow"},
      {"sprts/secs/sec_mrs/.*", double(h.verrinHeight), 151, 1, "marisaShadow; placed by a layout"},
  };
}

// The floor the backgrounds are drawn for: from the foot of the walls (290)
// to the front of the view; people stand on its back half.
constexpr double kFloorBack = 296, kFloorFront = 340;
constexpr double kTolerance = 3;

struct Picture {
  std::string name, file;
  int w = 0, h = 0;
  double oy = 0;
};

// The character strips of the manifest (the detective's, the robot's and
// the characters' sections, without shadows and interview figures) and the
// scene strips of strips.txt.
std::vector<Picture> castPictures() {
  std::vector<Picture> out;
  rt::AssetTable table;
  EXPECT_TRUE(table.loadManifest(kSource + "/assets/manifest.txt"));
  std::set<std::string> cast;
  {
    std::ifstream m(kSource + "/assets/manifest.txt");
    bool inCast = false;
    for (std::string line; std::getline(m, line);) {
      if (line.rfind("# --- ", 0) == 0)
        inCast = line.find("The detective") != std::string::npos || line.find("The robot") != std::string::npos ||
                 line.find("Characters") != std::string::npos;
      std::istringstream ls(line);
      std::string kind, name;
      if (inCast && ls >> kind >> name && kind == "sprite") cast.insert(name);
    }
  }
  static const std::regex kNotStanding("(?:.*[Ss]hadow.*|.*Int_.*|.*_int_.*|spr_zibbetTail)");
  for (const rt::SpriteInfo& s : table.sprites())
    if (cast.count(s.name) && !std::regex_match(s.name, kNotStanding))
      out.push_back({s.name, s.file, s.width, s.height, s.yorigin});

  std::ifstream in(kSource + "/assets/strips.txt");
  for (std::string line; std::getline(in, line);) {
    if (auto c = line.find('#'); c != std::string::npos) line.erase(c);
    std::istringstream ls(line);
    std::string kind, path;
    if (!(ls >> kind >> path) || kind != "strip" || path.rfind("sprts/secs/", 0) != 0) continue;
    Picture p{path, path};
    for (std::string kv; ls >> kv;) {
      const auto eq = kv.find('=');
      if (eq == std::string::npos) continue;
      const std::string k = kv.substr(0, eq), v = kv.substr(eq + 1);
      if (k == "w") p.w = std::stoi(v);
      if (k == "h") p.h = std::stoi(v);
      if (k == "oy") p.oy = std::stod(v);
    }
    out.push_back(p);
  }
  return out;
}

// The lowest row of a frame that holds an opaque pixel; -1 when none does
// or the file is unreadable.
int lowestOpaqueRow(const Picture& p, int frame) {
  cairo_surface_t* s = cairo_image_surface_create_from_png((kRoot + "/" + p.file).c_str());
  int lowest = -1;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    const int stride = cairo_image_surface_get_stride(s);
    const int rows = std::min(p.h, cairo_image_surface_get_height(s));
    const int left = frame * p.w, right = std::min(left + p.w, cairo_image_surface_get_width(s));
    const unsigned char* d = cairo_image_surface_get_data(s);
    for (int y = rows - 1; y >= 0 && lowest < 0; --y)
      for (int x = left; x < right; ++x) {
        uint32_t px;
        std::memcpy(&px, d + y * stride + x * 4, 4);
        if ((px >> 24) >= 128) {
          lowest = y;
          break;
        }
      }
  }
  cairo_surface_destroy(s);
  return lowest;
}

TEST(CastStanding, EveryFigureStandsOnItsShadowsLine) {
  const std::vector<Stand> table = stands();
  const std::vector<Picture> pictures = castPictures();
  ASSERT_GT(pictures.size(), 100u);
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    int rows = 0;
    for (const Stand& st : table) {
      if (!std::regex_match(p.name, std::regex(st.strips))) continue;
      ++rows;
      SCOPED_TRACE("frame " + std::to_string(st.frame));
      const int row = lowestOpaqueRow(p, st.frame);
      ASSERT_GE(row, 0) << "no opaque pixel in " << p.file;
      const double feet = (row + 1 - p.oy) * st.scale;
      EXPECT_NEAR(feet, st.feet, kTolerance) << "its feet stand " << feet << " under its y (" << st.why << ")";
      const double line = st.y + feet;
      EXPECT_GE(line, kFloorBack) << "feet at y " << line << ": on the wall";
      EXPECT_LE(line, kFloorFront) << "feet at y " << line << ": at the front of the view";
    }
    EXPECT_GT(rows, 0) << "no one says where " << p.name << " stands";
  }
}

// Standing in front of the walls, the detective is drawn over the doors and
// the scenery that stand against them, which the room makes after him.
TEST(CastStanding, TheDetectiveIsDrawnOverTheDoorsAndSceneryBehindHim) {
  testsupport::GameBoot game;
  ASSERT_TRUE(testsupport::startExploring(game, "savefile1"));
  game.step(2);
  const velsor::Verrin* v = velsor::detective();
  ASSERT_NE(v, nullptr);
  std::set<int> behind;  // the sprites of the bedroom's door and scenery
  for (rt::Instance* i : game.engine().allInstances())
    if (i->visible && (i->is<velsor::RoomChangeDoor>() || i->is<velsor::Scenery>()))
      behind.insert(i->sprite_index.index);
  ASSERT_FALSE(behind.empty());
  const std::vector<rt::DrawCmd>& drawn = game.engine().lastFrameCommands();
  int him = -1, lastBehind = -1;
  for (int n = 0; n < int(drawn.size()); ++n) {
    if (drawn[n].kind != rt::DrawCmd::Sprite) continue;
    if (drawn[n].sprite == v->sprite_index && drawn[n].x == v->x) him = n;
    if (behind.count(drawn[n].sprite.index)) lastBehind = n;
  }
  ASSERT_GE(him, 0) << "the detective is not drawn";
  EXPECT_GT(him, lastBehind) << "a door or a piece of scenery is drawn over him";
}

}  // namespace

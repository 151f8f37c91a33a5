// Stands in for the game's wiring until the shell provides registerGame: one
// room with a plain picture, so the executable can be built and run.
#include <cmath>

#include "runtime/draw.h"
#include "runtime/engine.h"
#include "shell/game.h"

namespace velsor {

namespace {

class Placeholder : public rt::Instance {
  RT_OBJECT(Placeholder, rt::Instance, "placeholder")
 public:
  void onDraw() override {
    const rt::View& v = rt::view();
    rt::setColour(0x30405A);
    rt::drawRectangle(v.x, v.y, v.x + v.w, v.y + v.h, false);
    rt::setColour(0xC8A050);
    double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    std::vector<rt::DrawCmd::Vertex> fan{{cx, cy, 0xF0D090, 1}};
    for (int i = 0; i <= 32; ++i) {
      double a = i * 2 * 3.14159265358979 / 32;
      fan.push_back({cx + 80 * std::cos(a), cy + 80 * std::sin(a), 0xC8A050, 1});
    }
    rt::drawTriangleFan(fan);
  }
  void onStep() override {
    // Follow the window's shape, as the game's scaler does.
    double w = rt::windowWidth(), h = rt::windowHeight();
    rt::View& v = rt::view();
    v.h = 384;
    v.w = 384 * w / h;
    rt::surfaceResize(static_cast<int>(std::lround(v.w)), 384);
  }
};

}  // namespace

void registerGame(rt::Engine& e) {
  rt::RoomDef room;
  room.name = kFirstRoom;
  room.width = 1024;
  room.height = 384;
  room.layout = [] { rt::instanceCreate<Placeholder>(0, 0); };
  e.registerRoom(std::move(room));
}

}  // namespace velsor

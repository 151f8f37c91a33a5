// Scenery: the things in the rooms that the detective can look at and use
// but not take. Using one starts a short item conversation, a comic exchange
// between the detective and the robot, or a monologue of the detective when
// the robot is not with him. The talking scenery is one row each of the
// table in scenery.cpp; the pieces that do more are classes of their own.
#pragma once

#include <string>

#include "conversation/interact.h"

namespace velsor {

// Which block a talking piece of scenery plays at a use.
enum class Variant {
  Plain,       // its key
  SoloNoRobot, // key + "Solo" unless the robot is with the detective
  SoloNoBot,   // key + "Solo" while `hasBot` is 0
  SoloAct3,    // key + "Solo" in act 3
};

struct SceneryRow {
  const char* object;
  const char* key;
  const char* sprite = nullptr;  // its picture when not "spr_" + its object name
  bool allActs = true;        // its block is in the all-acts file (else the act's)
  bool turns = false;         // the pair faces each other in its conversation
  bool lookOnly = false;      // keeps the base's refusal text
  double distance = 50;
  bool big = true;            // drawn at twice its size
  Variant variant = Variant::Plain;
  bool usedFrame = false;     // shows frame 2 once used
};

// The row of a scenery object; nullptr for one the table does not hold.
const SceneryRow* sceneryRow(const std::string& object);

class Scenery : public Interact {
  RT_OBJECT(Scenery, Interact, "scenery")
 public:
  void onCreate() override;
  void onAlarm(int n) override;
  // Timer 0.
  virtual void use();
  // The key its use plays now.
  std::string keyNow() const;
  const SceneryRow& row() const { return *row_; }

 private:
  const SceneryRow* row_ = nullptr;
};

#define VELSOR_SCENERY(Cls, objName)       \
  class Cls : public Scenery {             \
    RT_OBJECT(Cls, Scenery, objName)       \
  };
VELSOR_SCENERY(GreekLabel, "greek_label")
VELSOR_SCENERY(PetrisLabel, "petris_label")
VELSOR_SCENERY(OperationLabel, "operation_label")
VELSOR_SCENERY(ZibbetLabel, "zibbet_label")
VELSOR_SCENERY(BangonLabel, "bangon_label")
VELSOR_SCENERY(Mirror, "mirror")
VELSOR_SCENERY(Clock, "clock")
VELSOR_SCENERY(Flyers, "flyers")
VELSOR_SCENERY(Pictures, "pictures")
VELSOR_SCENERY(Sausages, "sausages")
VELSOR_SCENERY(Body, "body")
VELSOR_SCENERY(HtlWindow, "htl_window")
VELSOR_SCENERY(Diploma, "diploma")
VELSOR_SCENERY(Bazooka, "bazooka")
VELSOR_SCENERY(Weapons, "weapons")
VELSOR_SCENERY(PoliceCabinet, "policeCabinet")
#undef VELSOR_SCENERY

// The bar's beer and cigarettes: while Love's act-4 scene locks them a
// release on them does nothing at all.
class BarScenery : public Scenery {
  RT_OBJECT(BarScenery, Scenery, "barScenery")
 public:
  void onRelease() override;
};
class Beer : public BarScenery {
  RT_OBJECT(Beer, BarScenery, "beer")
};
class Smokes : public BarScenery {
  RT_OBJECT(Smokes, BarScenery, "smokes")
};

// The drawings on the bar toilet's walls: a release acts only while the
// robot does not stay put, and while no lens is out and the robot is along
// they show no highlight.
class WallDrawing : public Scenery {
  RT_OBJECT(WallDrawing, Scenery, "wallDrawing")
 public:
  void onRelease() override;
  void onStep() override;
};
class EstrelaDraw : public WallDrawing {
  RT_OBJECT(EstrelaDraw, WallDrawing, "estrelaDraw")
};
class PenisDraw : public WallDrawing {
  RT_OBJECT(PenisDraw, WallDrawing, "penisDraw")
};
// The bet drawing of the second side quest.
class BetDraw : public WallDrawing {
  RT_OBJECT(BetDraw, WallDrawing, "betDraw")
 public:
  void onCreate() override;
  void onAlarm(int n) override;
  void use() override;
};

// The bedroom's window: its curtains open once.
class BdWindow : public Scenery {
  RT_OBJECT(BdWindow, Scenery, "bd_window")
 public:
  void onCreate() override;
  void onPress() override;
  void onRelease() override;
  void onGlobalRelease() override;
  void onStep() override;
  void use() override;
};

// The bedroom's dresser: a drawer opens on a random memory.
class BdDresser : public Scenery {
  RT_OBJECT(BdDresser, Scenery, "bdDresser")
 public:
  void use() override;
  void onAlarm(int n) override;
};

// The detective's hat: taking it puts it on his head (it never enters the
// inventory; `hasHat` switches his pictures).
class Hat : public Scenery {
  RT_OBJECT(Hat, Scenery, "hat")
 public:
  void use() override;
};

// The bedroom's shower.
class Shower : public Scenery {
  RT_OBJECT(Shower, Scenery, "shower")
 public:
  int showering = 0;
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void use() override;
};

// The bar toilet's cubicle door; the robot reads whether it stands open.
class ToiletDoor : public Scenery {
  RT_OBJECT(ToiletDoor, Scenery, "toiletDoor")
 public:
  int open = 0;
  void onAlarm(int n) override;
  void use() override;
};

// The office in act 3 before Love's visit: the robot stands by and its
// cabinet and its door to the bedroom take no release.
bool officeAwaitsLove();

// The office cabinet of old cases.
class Cabinet : public Scenery {
  RT_OBJECT(Cabinet, Scenery, "cabinet")
 public:
  void onRelease() override;
  void onAlarm(int n) override;
  void use() override;
};

// The crate the robot waits in at the start of the game.
class BotBox : public Scenery {
  RT_OBJECT(BotBox, Scenery, "botBox")
 public:
  void onAlarm(int n) override;
  void use() override;
};

// The robot's oil puddle in the act-3 office: decoration only; a press on
// it neither walks the detective nor selects anything.
class OilRoom : public rt::Instance {
  RT_OBJECT(OilRoom, rt::Instance, "oil_room")
 public:
  void onCreate() override;
};

}  // namespace velsor

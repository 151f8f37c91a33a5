// The doors: the family `roomChangeDoor`, children of the interactable base.
//
// Every door is a row of one table (doors.cpp): its key, how it is drawn and
// approached, the gate it checks when used (act, story flags, inventory) with
// the refusal when the gate fails, the room and entrance it leads to, and
// what it does on the way (fading the music, opening, hiding, covering the
// detective, walking him out). The doors that do more than that are classes
// of their own (doors_special.cpp) that override `use`.
//
// Besides the base's timers a door answers timer 4 (it opens: the door or
// lift sound, the open frame, closed again by timer 5 30 frames later, 60 for
// the lift door and for the waiting room's left door in act 1).
#pragma once

#include <functional>
#include <string>

#include "conversation/interact.h"

namespace velsor {

class RoomChangeDoor;

// How a door refuses when its gate fails.
enum class Refusal {
  None,
  Message,      // its refusal text in a balloon
  ItemConv,     // its item conversation from the act's block
  ItemConvAll,  // its item conversation from the all-acts file
};

// One row of the door table.
struct DoorRow {
  const char* object;               // the door's object name
  const char* room = nullptr;       // the room it stands in, where one door stands in two
  const char* key;                  // its key (item texts, item conversations)
  const char* sprite = nullptr;     // its picture when not "spr_" + its object name
  const char* keyAct3 = nullptr;    // the key in act 3, when it differs
  bool badText = false;             // takes its refusal text from the item texts
  bool corridorScale = false;       // the hotel's corridor and room doors: drawn at scale 1
  double distance = 50;             // how far short of it the detective stops
  bool turns = true;                // the pair faces each other in its conversation
  bool animated = false;
  bool (*gate)() = nullptr;         // none: always passes
  Refusal refusal = Refusal::None;
  const char* refusalKey = nullptr; // the conversation's key (the door's own when none)
  const char* target = nullptr;     // none: the door leads nowhere by itself
  int entrance = 0;
  bool music = false;               // fades the music out
  bool opens = false;               // its own opening (timer 4)
  bool hides = false;               // hides itself (the doorway shows open)
  double frontDepth = 0;            // drawn in front of the detective at this depth (0: no)
  int walkOut = 0;                  // -1 left, +1 right, 0 none
  double walkTo = 0;                // the far x of a rightward walk-out
  int playerDir = 0;                // the facing it sets (0 leaves it)
  int cellFloor = -1, cellSlot = -1;  // the hotel-door grid cell it marks
  void (*extra)(RoomChangeDoor&) = nullptr;  // what else it does when it leads on
};

// The row of a door object; nullptr for a name the table does not hold.
const DoorRow* doorRow(const std::string& object);

class RoomChangeDoor : public Interact {
  RT_OBJECT(RoomChangeDoor, Interact, "roomChangeDoor")
 public:
  void onCreate() override;
  void onAlarm(int n) override;

  // Timer 0: the gate, then the refusal or the way on.
  virtual void use();
  // The way on: music, the room change, the effects of its row.
  void leadOn();
  // The refusal of its row.
  void refuse();
  // The row in force (the table's row of this object).
  const DoorRow& row() const { return *row_; }

 protected:
  // The key at creation (some depend on the act or the room).
  virtual std::string keyAtCreation() const;

 private:
  const DoorRow* row_ = nullptr;
};

// Starts a walk-out: `dir` -1 toward x 0, +1 toward `farX`, at `speed`; the
// detective shows his walking strip and faces the way he goes.
void startWalkOut(int dir, double farX, double speed = 4.22);
// The door frame nearest the door comes in front of the detective walking through.
void doorForeInFront(const rt::Instance& door);
// Marks cell [floor, slot] of the hotel-door grid and checks "TJ".
void markHotelDoor(int floor, int slot);

// The lift panel, which the lift's code provides; without one the lift door
// only stops the detective.
using LiftPanel = std::function<void()>;
void setLiftPanel(LiftPanel open);
void openLiftPanel();

// --- The doors ---------------------------------------------------------------------------

// The plain doors: everything they do is their row.
#define VELSOR_DOOR(Cls, objName)                  \
  class Cls : public RoomChangeDoor {              \
    RT_OBJECT(Cls, RoomChangeDoor, objName)        \
  };
VELSOR_DOOR(DoorArcadeOut, "door_arcade_out")
VELSOR_DOOR(DoorArcadeLeft, "door_arcade_left")
VELSOR_DOOR(DoorDhsOffice, "door_dhs_office")
VELSOR_DOOR(OutDoorRest, "outDoor_rest")
VELSOR_DOOR(DoorWc, "door_wc")
VELSOR_DOOR(DoorBobRoomRoom, "door_bobRoom_room")
VELSOR_DOOR(DoorBobRoomCorr, "door_bobRoom_corr")
VELSOR_DOOR(DoorEstrelaRoomRoom, "door_estrelaRoom_room")
VELSOR_DOOR(DoorBrianRoomLeft, "door_brianRoom_left")
VELSOR_DOOR(DoorBrianRoomCorr, "door_brianRoom_corr")
VELSOR_DOOR(Door404Corr, "door_404_corr")
VELSOR_DOOR(DoorHotelCrime, "door_hotel_crime")
VELSOR_DOOR(DoorHotelRoom, "door_hotel_room")
VELSOR_DOOR(DoorDlcAlley, "door_dlcAlley")
VELSOR_DOOR(OutDoorPolice, "outDoor_police")
VELSOR_DOOR(DoorPoliceLeft, "door_police_left")
VELSOR_DOOR(DoorPoliceJail, "door_police_jail")
VELSOR_DOOR(DoorRestaurantLeft, "door_restaurantLeft")
VELSOR_DOOR(WtRoomDoorRight, "wtRoom_doorRight")
#undef VELSOR_DOOR

// The bar's door to the street: its key is the bar's only in Double H Street.
class DoorDhsGaf : public RoomChangeDoor {
  RT_OBJECT(DoorDhsGaf, RoomChangeDoor, "door_dhs_gaf")
 protected:
  std::string keyAtCreation() const override;
};

// The bar's toilet door and its street door: while Love's act-4 scene locks
// them a release on them does nothing at all.
class DoorGafWc : public RoomChangeDoor {
  RT_OBJECT(DoorGafWc, RoomChangeDoor, "door_gaf_wc")
 public:
  void onRelease() override;
};
class DoorGafBar : public RoomChangeDoor {
  RT_OBJECT(DoorGafBar, RoomChangeDoor, "door_gafBar")
 public:
  void onRelease() override;
};

// Estrela's door on the sixth floor: it opens only once Garcia has won his
// side-quest interview and the kid is back with his mother.
class DoorEstrelaRoomCorr : public RoomChangeDoor {
  RT_OBJECT(DoorEstrelaRoomCorr, RoomChangeDoor, "door_estrelaRoom_corr")
 public:
  void use() override;
  void onAlarm(int n) override;
};

// The corridor behind door 404: its left door shows its highlight under the
// pointer; its far door runs the two flashes.
class Door404Left : public RoomChangeDoor {
  RT_OBJECT(Door404Left, RoomChangeDoor, "door_404_left")
 public:
  void onStep() override;
};
class Door404Right : public RoomChangeDoor {
  RT_OBJECT(Door404Right, RoomChangeDoor, "door_404_right")
 public:
  int flashes = 0;
  int secondFlash = 0;
  void use() override;
  void onAlarm(int n) override;
};

// The lift door of the lobby and of every floor.
class DoorElevator : public RoomChangeDoor {
  RT_OBJECT(DoorElevator, RoomChangeDoor, "door_elevator")
 public:
  void onCreate() override;
  void use() override;
  void onAlarm(int n) override;
};

// An ordinary hotel door: knocking marks the doors near the detective.
class DoorHotelCorr : public RoomChangeDoor {
  RT_OBJECT(DoorHotelCorr, RoomChangeDoor, "door_hotel_corr")
 public:
  void use() override;
};

// The hotel's front door, from the street and from the lobby, with its hover
// pictures.
class DoorHotelEntrance : public RoomChangeDoor {
  RT_OBJECT(DoorHotelEntrance, RoomChangeDoor, "door_hotel_entrance")
 public:
  int out = 1;
  int over = 0;
  void onStep() override;
};

// The police station's door to the street.
class PoliceDoor : public RoomChangeDoor {
  RT_OBJECT(PoliceDoor, RoomChangeDoor, "policeDoor")
 public:
  void use() override;
  void onAlarm(int n) override;
};

// The police pantry: each use opens or shuts it.
class DoorPolicePantry : public RoomChangeDoor {
  RT_OBJECT(DoorPolicePantry, RoomChangeDoor, "door_police_pantry")
 public:
  int opened = 0;
  void use() override;
};

// The waiting room's door to the street: in act 1 it ends the act.
class WtRoomDoorLeft : public RoomChangeDoor {
  RT_OBJECT(WtRoomDoorLeft, RoomChangeDoor, "wtRoom_doorLeft")
 public:
  void use() override;

 protected:
  std::string keyAtCreation() const override;
};

// The office's door to the waiting room (in other rooms an ordinary door
// that leads nowhere).
class DoorLeft : public RoomChangeDoor {
  RT_OBJECT(DoorLeft, RoomChangeDoor, "doorLeft")
 public:
  std::string bad_string1;  // its description, said instead once the robot has joined
  void onCreate() override;
  void use() override;

 protected:
  std::string keyAtCreation() const override;
};

// The office's door to the bedroom.
class DoorRight : public RoomChangeDoor {
  RT_OBJECT(DoorRight, RoomChangeDoor, "doorRight")
 public:
  void onRelease() override;
};

// The bedroom's door to the office.
class RoomDoor : public RoomChangeDoor {
  RT_OBJECT(RoomDoor, RoomChangeDoor, "roomDoor")
 public:
  void use() override;

 protected:
  std::string keyAtCreation() const override;
};

}  // namespace velsor

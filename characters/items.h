// The items: the clues of the investigation. Each is an object of its own
// kind named by an item key; it either lies in a room, where the detective
// picks it up with the ring's use button, or a character hands it over.
// Held items live on hidden in the inventory (`itemsList`), are described by
// the robot in the item bar and are shown as evidence in interviews.
//
// What a pick-up does differs a little from item to item (whether the robot
// catches it with a word, whether a conversation follows); that is the
// item's row in the table of items.cpp, and `Item::pickUp` carries it out.
#pragma once

#include <string>

#include "conversation/interact.h"

namespace velsor {

// How an item's pick-up goes on after the catch.
enum class PickUp {
  HandedOnly,   // only handed over: no use of its own
  RobotTalks,   // the robot is the partner of the item's conversation
  Talks,        // the item's conversation, the detective's own
  Ticket,       // "ticket" with the robot along, "ticketSolo" without
  TalksAllActs, // the item's conversation from the all-acts file
  RobotStory,   // the robot's story conversation 6
  Quiet,        // no conversation; exploring comes back a frame later
  Silent,       // no conversation; exploring never stopped
  DoorKey,      // the robot catches it and then has its say
};

struct ItemRow {
  const char* key;
  const char* object;
  PickUp pickUp;
  bool big = false;          // drawn at twice its size in the room
  double distance = 50;      // how far short of it the detective stops
  bool badText = false;      // takes its refusal text from the item texts
};

// The row of an item key; nullptr for a key the game does not know.
const ItemRow* itemRow(const std::string& key);

class Item : public Interact {
  RT_OBJECT(Item, Interact, "item")
 public:
  void onCreate() override;
  void onRelease() override;
  void onAlarm(int n) override;

  // The item key of this kind.
  virtual const char* key() const = 0;
  const ItemRow& row() const { return *row_; }
  // Timer 0: the pick-up.
  void pickUp();

 private:
  const ItemRow* row_ = nullptr;
};

// The object of an item key at (x, y), the real item of its kind; nullptr
// for a key the game does not know.
rt::Instance* makeItemObject(const std::string& key, double x, double y);

#define VELSOR_ITEM(Cls, objName, itemKey)                       \
  class Cls : public Item {                                      \
    RT_OBJECT(Cls, Item, objName)                                \
   public:                                                       \
    static constexpr const char* kKey = itemKey;                 \
    const char* key() const override { return kKey; }            \
  };
VELSOR_ITEM(DoorKeyItem, "key", "doorKey")
VELSOR_ITEM(Dossier, "dossier", "dossier")
VELSOR_ITEM(Glasses, "glasses", "glasses")
VELSOR_ITEM(Badge, "badge", "badge")
VELSOR_ITEM(IdCard, "idCard", "idCard")
VELSOR_ITEM(Knife, "knife", "knife")
VELSOR_ITEM(Oil, "oil", "oil")
VELSOR_ITEM(GafCard, "gafCard", "gafCard")
VELSOR_ITEM(GarciaBadge, "garciaBadge", "garciaBadge")
VELSOR_ITEM(Hair, "hair", "hair")
VELSOR_ITEM(SuicideLetter, "suicideLetter", "suicideLetter")
VELSOR_ITEM(RestPhoto, "restPhoto", "restaurantPhoto")
VELSOR_ITEM(Handcuffs, "handcuffs", "handcuffs")
VELSOR_ITEM(WcPaper, "wcPaper", "wcPaper")
VELSOR_ITEM(BarPhoto, "barPhoto", "barPhoto")
VELSOR_ITEM(Wing, "wing", "wing")
VELSOR_ITEM(ManelCard, "manelCard", "manelCard")
VELSOR_ITEM(VilaLobosPhoto, "vilaLobosPhoto", "vilaLobosPhoto")
VELSOR_ITEM(TeleReceipt, "teleReceipt", "teleReceipt")
VELSOR_ITEM(Flower, "flower", "flower")
VELSOR_ITEM(Crux, "crux", "crux")
VELSOR_ITEM(Localizer, "localizer", "localizer")
VELSOR_ITEM(BrianPhoto, "brianPhoto", "brianPhoto")
VELSOR_ITEM(Soutien, "soutien", "soutien")
VELSOR_ITEM(Ticket, "ticket", "ticket")
VELSOR_ITEM(Will, "will", "will")
VELSOR_ITEM(HotelKey, "hotelKey", "hotelKey")
VELSOR_ITEM(Receipt, "receipt", "receipt")
VELSOR_ITEM(PolicePaper, "policePaper", "policePaper")
VELSOR_ITEM(HotelCard, "hotelCard", "hotelCard")
VELSOR_ITEM(Pill, "pill", "pill")
VELSOR_ITEM(BobPhoto, "bobPhoto", "bobPhoto")
VELSOR_ITEM(Jock, "jock", "jock")
#undef VELSOR_ITEM

}  // namespace velsor

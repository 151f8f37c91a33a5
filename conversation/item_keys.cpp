/*
 * Holds the fixed key tables and joins four of them into the list of required item texts. Each
 * table is built on its first call and then handed out by reference for the rest of the run, while
 * the joined list is built anew on every call. The speaker table stays out of the join, because it
 * names who may talk in a line and not who needs a text.
 */
#include "conversation/item_keys.h"

namespace velsor {

const std::vector<std::string>& characterTextKeys() {
  static const std::vector<std::string> k{
      "garcia", "love",   "manuel", "serafim", "vilaLobos", "brian", "filomena", "stuart", "estrela", "kid",
      "antonio", "tony",  "bob",    "maria",   "toze",      "toze1", "marisa",   "goofey", "gorsa",   "agente1",
      "zibbet",  "bot",   "tavin",  "orlo",    "breck",     "sevrik", "pell",    "tamsk"};
  return k;
}

const std::vector<std::string>& itemTextKeysOfItems() {
  static const std::vector<std::string> k{
      "doorKey",     "dossier",   "glasses",        "badge",       "idCard",     "knife",
      "oil",         "gafCard",   "garciaBadge",    "hair",        "suicideLetter", "restaurantPhoto",
      "handcuffs",   "wcPaper",   "barPhoto",       "wing",        "manelCard",  "vilaLobosPhoto",
      "teleReceipt", "flower",    "crux",           "localizer",   "brianPhoto", "soutien",
      "ticket",      "will",      "hotelKey",       "receipt",     "policePaper", "hotelCard",
      "pill",        "bobPhoto",  "jock",           "vhs"};
  return k;
}

// "tvNormal" and "shower" are also spelled out in randomStartMax; renamed only here, they would
// drop to its default of 3.
const std::vector<std::string>& sceneryTextKeys() {
  static const std::vector<std::string> k{
      "label_greekFighter", "label_petris", "label_operation", "label_zibbet", "label_bangon", "mirror",
      "clock",              "flyers",       "pictures",        "sausages",     "beer",         "smokes",
      "estrelaDraw",        "penisDraw",    "body",            "htl_window",   "diploma",      "bazooka",
      "weapons",            "policeCabinet", "bd_window",      "bd_dresser",   "hat",          "shower",
      "betDraw1",           "betDraw2",     "toiletDoor",      "cabinet",      "botBox",       "tvNormal",
      "phone",              "policePhone",  "tablet",          "bug",          "raboCop",      "guestbook",
      "achShelf",           "zibbetTail",   "flies"};
  return k;
}

// Near-alike names are separate keys: "officeDoorLeft", "officeLeftDoor" and "office_door_left1"
// each count. Interact::onAlarm tests "door_elevator" and "officeDoorLeft" by name for the
// opening, and randomStartMax tests "door_hotel_corr", so those spellings must agree.
const std::vector<std::string>& doorTextKeys() {
  static const std::vector<std::string> k{
      "door_arcade_out",    "door_arcade_left",  "door_dhs_bar",       "door_dhs_office",   "door_dhs_rest",
      "gafBarWCDoor",       "door_gafBar",       "door_bobRoom_room",  "door_bobRoom_corr", "door_estrelaRoom_corr",
      "door_estrelaRoom_room", "door_brianRoom_left", "door_brianRoom_corr", "door_404_left", "door_404_right",
      "door_404_corr",      "door_elevator",     "door_hotel_corr",    "door_hotel_crime",  "door_hotel_room",
      "door_hotel_lobby",   "door_hotel_street", "door_dlcAlley",      "outDoorPolice",     "door_police_right",
      "door_police_left",   "door_police_jail",  "door_police_pantry", "door_restaurant",   "officeRightDoor",
      "officeDoorLeft",     "officeLeftDoor",    "officeLeftDoorAct3", "officeDoorRight",   "roomDoor",
      "roomDoorAct3",       "hotelRoomDoor",     "office_door_left1"};
  return k;
}

std::vector<std::string> requiredItemTextKeys() {
  std::vector<std::string> all;
  // The loop goes over pointers, so no table is copied just to be read. Keys are appended in table
  // order and duplicates are not removed; a key put in two tables would come out twice.
  for (const auto* list : {&characterTextKeys(), &itemTextKeysOfItems(), &sceneryTextKeys(), &doorTextKeys()})
    all.insert(all.end(), list->begin(), list->end());
  return all;
}

const std::vector<std::string>& otherSpeakerKeys() {
  // "agente2" and "agente3" can speak without being in the character table. The robot is absent
  // because its lines have a code of their own.
  static const std::vector<std::string> k{"garcia", "serafim", "filomena", "manuel", "love", "agente2", "agente3",
                                          "brian",  "estrela", "kid",      "maria",  "toze", "toze1",   "goofey"};
  return k;
}

}  // namespace velsor

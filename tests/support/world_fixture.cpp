/*
 * Gives each test a small engine running on a generated manifest and bare rooms. SetUp clears the
 * shared globals, writes the manifest, registers the rooms and starts the engine; the make
 * functions then place actors, characters and objects in it. The remaining helpers write
 * conversation files or read back sounds, log lines, balloons and sprites. TearDown clears the
 * globals again, since they outlive the engine.
 */
#include "support/world_fixture.h"

#include "conversation/conv_links.h"
#include "conversation/world_links.h"

namespace worldtest {

namespace {

// Lists the assets as text, one per line. The arrow below, for instance, becomes "sprite spr_arrow
// frames=3 w=12 h=10 ox=6 oy=0".
std::string manifest() {
  std::string m;
  // The default origin (10, 40) is the bottom middle of a 20 by 40 picture, so an instance's y is
  // where its feet stand.
  auto spr = [&](const std::string& n, int frames = 1, int w = 20, int h = 40, int ox = 10, int oy = 40) {
    m += "sprite " + n + " frames=" + std::to_string(frames) + " w=" + std::to_string(w) +
         " h=" + std::to_string(h) + " ox=" + std::to_string(ox) + " oy=" + std::to_string(oy) + "\n";
  };
  // Eleven buttons in two languages make 22 sprites, such as "spr_btn_look_EN", with the origin in
  // the middle.
  for (const char* b : {"look", "use", "vhs", "talk", "interview", "quest", "joke", "items", "esc",
                        "help", "taxi"})
    for (const char* l : {"_EN", "_PT"}) spr(std::string("spr_btn_") + b + l, 3, 24, 24, 12, 12);
  for (const char* s : {"spr_bot_idle", "spr_bot_move", "spr_bot_talk", "spr_bot_wave", "spr_bot_wc",
                        "spr_bot_laugh", "spr_bot_will"})
    spr(s, 4);
  for (const char* s : {"spr_bot_juggleStart", "spr_bot_juggleMiddle", "spr_bot_juggleEnd",
                        "anim_bot_catch", "anim_bot_taxi", "anim_bot_box"})
    spr(s, 4);
  spr("anim_bot_open", 24);
  // Here the origin is the top middle, so the crowd hangs down from its y.
  for (const char* s : {"spr_crowd_one", "spr_crowd_laugh", "spr_crowd_oh", "spr_crowd_uh",
                        "spr_crowd_murmur", "spr_crowd_clap"})
    spr(s, 2, 256, 20, 128, 0);
  for (const char* s : {"spr_verrinIdle", "spr_verrinIdle_hatless", "spr_verrinConv",
                        "spr_verrinConv_hatless", "spr_verrinThinking", "spr_verrinLaughs",
                        "spr_verrinCool", "spr_verrinWaking", "spr_verrinRising", "spr_verrinSleeping"})
    spr(s, 2);
  // Two styles in three sizes give six names, such as "spr_balloonBot_med_anim". The origin is at
  // the bottom middle, so the balloon rises from its position.
  for (const char* st : {"balloon", "balloonBot"})
    for (const char* sz : {"big", "med", "small"})
      spr(std::string("spr_") + st + "_" + sz + "_anim", 4, 60, 30, 30, 30);
  // The spellings differ between these names and must stay so, since sprites are looked up by
  // exact name.
  for (const char* s : {"spr_baloon_big", "spr_balloon_med", "spr_balloon_small"}) spr(s, 2, 60, 30, 30, 30);
  spr("spr_balloon_question_anim", 4, 240, 75, 120, 72);
  spr("spr_balloon_question", 1, 240, 75, 120, 72);
  spr("spr_arrow", 3, 12, 10, 6, 0);
  spr("spr_chutlu_img", 4, 100, 60, 50, 30);
  spr("spr_analepse", 4, 100, 60, 50, 30);
  for (const char* s : {"spr_verrinWalk", "spr_verrinWalk_hatless", "spr_verrinPhone_idle", "spr_verrinPhone_talk"})
    spr(s, 2);
  m += "font fnt_balloon_conv file=none.ttf size=13\n";
  for (const char* c : {"breck", "pell", "sevrik", "tavin", "orlo", "tamsk"}) {
    spr(std::string("spr_") + c + "_idle", 2);
    spr(std::string("spr_") + c + "_talk", 2);
  }
  for (const char* s : {"si_idle", "si_talk", "si_lamp", "si_low", "si_laugh", "si_suprise", "si_phone"})
    spr(std::string("spr_") + s, 2);
  spr("spr_object", 3, 20, 20, 10, 20);
  // The detective's and Garcia's other strips, the doors, the items and the scenery.
  for (const char* s : {"spr_verrinShadow", "spr_verrinRight", "spr_verrinLongIdle", "spr_garcia_idle",
                        "spr_garcia_talk", "spr_garcia_walk", "spr_garcia_laugh", "spr_garcia_phone",
                        "spr_garcia_shadow", "spr_crowd_clap"})
    spr(s, 2);
  // rfind at position 0 tests for a prefix: "roomDoor" becomes "spr_roomDoor", while
  // "spr_officeDoor_right" is left as it is.
  for (const char* s : {"doorLeft", "doorRight", "roomDoor", "wtRoom_doorLeft", "wtRoom_doorRight", "door_hotel_room",
                        "door_404_right", "spr_officeDoor_right"})
    spr(std::string(s).rfind("spr_", 0) == 0 ? s : std::string("spr_") + s, 3, 56, 104, 28, 104);
  // Each key yields two sprites, one for the item in the room and one for its icon, so a new item
  // needs just its key here.
  for (const char* k : {"doorKey", "dossier", "glasses", "badge", "knife", "oil", "hair", "barPhoto", "ticket",
                        "garciaBadge", "suicideLetter", "restaurantPhoto", "hat"}) {
    spr(std::string("spr_item_") + k, 2, 24, 24, 12, 24);
    spr(std::string("spr_icon_") + k, 1, 32, 32, 16, 16);
  }
  spr("spr_botBox", 2, 40, 40, 20, 40);
  // The cast of the later acts, their shadows, the phones and the story pictures.
  for (const char* s : {"love_first_idle", "love_first_talk", "love_idle", "love_talk", "love_walk", "manuel_idle",
                        "manuel_talk", "manuel_walk", "serafim_idle", "serafim_talk", "serafim_walk",
                        "serafim_suprise", "vilaLobos_idle", "vilaLobos_talk", "brian_early_idle",
                        "brian_early_talk", "brian_idle", "brian_talk", "brian_walk", "brian_back", "brian_lamp",
                        "stuart_idle", "stuart_talk", "stuart_walk", "stuart_low", "filo_idle", "filo_talk",
                        "shadow02", "manuel_shadow"})
    spr(std::string("spr_") + s, 2);
  spr("spr_phone", 3, 32, 24, 16, 24);
  spr("spr_phone_ring", 4, 32, 24, 16, 24);
  spr("spr_policePhone", 3, 32, 24, 16, 24);
  for (const char* s : {"spr_love_img", "spr_hotel_img", "spr_hug_img", "spr_high5_img"}) spr(s, 4, 100, 60, 50, 30);
  for (const char* s : {"snd_loveImage", "snd_hotelArrival", "snd_phone"})
    m += std::string("sound ") + s + " group=effects len=30\n";
  for (const char* s : {"snd_button", "snd_oh", "snd_uh", "snd_applaud", "snd_tentacles",
                        "snd_laughOne1", "snd_laughOne2", "snd_laughs", "snd_laughs2", "snd_catch",
                        "snd_doorOpening", "snd_elevator", "snd_office", "snd_step", "snd_hi5"})
    m += std::string("sound ") + s + " group=effects len=30\n";
  return m;
}

}  // namespace

void WorldFixture::SetUp() {
  // Globals and links are process-wide, so whatever an earlier test left is cleared before
  // anything is built.
  velsor::resetGlobals();
  velsor::resetConvLinks();
  // Has to follow resetConvLinks, which would otherwise undo the links made here.
  velsor::linkWorldToConversations();
  // The manifest must be in the folder before the engine starts on it.
  dir.write("manifest.txt", manifest());
  rt::Engine::Config cfg;
  cfg.storage = {dir.path(), dir.path()};
  cfg.backend = &backend;
  // A fixed seed makes random choices repeat from run to run.
  cfg.seed = 7;
  cfg.firstRoom = "rm_test";
  engine = std::make_unique<rt::Engine>(cfg);
  // Registered before start, because firstRoom names it. The numbers are its width and height.
  engine->registerRoom({"rm_test", 2048, 384, "", nullptr, nullptr});
  engine->registerRoom({"set00", 1024, 384, "", nullptr, nullptr});
  engine->registerRoom({"rm_gafWC", 1024, 384, "", nullptr, nullptr});
  engine->registerRoom({"rm_brianRoom", 1024, 384, "", nullptr, nullptr});
  for (const char* r : {"set01", "set02", "rm_police", "rm_jail", "rm_hotelRoom", "rm_arcade", "rm_estrelaRoom",
                        "rm_hotelLobby", "rm_restaurant"})
    engine->registerRoom({r, 1024, 384, "", nullptr, nullptr});
  for (const char* r : {"rm_gafBar", "rm_policeStreet", "rm_hotelStreet", "rm_arcadeStreet"})
    engine->registerRoom({r, 2048, 384, "", nullptr, nullptr});
  engine->registerRoom({"rm_404", 3840, 384, "", nullptr, nullptr});
  // A failed start leaves SetUp at once, so nothing below runs without a working engine.
  ASSERT_TRUE(engine->start());
  mainObj = engine->create<FakeMain>(0, 0);
  // Persistent, so it stays when a test changes rooms.
  mainObj->persistent = true;
  // Puts the globals into the state of a game in play rather than the main menu.
  velsor::g.mainMenuMode = 0;
  velsor::g.normalMode = 1;
}

void WorldFixture::TearDown() {
  velsor::resetConvLinks();
  // The engine goes before the last reset, so nothing its destruction writes to the globals
  // reaches the next test.
  engine.reset();
  velsor::resetGlobals();
}

// Places the detective at x and the robot at botX, both at y 250. g.player is set before the robot
// is created, so the robot finds a player from the start.
void WorldFixture::makeActors(double x, double botX) {
  verrin = engine->create<velsor::Verrin>(x, 250);
  verrin->persistent = true;
  verrin->image_xscale = verrin->image_yscale = 2;
  verrin->sprite_index = rt::sprite("spr_verrinIdle");
  velsor::g.player = verrin;
  bot = engine->create<velsor::Bot>(botX, 250);
}

StandIn* WorldFixture::makeCharacter(const std::string& key, double x, double y) {
  auto* c = engine->create<StandIn>(x, y);
  c->name = key;
  c->anim_idle = rt::sprite("spr_si_idle");
  c->anim_talk = rt::sprite("spr_si_talk");
  c->anim_lamp = rt::sprite("spr_si_lamp");
  c->anim_low = rt::sprite("spr_si_low");
  c->anim_laugh = rt::sprite("spr_si_laugh");
  c->anim_suprise = rt::sprite("spr_si_suprise");
  c->anim_phone = rt::sprite("spr_si_phone");
  c->image_xscale = c->image_yscale = 2;
  c->setSprite(c->anim_idle);
  return c;
}

StandInObject* WorldFixture::makeObject(const std::string& key, double x, double y) {
  auto* o = engine->create<StandInObject>(x, y);
  o->name = key;
  // The replies carry the key, so a test can tell which object answered: "dossier" gives
  // "look:dossier" and "bad:dossier".
  o->look_string = "look:" + key;
  o->bad_string = "bad:" + key;
  o->sprite_index = rt::sprite("spr_object");
  return o;
}

int WorldFixture::plays(const std::string& sound) const {
  int n = 0;
  // The comparison adds 1 for each matching entry; the whole play log is counted, not just the
  // last frame.
  for (const rt::PlayRecord& r : engine->playLog()) n += r.sound == sound;
  return n;
}

// Builds the animation block of a conversation record, with one "#" entry per pair in the given
// order. An empty list still yields the opening and closing tags.
std::string animations(const std::vector<std::pair<std::string, std::string>>& cues) {
  std::string s = "\t<animations>\n";
  for (const auto& [line, name] : cues) s += "\t\t#\n\t\t" + line + "\n\t\t" + name + "\n";
  return s + "\t</>\n";
}

int WorldFixture::seamCalls(const std::string& call) const {
  int n = 0;
  // Matches by prefix, so asking for "walk" also counts a line that starts "seam: walkTo". Pass
  // arguments too for an exact call.
  for (const std::string& line : engine->debugLog()) n += line.rfind("seam: " + call, 0) == 0;
  return n;
}

void WorldFixture::writeActConversations(int act, const std::string& records) {
  // Act 2 goes to "convs/EN_us/cvs2_EN_us.qvd.gm". dir.write also makes a running engine forget
  // its kept files, so new records take effect mid-test.
  dir.write("convs/EN_us/cvs" + std::to_string(act) + "_EN_us.qvd.gm", records);
}

std::string WorldFixture::shown() const {
  // Question balloons are passed over, and the text is returned even while the balloon is still
  // popping in.
  for (velsor::Baloon* b : rt::instances<velsor::Baloon>())
    if (b->visible && b->question == 0) return b->str;
  return "";
}

std::string WorldFixture::spriteOf(const rt::Instance* i) const {
  // A null instance and one without a valid sprite both give "", so callers can compare without
  // checking first.
  return i && i->sprite_index.valid() ? rt::spriteName(i->sprite_index) : "";
}

}  // namespace worldtest

/*
 * Holds the state that the fuzz targets share within one process. The scratch folder and the game
 * are each made on first use and then kept, so files and game state left by one input are still
 * there for the next. The game keeps its user folder inside the scratch folder, and a broken
 * property aborts the process.
 */
#include "support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "runtime/headless.h"
#include "shell/game.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

namespace {
struct Scratch {
  std::string path;
  Scratch() {
    // In memory where there is such a folder: the game flushes every write
    // to the disk, which a disk makes slow and memory makes free.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string tmpl = (base / "velsor-fuzz-XXXXXX").string();
    // mkdtemp makes the folder and writes its unique name over the XXXXXX in place, so processes
    // running side by side do not share one.
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl;
  }
  // Runs at a normal exit only: std::abort skips static destructors, so a finding leaves the
  // folder behind.
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};
}  // namespace

const std::string& scratchDir() {
  static Scratch s;
  return s.path;
}

void writeScratch(const std::string& relative, const std::string& content) {
  const fs::path p = fs::path(scratchDir()) / relative;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

rt::Engine& bootedGame() {
  // Declared before the engine so that it is destroyed after it, since the engine is configured
  // with a raw pointer to it.
  static std::unique_ptr<rt::HeadlessBackend> backend;
  static std::unique_ptr<rt::Engine> engine;
  if (!engine) {
    const std::string user = scratchDir() + "/user";
    fs::create_directories(user);
    backend = std::make_unique<rt::HeadlessBackend>(1280, 720, "en");
    rt::Engine::Config cfg;
    cfg.storage = {VELSOR_SOURCE_ASSETS, user};
    cfg.backend = backend.get();
    cfg.seed = 11;
    cfg.firstRoom = velsor::kFirstRoom;
    cfg.echoDebug = false;
    engine = std::make_unique<rt::Engine>(cfg);
    velsor::registerGame(*engine);
    if (!engine->start()) std::abort();
    engine->stepFrames(2);
  }
  return *engine;
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzzsupport

// The desktop game: the engine on the SDL2 backend, at 30 frames a second,
// until the window closes (or the process is asked to stop).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/engine.h"
#include "runtime/files.h"
#include "runtime/sdl/sdl_backend.h"
#include "shell/game.h"

namespace {

namespace fs = std::filesystem;

bool isDir(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// The one folder every data-file reader uses.
std::string findAssetRoot() {
  if (const char* env = std::getenv("VELSOR_ASSETS"); env && *env) return env;
  std::string base = rt::sdlBaseDir();
  if (!base.empty()) {
    std::string besideExe = base + "/../assets";
    if (isDir(besideExe)) return fs::weakly_canonical(besideExe).string();
  }
#ifdef VELSOR_BUILD_ASSET_ROOT
  if (isDir(VELSOR_BUILD_ASSET_ROOT)) return VELSOR_BUILD_ASSET_ROOT;
#endif
  return "./assets";
}

// Settings and saves.
std::string findUserDir() {
  if (const char* env = std::getenv("VELSOR_USER_DIR"); env && *env) {
    std::error_code ec;
    fs::create_directories(env, ec);
    return env;
  }
  return rt::sdlUserDir();
}

// SIGTERM and SIGINT close the game the way closing its window does.
extern "C" void onQuitSignal(int) { rt::SdlBackend::requestQuit(); }

void installQuitSignals() {
  struct sigaction sa {};
  sa.sa_handler = onQuitSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

int main(int, char**) {
  installQuitSignals();
  rt::Engine::Config cfg;
  cfg.storage.assetRoot = findAssetRoot();
  // Without its files the game could only show a black window: say what is
  // wrong and stop before a window opens.
  if (const std::string problem = rt::assetRootProblem(cfg.storage.assetRoot); !problem.empty()) {
    std::fprintf(stderr,
                 "Hotel Velsor cannot start: its game files are missing (%s).\n"
                 "Set VELSOR_ASSETS to the folder that holds manifest.txt, or keep the assets folder "
                 "beside the game's folder.\n",
                 problem.c_str());
    return 2;
  }
  rt::SdlBackend backend;
  cfg.storage.userDir = findUserDir();
  cfg.backend = &backend;
  cfg.firstRoom = velsor::kFirstRoom;
  int code;
  {
    rt::Engine engine(std::move(cfg));
    velsor::registerGame(engine);
    if (!engine.start()) return 1;
    code = engine.run();
  }
  return code;
}

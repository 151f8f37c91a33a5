// The yardstick of scripts/measure_cpu.sh: the least an SDL2 program can do
// to show a picture at 30 frames a second, with the renderer the game asks
// for. One texture of the game surface's size, stretched over a window of the
// game's size, drawn and presented every frame. SIGTERM or closing the window
// ends it.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>
#include <vector>

namespace {
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) { gStop = 1; }
}  // namespace

int main(int, char**) {
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) return 1;

  const int w = 683, h = 384;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * w + x] = 0xFF000000u | (static_cast<uint32_t>(x * 255 / w) << 16) |
                                               (static_cast<uint32_t>(y * 255 / h) << 8) | 0x60u;
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return 1;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);

  using clock = std::chrono::steady_clock;
  const auto period = std::chrono::nanoseconds(1000000000LL / 30);
  auto next = clock::now();
  bool running = true;
  while (running && !gStop) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, tex, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    next += period;
    std::this_thread::sleep_until(next);
  }
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

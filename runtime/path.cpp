/*
 * Moves instances along paths made of straight segments. startPath() stores a run under the
 * instance's id, movePaths() advances each run by distance travelled, and Path::at() turns that
 * distance, as a fraction of the length, into a position and a speed percentage. A run leaves
 * paths_ when it reaches its end, when its instance is gone or through endPath(), which sends no
 * path-end event.
 */
#include <algorithm>
#include <cmath>

#include "runtime/engine.h"

namespace rt {

double Path::length() const {
  double len = 0;
  size_t n = points.size();
  if (n < 2) return 0;
  // A closed path has one more segment, from the last point back to the first, which the % n below
  // reaches.
  size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % n];
    len += std::hypot(b.x - a.x, b.y - a.y);
  }
  return len;
}

void Path::at(double t, double& x, double& y, double& speedPercent) const {
  size_t n = points.size();
  if (n == 0) {
    x = y = 0;
    speedPercent = 100;
    return;
  }
  if (n == 1) {
    x = points[0].x;
    y = points[0].y;
    speedPercent = points[0].speedPercent;
    return;
  }
  double total = length();
  // For points (0,0), (10,0), (10,30) the length is 40, so t = 0.5 wants 20: the first segment
  // uses 10, and the remaining 10 of 30 gives (10,10).
  double want = std::clamp(t, 0.0, 1.0) * total;
  size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % n];
    double seg = std::hypot(b.x - a.x, b.y - a.y);
    // The last segment takes whatever is left, so rounding cannot run past the end without a
    // result.
    if (want <= seg || i + 1 == segs) {
      double f = seg > 0 ? std::clamp(want / seg, 0.0, 1.0) : 1;
      x = a.x + (b.x - a.x) * f;
      y = a.y + (b.y - a.y) * f;
      speedPercent = a.speedPercent + (b.speedPercent - a.speedPercent) * f;
      return;
    }
    want -= seg;
  }
}

void Engine::startPath(Instance* inst, const Path& path, double speed) {
  if (!inst) return;
  PathRun r;
  r.path = path;
  r.length = path.length();
  r.speed = speed;
  paths_[inst->id()] = std::move(r);
  if (!path.points.empty()) {
    inst->x = path.points[0].x;
    inst->y = path.points[0].y;
  }
}

void Engine::endPath(Instance* inst) {
  if (inst) paths_.erase(inst->id());
}

void Engine::setPathSpeed(Instance* inst, double speed) {
  if (!inst) return;
  auto it = paths_.find(inst->id());
  if (it != paths_.end()) it->second.speed = speed;
}

bool Engine::pathRunning(const Instance* inst) const {
  return inst && paths_.count(inst->id()) > 0;
}

// Moves every instance on a path; the ones reaching its end stop there and
// get their path-end event.
void Engine::movePaths() {
  // Ended runs are erased after the loop, since erasing inside it would invalidate its iterator.
  std::vector<InstanceId> ended;
  for (auto& [id, run] : paths_) {
    Instance* inst = lookup(id);
    if (!inst) {
      ended.push_back(id);
      continue;
    }
    double px, py, pct;
    // The speed percentage comes from the position before the move.
    run.path.at(run.length > 0 ? run.travelled / run.length : 1, px, py, pct);
    run.travelled += run.speed * pct / 100.0;
    if (run.length <= 0 || run.travelled >= run.length) {
      run.path.at(1, px, py, pct);
      inst->x = px;
      inst->y = py;
      ended.push_back(id);
      continue;
    }
    run.path.at(run.travelled / run.length, px, py, pct);
    inst->x = px;
    inst->y = py;
  }
  for (InstanceId id : ended) {
    // Erased before the event, so a path the instance starts in its own onPathEnd() survives. The
    // second lookup skips an instance destroyed meanwhile.
    paths_.erase(id);
    if (Instance* inst = lookup(id)) inst->onPathEnd();
  }
}

void pathStart(Instance* inst, const Path& path, double speed) { Engine::get().startPath(inst, path, speed); }
void pathEnd(Instance* inst) { Engine::get().endPath(inst); }
void pathSetSpeed(Instance* inst, double speed) { Engine::get().setPathSpeed(inst, speed); }
bool pathRunning(const Instance* inst) { return Engine::get().pathRunning(inst); }

}  // namespace rt

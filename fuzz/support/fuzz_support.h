// What the fuzz targets share: a scratch folder of their own, a headless
// game booted once on our asset folder, and a check that ends the run with a
// finding when a property of a reader does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/engine.h"

namespace fuzzsupport {

inline std::string bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder that lives as long as the process (removed at exit).
const std::string& scratchDir();
// Writes a file under the scratch folder (its folders made as needed).
void writeScratch(const std::string& relative, const std::string& content);

// The real game on the headless runtime, started in its first room with our
// asset folder and the scratch folder as its user folder; made on the first
// call.
rt::Engine& bootedGame();

// A property that must hold: a finding (abort, so libFuzzer keeps the input)
// when it does not.
void require(bool holds, const char* what);

}  // namespace fuzzsupport

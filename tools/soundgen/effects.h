// The game's sound effects, each made by its own recipe from the kit in dsp.h.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace soundgen {

// True when `name` has a recipe of its own.
bool hasEffect(const std::string& name);

// The effect, exactly `lengthFrames` frames long (30 a second) at kRate, at
// its own level. An effect with no recipe comes back empty.
Buffer makeEffect(const std::string& name, int lengthFrames);

// Every effect name with a recipe.
std::vector<std::string> effectNames();

}  // namespace soundgen

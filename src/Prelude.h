#pragma once

// What nearly every file of the game needs. The game is written in the engine's vocabulary.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Property.h"
#include "engine/core/Ref.h"

namespace zeko {
using namespace engine;
}

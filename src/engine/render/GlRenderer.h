#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

/// The OpenGL ES 2 backend, for the context that is current. It must be destroyed before that context.
std::unique_ptr<Renderer> createGlRenderer();

}  // namespace engine

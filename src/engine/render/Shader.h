#pragma once

#include <string>

namespace engine {

/// The sources of a GLSL ES program; content/shaders/gray.* shows the inputs it gets. Colours are premultiplied.
/// A shader may change colours but not alpha, from which the renderer works out what hides what.
class Shader {
public:
    /// Reads `name` + ".vsh" and ".fsh", once: `Shader::get("shader/gray")`. Shaders live for the whole run.
    /// Null, which stands for the normal shader, when a file is missing.
    static const Shader* get(const std::string& name);

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
};

}  // namespace engine

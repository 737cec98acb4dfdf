/*
 * Loads shader sources by name and keeps them in a map whose entries stay put, so the pointers
 * handed out remain valid.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/io/Files.h"

namespace engine {

const Shader* Shader::get(const std::string& name) {
    static std::map<std::string, std::optional<Shader>> shaders;
    // The entry is made before reading, so a missing file is remembered too.
    const auto [entry, isNew] = shaders.try_emplace(name);
    if (isNew) {
        const std::optional<std::string> vertex = Files::read(name + ".vsh");
        const std::optional<std::string> fragment = Files::read(name + ".fsh");
        if (vertex && fragment) entry->second = Shader{name, *vertex, *fragment};
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine

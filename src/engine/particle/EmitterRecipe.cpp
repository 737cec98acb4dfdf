/*
 * Reads particle files into recipes that emitters share. Each dictionary under "emitters" goes
 * through a reader that checks its fields and notes a bad key instead of stopping. One bad emitter
 * rejects the whole file, as does an empty list. Loaded files stay in a static map for the rest of
 * the program, so later requests for a path get the same object.
 */
#include "engine/particle/EmitterRecipe.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

// The warm-up is simulated in one go when an emitter starts, so this bounds that work: 30 seconds
// in steps of 0.1 are about 300 steps.
constexpr float kLongestWarmUp = 30;
constexpr float kLargestFigure = 10'000;

/// Reads an emitter's fields, and remembers one that was missing or out of range.
class RecipeReader {
public:
    explicit RecipeReader(const PropertyList& fields) : fields_(fields) {}

    const std::string& getBadKey() const { return badKey_; }

    // Always returns a recipe, with 0 in place of each bad number. Check getBadKey before using
    // it.
    EmitterRecipe read() {
        EmitterRecipe recipe;
        const std::string& picture = fields_["picture"].text;
        // An empty name is not looked up; the null picture then fails the check below.
        if (!picture.empty()) recipe.picture = SpriteFrameCache::instance().get(picture);
        require(recipe.picture, "picture");
        recipe.blend = flag("additive") ? BlendMode::Additive : BlendMode::Normal;
        // The fraction is dropped, so 2.9 becomes 2. The upper limit on figures keeps the cast
        // within int.
        recipe.burst = static_cast<int>(number("burst", 0));
        recipe.rate = number("rate", 0);
        recipe.ratePerWidth = flag("per_width");
        recipe.duration = number("duration");
        recipe.warmUp = number("warm_up", 0, kLongestWarmUp);
        recipe.life = range("life");
        // Drawing divides a particle's age by its life, so a life of 0 must not get through.
        require(recipe.life.low > 0 && recipe.life.high >= recipe.life.low, "life");
        recipe.x = range("x");
        recipe.y = range("y");
        recipe.radius = range("radius");
        recipe.speed = range("speed");
        recipe.size = range("size");
        recipe.rotation = range("rotation");
        recipe.spin = range("spin");
        recipe.angle = number("angle");
        recipe.spread = number("spread");
        // The two numbers are x and y here, not a low and a high end.
        const auto [gravityX, gravityY] = range("gravity");
        recipe.gravity = {gravityX, gravityY};
        recipe.drag = number("drag", 0);
        recipe.facesMotion = flag("faces_motion");
        for (const PropertyList& scale : list("scales")) recipe.scales.push_back(checked(scale, "scales"));
        for (const PropertyList& color : list("colours")) recipe.colors.push_back(readColor(color));
        return recipe;
    }

private:
    // Reading goes on after a failure, and a later one overwrites the key, so the last bad key is
    // the one logged.
    void require(bool condition, std::string_view key) {
        if (!condition) badKey_ = key;
    }

    // Both limits are allowed values. A missing value or one that is not a number fails as well,
    // so a field cannot be left out, not even a flag.
    float checked(const PropertyList& value, std::string_view key, float low = -kLargestFigure,
                  float high = kLargestFigure) {
        const bool sound = value.number && *value.number >= low && *value.number <= high;
        require(sound, key);
        return sound ? *value.number : 0;
    }

    float number(std::string_view key, float low = -kLargestFigure, float high = kLargestFigure) {
        return checked(fields_[key], key, low, high);
    }
    bool flag(std::string_view key) { return number(key) != 0; }
    EmitterRecipe::Range range(std::string_view key) {
        return {checked(fields_[key][0], key), checked(fields_[key][1], key)};
    }

    // An empty list is a fault because sampling over a particle's life needs at least one stop.
    const std::vector<PropertyList>& list(std::string_view key) {
        require(!fields_[key].items.empty(), key);
        return fields_[key].items;
    }

    // All four channels are needed: with three numbers the fourth reads as absent and fails. The
    // limits make the cast to a byte fit.
    Color4 readColor(const PropertyList& rgba) {
        const auto channel = [&](size_t index) {
            return static_cast<uint8_t>(checked(rgba[index], "colours", 0, 255));
        };
        return {channel(0), channel(1), channel(2), channel(3)};
    }

    // Not a copy, so the property list has to outlive the reader.
    const PropertyList& fields_;
    std::string badKey_;
};

std::shared_ptr<const ParticleFile> readFile(const std::string& path) {
    const std::optional<PropertyList> list = PropertyList::load(path);
    if (!list) return nullptr;
    auto file = std::make_shared<ParticleFile>();
    for (const PropertyList& fields : (*list)["emitters"].items) {
        RecipeReader reader(fields);
        file->push_back(reader.read());
        if (!reader.getBadKey().empty()) {
            // The recipe has already been added, so the size is the emitter's number counted from
            // 1.
            logError("{}: emitter {} has no usable \"{}\"", path, file->size(), reader.getBadKey());
            return nullptr;
        }
    }
    if (!file->empty()) return file;
    logError("{}: there are no emitters", path);
    return nullptr;
}

}  // namespace

std::shared_ptr<const ParticleFile> loadParticleFile(const std::string& path) {
    // No lock guards the map, so calls must not overlap on different threads.
    static std::unordered_map<std::string, std::shared_ptr<const ParticleFile>> files;
    std::shared_ptr<const ParticleFile>& file = files[path];
    // A failed load leaves null in the map, so the next call tries the file again and logs again.
    if (!file) file = readFile(path);
    return file;
}

}  // namespace engine

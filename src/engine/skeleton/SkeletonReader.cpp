/*
 * Builds a SkeletonData from the texts of a rig and its atlas. The atlas becomes a table of named
 * regions first, then a Reader walks the JSON, appending to the data's rows and turning names into
 * indices in them. A name is looked up among what has been stored so far, so the order of the
 * steps in `read` is part of how it works. Animations are read into separate timelines, which
 * `settle` then either folds into a still pose or joins into one row of keys. When anything in
 * either text is refused, the half-filled data is dropped and the caller gets null.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonReaderJson.h"

namespace engine {
namespace {

using Json = rig_json::Value;
using Data = SkeletonData;

// In the order of the enumerations that they name.
constexpr std::array<const char*, Data::kBoneChannels> kBoneChannelNames = {"x", "y", "rotation", "scaleX", "scaleY"};
// "shown" has to stay last: readSlot loops over the channels before it and then adds the place for
// it by hand.
constexpr std::array<const char*, Data::kSlotChannels> kSlotChannelNames = {"red", "green", "blue", "alpha", "shown"};
constexpr std::array<const char*, 7> kEaseNames = {"linear", "step", "in", "out", "smooth", "snap", "back"};

// Keeps the number of passes that one frame has to report within reason.
constexpr float kShortestAnimation = 0.001f;

// The JSON reader reports by exception, so this file does too; `parse` turns them all into one logged error.
void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// Passes a found index on and turns kNone into an error, so that callers can use the result as an
// index at once.
int known(int index, const char* kind, std::string_view name) {
    if (index == Data::kNone) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return index;
}

// The place in the table is cast to an enumeration by the callers: "scaleX" gives 3.
template <size_t Count>
int indexIn(const std::array<const char*, Count>& names, const char* kind, std::string_view name) {
    // A string_view compared with a const char* compares the characters, not the pointers.
    const auto found = std::ranges::find(names, name);
    return known(found == names.end() ? Data::kNone : static_cast<int>(found - names.begin()), kind, name);
}

/// The member, or null where there is none.
Json optional(const Json& object, const char* key) {
    // Null has no elements and no members, so a loop over an absent member simply does not run.
    return object.contains(key) ? object[key] : Json();
}

// The parser accepts what fits a double; 1e39 does, but is infinite as a float and is refused
// here.
float readNumber(const Json& json) {
    const float number = json.number();
    require(std::isfinite(number), "a number is out of range");
    return number;
}

// Fewer than four elements throw in at(); further ones are not looked at.
Rect readRect(const Json& json) {
    return {readNumber(json.at(0)), readNumber(json.at(1)), readNumber(json.at(2)), readNumber(json.at(3))};
}

// The picture is kept as written, relative to the atlas file, until pictureBeside joins the two.
struct Atlas {
    std::string picture;
    std::unordered_map<std::string, Rect> regions;
};

// The picture's file name, then "region x y width height" for each region, in pixels.
Atlas readAtlas(std::string_view text) {
    // Extraction splits at any white space, so line breaks carry no meaning and a name cannot
    // contain a space.
    std::istringstream words{std::string(text)};
    Atlas atlas;
    words >> atlas.picture;
    require(!words.fail(), "the first line must name the picture");
    for (std::string name; words >> name;) {
        // A region named twice keeps one entry, with the later numbers.
        Rect& region = atlas.regions[name];
        // Once an extraction fails, those after it do nothing, so one check covers all four
        // numbers.
        words >> region.origin.x >> region.origin.y >> region.size.width >> region.size.height;
        require(!words.fail(), "region " + name + " is incomplete");
    }
    return atlas;
}

// Appends to the data it is given and counts slots from 0, so it needs empty data and a single
// call of `read`. It holds references to the data and the atlas, which must outlive it.
class Reader {
public:
    Reader(Data& data, const Atlas& atlas) : data_(data), atlas_(atlas) {}

    // Slots name bones, skins name slots, links name the placeholders that skins create, and
    // animations name all of these.
    void read(const Json& root) {
        data_.bounds = readRect(root.at("bounds"));
        for (const Json& bone : root.at("bones")) readBone(bone);
        for (const Json& slot : root.at("slots")) readSlot(slot);
        for (const auto& [name, skin] : root.at("skins").items()) readSkin(name, skin);
        // A skin is only as long as the row of placeholders was when it was read. If the first
        // skin made 3 and the second 2 more, the first grows from 3 to 5 here.
        for (Data::Skin& skin : data_.skins) skin.attachments.resize(data_.placeholders.size(), Data::kNone);
        int index = 0;
        for (const Json& slot : root.at("slots")) linkSlot(index++, slot);
        std::vector<std::vector<KeyedTimeline>> timelines;
        for (const Json& animation : root.at("animations")) timelines.push_back(readAnimation(animation));
        // readAnimation appends one animation and returns its timelines, so the two rows share an
        // index.
        for (size_t index = 0; index < timelines.size(); ++index) settle(data_.animations[index], timelines[index]);
    }

private:
    /// A timeline as the file has it, before the keys of all that move are put in one row.
    struct KeyedTimeline {
        // A place in the pose row: the channels of all bones come first, then those of the slots.
        int channel = 0;
        std::vector<Data::Key> keys;
    };

    int bone(std::string_view name) const { return known(data_.findBone(name), "bone", name); }
    int slot(std::string_view name) const { return known(data_.findSlot(name), "slot", name); }

    // The pose is a row of floats, so the placeholder's index is stored as one, which is exact up
    // to 16777216. Null gives kNone.
    float shownValue(int slot, const Json& name) const {
        if (name.isNull()) return Data::kNone;
        const auto text = name.text();
        return static_cast<float>(known(data_.findPlaceholder(slot, text), "attachment", text));
    }

    // The value's place follows from the order of the calls alone, so a value left out or added
    // twice would shift all later channels.
    void addSetupValue(const Json& owner, const char* channel, float otherwise) {
        data_.setupPose.push_back(owner.contains(channel) ? readNumber(owner[channel]) : otherwise);
    }

    void readBone(const Json& json) {
        // The bone itself is not stored yet, so a parent must stand earlier in the list and has a
        // lower index than its children.
        const int parent = json.contains("parent") ? bone(json["parent"].text()) : Data::kNone;
        data_.bones.push_back({json.at("name").text(), parent});
        data_.parents.push_back(parent);
        for (int channel = 0; channel < Data::kBoneChannels; ++channel) {
            // Scales start at 1, position and rotation at 0; this relies on the scales being the
            // last channels.
            addSetupValue(json, kBoneChannelNames[channel], channel >= Data::kScaleX ? 1 : 0);
        }
    }

    void readSlot(const Json& json) {
        data_.slots.push_back({.name = json.at("name").text(),
                               .bone = bone(json.at("bone").text()),
                               .additive = json.flag("additive", false)});
        for (int channel = 0; channel < Data::kShown; ++channel) addSetupValue(json, kSlotChannelNames[channel], 1);
        // Holds the place until linkSlot fills it, since no placeholder exists before the skins
        // are read.
        data_.setupPose.push_back(Data::kNone);
    }

    // What a slot refers to is only known once all slots and skins have been read.
    void linkSlot(int index, const Json& json) {
        data_.setupPose[data_.slotChannel(index, Data::kShown)] = shownValue(index, optional(json, "shown"));
        // The partner may stand later in the list than this slot.
        if (json.contains("swapsWith")) data_.slots[index].swapsWith = slot(json["swapsWith"].text());
    }

    // items() goes by name, so skins, placeholders and attachments are numbered in the order of
    // their names, not of the file.
    void readSkin(std::string_view name, const Json& json) {
        Data::Skin skin{std::string(name), {}};
        for (const auto& [slotName, attachments] : json.items()) {
            for (const auto& [attachmentName, attachment] : attachments.items()) {
                const int placeholder = addPlaceholder(slot(slotName), attachmentName);
                // addPlaceholder may just have lengthened the row, so the skin must grow before it
                // is indexed.
                skin.attachments.resize(data_.placeholders.size(), Data::kNone);
                // The index that the push_back below will fill.
                skin.attachments[placeholder] = static_cast<int>(data_.attachments.size());
                data_.attachments.push_back(readAttachment(attachment));
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    // Skins that dress the same slot under the same attachment name share a placeholder, so
    // "shown" can name an attachment without naming a skin.
    int addPlaceholder(int slot, std::string_view name) {
        if (const int found = data_.findPlaceholder(slot, name); found != Data::kNone) return found;
        data_.placeholders.push_back({slot, std::string(name)});
        return static_cast<int>(data_.placeholders.size()) - 1;
    }

    Data::Attachment readAttachment(const Json& json) const {
        // A null attachment still takes an entry of its own, so the skin refers to an empty
        // attachment rather than to kNone.
        if (json.isNull()) return {};
        const auto name = json.at("region").text();
        const auto region = atlas_.regions.find(name);
        require(region != atlas_.regions.end(), "the atlas has no region " + name);
        return {readRect(json.at("box")), region->second};
    }

    std::vector<KeyedTimeline> readAnimation(const Json& json) {
        Data::Animation& animation = data_.animations.emplace_back();
        std::vector<KeyedTimeline> read;
        animation.name = json.at("name").text();
        animation.duration = readNumber(json.at("duration"));
        animation.loop = json.flag("loop", false);
        // Zero and negative durations are refused here too.
        require(animation.duration >= kShortestAnimation, animation.name + " takes no time");

        for (const auto& [name, timelines] : optional(json, "bones").items()) {
            for (const auto& [channelName, keys] : timelines.items()) {
                const auto channel = Data::BoneChannel(indexIn(kBoneChannelNames, "channel", channelName));
                read.push_back({data_.boneChannel(bone(name), channel), readKeys(keys)});
            }
        }
        for (const auto& [name, timelines] : optional(json, "slots").items()) {
            for (const auto& [channelName, keys] : timelines.items()) {
                const auto channel = Data::SlotChannel(indexIn(kSlotChannelNames, "channel", channelName));
                // Tells readKeys whose attachment names to expect; with kNone it reads numbers.
                const int shownBy = channel == Data::kShown ? slot(name) : Data::kNone;
                read.push_back({data_.slotChannel(slot(name), channel), readKeys(keys, shownBy)});
            }
        }
        for (const Json& event : optional(json, "events")) {
            const float time = readNumber(event.at(0));
            require(time >= 0 && time <= animation.duration, "an event lies outside " + animation.name);
            animation.events.push_back({time, event.at(1).text()});
        }
        // Events may come in any order, unlike keys; those at the same time keep the order of the
        // file.
        std::ranges::stable_sort(animation.events, {}, &Data::Event::time);
        return read;
    }

    // Of the timelines on one channel, the last is the one that counts. One that holds a single value is the same at
    // every moment, so it goes into the still pose once rather than being looked up at every sample.
    void settle(Data::Animation& animation, std::vector<KeyedTimeline>& timelines) const {
        // Channels without a timeline keep their setup value.
        animation.stillPose = data_.setupPose;
        std::vector<KeyedTimeline> moving;
        for (KeyedTimeline& timeline : timelines) {
            // Done before the new timeline is judged, so that a still one also replaces an earlier
            // moving one.
            std::erase_if(moving, [&](const KeyedTimeline& earlier) { return earlier.channel == timeline.channel; });
            // There is a first key, as readKeys refuses an empty list.
            const float first = timeline.keys.front().value;
            if (std::ranges::all_of(timeline.keys, [first](const Data::Key& key) { return key.value == first; })) {
                animation.stillPose[timeline.channel] = first;
            } else {
                moving.push_back(std::move(timeline));
            }
        }
        // Sampling goes through them all in a row.
        const int boneChannels = static_cast<int>(data_.bones.size()) * Data::kBoneChannels;
        for (const KeyedTimeline& timeline : moving) {
            // With 4 bones of 5 channels, channel 13 is below 20: bone 2, bit 1 << 3 = 8. Channel
            // 20 is a slot's and gets the bone count, 4, as its bone and no bits.
            const bool movesBone = timeline.channel < boneChannels;
            // The size of the row before the insertion below is where this timeline's keys start:
            // after one of 3 keys, the next starts at 3.
            animation.timelines.push_back(
                {timeline.channel, static_cast<uint32_t>(animation.keys.size()),
                 static_cast<uint32_t>(timeline.keys.size()),
                 static_cast<uint16_t>(movesBone ? timeline.channel / Data::kBoneChannels : data_.bones.size()),
                 static_cast<uint8_t>(movesBone ? 1 << timeline.channel % Data::kBoneChannels : 0)});
            animation.keys.insert(animation.keys.end(), timeline.keys.begin(), timeline.keys.end());
        }
    }

    // A key is [time, value] or [time, value, ease]. The values of a slot's "shown" channel are attachment names.
    std::vector<Data::Key> readKeys(const Json& json, int shownBy = Data::kNone) const {
        std::vector<Data::Key> keys;
        for (const Json& key : json) {
            const float time = readNumber(key.at(0));
            // Nothing lies between two placeholder indices, so these keys always step, and an ease
            // given for one is not read.
            if (shownBy != Data::kNone) {
                keys.push_back({time, shownValue(shownBy, key.at(1)), Data::Ease::Step});
            } else {
                const auto ease =
                    key.size() > 2 ? Data::Ease(indexIn(kEaseNames, "ease", key.at(2).text())) : Data::Ease::Linear;
                keys.push_back({time, readNumber(key.at(1)), ease});
            }
        }
        // Equal times pass, so two keys may share a moment.
        require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Data::Key::time), "keys must come in time order");
        return keys;
    }

    Data& data_;
    const Atlas& atlas_;
};

/// Rigs may share a page in another folder, whose path must come out the same for all of them.
std::string pictureBeside(const std::string& atlasFile, const std::string& picture) {
    // "rigs/hero/hero.atlas" with "../shared/page.png" gives "rigs/shared/page.png". This works on
    // the text alone, without looking at the disk.
    return std::filesystem::path(atlasFile).replace_filename(picture).lexically_normal().generic_string();
}

}  // namespace

// Goes through the same steps as `parse`, so both give the same path. The whole atlas is read, so
// a broken region also yields an empty result.
std::string SkeletonData::findPicture(const std::string& atlasFile) {
    const std::optional<std::string> atlas = Files::read(atlasFile);
    if (!atlas) return {};
    try {
        return pictureBeside(atlasFile, readAtlas(*atlas).picture);
    } catch (const std::exception& error) {
        logError("Cannot read {}: {}", atlasFile, error.what());
        return {};
    }
}

SkeletonDataPtr SkeletonData::parse(std::string_view json, const std::string& jsonFile, std::string_view atlas,
                                    const std::string& atlasFile) {
    // Moves on to the JSON file once the atlas is read; a region that the rig names but the atlas
    // lacks is thus reported against the JSON.
    const std::string* fileAtFault = &atlasFile;
    try {
        const Atlas regions = readAtlas(atlas);
        fileAtFault = &jsonFile;
        auto data = std::make_shared<SkeletonData>();
        data->file = jsonFile;
        data->picture = pictureBeside(atlasFile, regions.picture);
        // Lives only within this block, so the Reader passes names on as strings of their own, not
        // as views.
        const rig_json::Document document(json);
        Reader(*data, regions).read(document.root());
        return data;
    } catch (const std::exception& error) {
        logError("Cannot read {}: {}", *fileAtFault, error.what());
        return nullptr;
    }
}

SkeletonDataPtr SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    const auto json = Files::read(jsonFile);
    // Without the JSON the atlas is not read, so an atlas in hand means that both texts are there.
    const auto atlas = json ? Files::read(atlasFile) : std::nullopt;
    return atlas ? parse(*json, jsonFile, *atlas, atlasFile) : nullptr;
}

}  // namespace engine

/*
 * Keeps settings as a map of texts in memory, backed by a JSON file in the save folder. The first
 * get or set reads the file; a set that changes something queues a write on the worker, which
 * copies the map and replaces the file. One mutex guards the map, the path and the flags, and it
 * is not held during the disk write. The typed getters and setters only convert to and from text.
 */
#include "engine/io/UserDefault.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"

namespace engine {

struct UserDefault::Store {
    using Values = std::map<std::string, std::string>;

    std::optional<std::string> get(const std::string& key) {
        const std::lock_guard lock(mutex);
        open();
        const auto entry = values.find(key);
        return entry == values.end() ? std::nullopt : std::optional(entry->second);
    }

    // Takes the number at the start of the text, so "1.5" reads as the int 1. Text that starts
    // with no number, or one out of range, reads as 0; `absent` is for a missing key or a value
    // that is not finite.
    template <typename Number>
    Number getNumber(const std::string& key, Number absent) {
        const auto text = get(key);
        if (!text) return absent;
        Number number = 0;
        std::from_chars(text->data(), text->data() + text->size(), number);
        return std::isfinite(number) ? number : absent;
    }

    void set(const std::string& key, const std::string& value) {
        const std::lock_guard lock(mutex);
        open();
        // An existing entry is left alone here, so the old value can be compared and an unchanged
        // one costs no write.
        const auto [entry, isNew] = values.try_emplace(key, value);
        if (!isNew && entry->second == value) return;
        entry->second = value;
        // One write carries all the changes made before it starts.
        if (mayWrite && !std::exchange(writePending, true)) writer.run([this] { write(); });
    }

    // Call with the mutex held. A path that is set marks the file as read.
    void open() {
        if (!path.empty()) return;
        // Files takes a relative path for an asset, so the path is made absolute.
        path = std::filesystem::absolute(Files::getWritablePath() + "defaults.json").string();
        mayWrite = true;
        if (!Files::exists(path)) return;
        const auto bytes = Files::read(path);
        // A file that exists but cannot be read must not be replaced by an almost empty one.
        // Changes then stay in memory.
        mayWrite = bytes.has_value();
        try {
            if (bytes) values = nlohmann::json::parse(*bytes).get<Values>();
        } catch (const nlohmann::json::exception&) {
            // Reached for broken JSON and for values that are not strings. The map is still empty,
            // because it is assigned only after the conversion succeeds.
            mayWrite = setDamagedFileAside();
        }
    }

    // Finds a free name, first ".damaged", then ".damaged2", ".damaged3" and so on, so earlier
    // copies survive. If the rename fails, the answer is false and writing stays off, which leaves
    // the file as it is.
    bool setDamagedFileAside() const {
        std::string kept = path + ".damaged";
        for (int number = 2; Files::exists(kept); ++number) kept = fmt::format("{}.damaged{}", path, number);
        std::error_code failure;
        std::filesystem::rename(path, kept, failure);
        logError("{} is damaged; settings start afresh and the file is kept as {}", path, failure ? path : kept);
        return !failure;
    }

    void write() {
        std::unique_lock lock(mutex);
        // Cleared under the same lock that covers the copy: a later change finds it false and
        // queues another write, so none is lost.
        writePending = false;
        const Values snapshot = values;
        const std::string target = path;
        lock.unlock();
        // Invalid UTF-8 in a value is replaced, where the default handler would throw on the
        // worker thread.
        Files::writeAtomically(target,
                               nlohmann::json(snapshot).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    std::mutex mutex;
    std::string path;  ///< Empty until the file has been read.
    Values values;
    bool mayWrite = true;
    bool writePending = false;
    Worker writer;  // last, so that it finishes before the rest goes
};

UserDefault::UserDefault() : store_(std::make_unique<Store>()) {}
UserDefault::~UserDefault() = default;

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

// Other stored text, such as "2", reads as false and not as `absent`.
bool UserDefault::getBool(const std::string& key, bool absent) const {
    const auto text = store_->get(key);
    return text ? *text == "true" || *text == "1" : absent;
}

int UserDefault::getInt(const std::string& key, int absent) const {
    return store_->getNumber(key, absent);
}
float UserDefault::getFloat(const std::string& key, float absent) const {
    return store_->getNumber(key, absent);
}

std::string UserDefault::getString(const std::string& key, const std::string& absent) const {
    return store_->get(key).value_or(absent);
}

void UserDefault::setBool(const std::string& key, bool value) {
    store_->set(key, value ? "true" : "false");
}
void UserDefault::setInt(const std::string& key, int value) {
    store_->set(key, std::to_string(value));
}
void UserDefault::setFloat(const std::string& key, float value) {
    store_->set(key, fmt::format("{}", value));
}
void UserDefault::setString(const std::string& key, const std::string& value) {
    store_->set(key, value);
}

void UserDefault::close() {
    // Wait before locking: a queued write needs the mutex, and holding it here would block both
    // for ever.
    store_->writer.wait();
    const std::lock_guard lock(store_->mutex);
    store_->path.clear();
    store_->values.clear();
}

}  // namespace engine

#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything reference-counted. A new object has one reference, which `make` hands to the frame's
/// autorelease pool. Counts are not atomic: an object belongs to one thread at a time.
class Ref {
public:
    Ref() = default;
    /// A copy is a new object with a count of its own.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): nothing to copy
    virtual ~Ref() = default;

    void retain() const { ++references_; }
    void release() const;
    /// Gives up one reference at the end of the frame. Engine thread only.
    void autorelease() const;
    int getReferenceCount() const { return references_; }

    /// Releases all that was autoreleased. The director does so after every frame.
    static void drainAutoreleasePool();

private:
    template <typename T>
    friend class WeakPtr;

    mutable int references_ = 1;
    mutable std::shared_ptr<void> lifeToken_;  ///< Made for the first `WeakPtr`.
};

/// Shared ownership of a `Ref`. Converts to and from the plain pointer.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = RefPtr(); }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // The same object as a Ref, so that a header can hold a RefPtr to a class that it only declares.
    const Ref* counted_ = nullptr;
};

/// Refers to a `Ref` without owning it, and reads null once that is gone: for pointing back at an owner.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object) {
        if (!object) return;
        if (!object->lifeToken_) object->lifeToken_ = std::make_shared<char>();
        life_ = object->lifeToken_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// A new object that lives to the end of the frame unless something takes a reference.
template <typename T, typename... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// A new object owned by the answered pointer alone; usable on any thread.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

/// Wraps a callback so that `owner` lives for as long as the callback does. For completions and posted tasks; a
/// node's own actions, timers and listeners need none, and with one the node would own itself.
template <typename Callback>
auto keepAlive(const Ref* owner, Callback callback) {
    return [held = RefPtr<const Ref>(owner), callback = std::move(callback)](auto&&... args) {
        return callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine

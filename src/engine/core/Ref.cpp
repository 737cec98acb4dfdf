#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Ref*>& pool() {
    static auto* objects = new std::vector<const Ref*>;
    return *objects;
}

}  // namespace

void Ref::release() const {
    if (--references_ > 0) return;
    // A destructor may briefly take a reference to its own object; that must not delete it again.
    constexpr int kBeingDeleted = 1 << 30;
    references_ = kBeingDeleted;
    lifeToken_.reset();
    delete this;
}

void Ref::autorelease() const {
    pool().push_back(this);
}

void Ref::drainAutoreleasePool() {
    // By index: destructors may add to the pool.
    for (size_t i = 0; i < pool().size(); ++i) pool()[i]->release();
    pool().clear();
}

}  // namespace engine

#pragma once

#include <type_traits>

namespace engine {

/// Small plain values travel by value, everything else by const reference.
template <typename T>
using Passed = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 16, T, const T&>;

}  // namespace engine

/// Declares the protected member `Name_`, with an optional initial value, and the public virtual pair `getName` and
/// `setName`. What follows it in the class is public.
///
///     PROPERTY(int, HPValue, 100);
#define PROPERTY(Type, Name, ...)                          \
protected:                                                 \
    Type Name##_{__VA_ARGS__};                             \
                                                           \
public:                                                    \
    virtual ::engine::Passed<Type> get##Name() const {     \
        return Name##_;                                    \
    }                                                      \
    virtual void set##Name(::engine::Passed<Type> value) { \
        Name##_ = value;                                   \
    }                                                      \
    static_assert(true)

#pragma once

#include <cstdint>

namespace zeko {

/// An integer that never sits in memory as itself, so that a memory scanner cannot find gold, levels or counts.
/// It converts to and from int; every store, copies included, scrambles it with fresh keys.
class EncryptInteger {
public:
    EncryptInteger(int value = 0) { EncryptAndStore(value); }
    EncryptInteger(const EncryptInteger& other) { EncryptAndStore(other.GetDecryptedValue()); }
    EncryptInteger& operator=(const EncryptInteger& other) {
        EncryptAndStore(other.GetDecryptedValue());
        return *this;
    }

    operator int() const { return GetDecryptedValue(); }

    void EncryptAndStore(int value);
    int GetDecryptedValue() const;

private:
    // Unsigned, because the sums are meant to wrap.
    std::uint32_t firstKey_;
    std::uint32_t secondKey_;
    std::uint32_t seed_;
    std::uint32_t sum_;
};

}  // namespace zeko

/// Like PROPERTY, for an int that is held scrambled and starts at 0.
#define SCRAMBLED_PROPERTY(Name)        \
protected:                              \
    ::zeko::EncryptInteger Name##_;     \
                                        \
public:                                 \
    int get##Name() const {             \
        return Name##_;                 \
    }                                   \
    void set##Name(int value) {         \
        Name##_.EncryptAndStore(value); \
    }                                   \
    static_assert(true)

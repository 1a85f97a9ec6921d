#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// A running hash of everything that decides how something looks: while it stays the same, so does the picture.
class Fingerprint {
public:
    /// The values must have no padding bytes.
    template <typename... T>
    Fingerprint& Add(const T&... values) {
        static_assert((std::is_trivially_destructible_v<T> && ...));
        (AddBytes(&values, sizeof values), ...);  // NOLINT(*-sizeof-expression): a pointer counts by its address
        return *this;
    }

    template <typename Range>
    Fingerprint& AddAll(const Range& range) {
        AddBytes(range.data(), range.size() * sizeof(*range.data()));
        return *this;
    }

    std::uint64_t Value() const { return value_; }

private:
    void AddBytes(const void* data, std::size_t size) {
        constexpr std::uint64_t kOddMixer = 0x9e3779b97f4a7c15;
        for (std::size_t at = 0; at < size; at += sizeof value_) {
            std::uint64_t word = 0;
            std::memcpy(&word, static_cast<const char*>(data) + at, std::min(sizeof word, size - at));
            value_ = (value_ + word + 1) * kOddMixer;
            value_ ^= value_ >> 29;
        }
    }

    std::uint64_t value_ = 0;
};

}  // namespace engine

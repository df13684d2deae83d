#pragma once
// Seedable random numbers (xoshiro128**), the same sequence on every platform for a given seed.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 0x9e3779b9u) { setSeed(seed); }

    void setSeed(std::uint32_t seed) {
        // splitmix32 spreads a small seed over the whole state; the state is never all zero.
        std::uint32_t z = seed;
        for (auto& s : s_) {
            z += 0x9e3779b9u;
            std::uint32_t x = z;
            x = (x ^ (x >> 16)) * 0x85ebca6bu;
            x = (x ^ (x >> 13)) * 0xc2b2ae35u;
            s = x ^ (x >> 16);
        }
        if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
    }

    std::uint32_t next() {
        std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
        std::uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0]; s_[3] ^= s_[1]; s_[1] ^= s_[2]; s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 11);
        return result;
    }

    // Uniform in [min, max); min when max <= min.
    int range(int min, int max) {
        if (max <= min) return min;
        std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
        return int(std::int64_t(min) + std::int64_t((std::uint64_t(next()) * span) >> 32));
    }
    // Uniform in [min, max], both ends included; the order of the bounds does not matter.
    float range(float min, float max) { return min + (max - min) * value(); }
    // Uniform in [0, 1].
    float value() { return float(next() >> 8) / float((1u << 24) - 1); }

    // The instance gameplay code draws from; tests reseed it for repeatable runs.
    static Random& shared() {
        static Random instance;
        return instance;
    }

private:
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t s_[4];
};

}  // namespace engine

#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// A fixed-seed generator (splitmix64) whose sequence is the same on every machine and
// library, so the demo data set is the same everywhere.
class DemoRandom
{
public:
    explicit DemoRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return int(Next() % std::uint64_t(bound)); }          // 0 .. bound-1
    int Between(int low, int high) { return low + Below(high - low + 1); }      // inclusive
    bool Chance(int percent) { return Below(100) < percent; }
    template<class T>
    const T &Pick(const QList<T> &items) { return items[Below(int(items.size()))]; }

private:
    std::uint64_t m_state;
};

#include "appserver/auth/passwordhash.h"

#include <benchmark/benchmark.h>

#include <sodium.h>

namespace {

// The server's own hashing, with the parameters it stores passwords with.
void Hash(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(passwordhash::Hash(QStringLiteral("1234")));
    state.counters["MiB"] = double(passwordhash::MemLimit) / (1024 * 1024);
    state.counters["passes"] = double(passwordhash::OpsLimit);
}

void Verify(benchmark::State &state)
{
    const QString stored = passwordhash::Hash(QStringLiteral("1234"));
    for (auto _ : state)
        benchmark::DoNotOptimize(passwordhash::Verify(stored, QStringLiteral("1234")));
}

// The candidates the parameters were chosen from: memory in MiB, passes.
void Candidate(benchmark::State &state)
{
    const size_t memory = size_t(state.range(0)) * 1024 * 1024;
    const unsigned long long passes = static_cast<unsigned long long>(state.range(1));
    char hash[crypto_pwhash_STRBYTES];
    for (auto _ : state) {
        if (crypto_pwhash_str_alg(hash, "1234", 4, passes, memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
            state.SkipWithError("out of memory");
        benchmark::DoNotOptimize(hash);
    }
}

} // namespace

BENCHMARK(Hash)->Unit(benchmark::kMillisecond);
BENCHMARK(Verify)->Unit(benchmark::kMillisecond);
BENCHMARK(Candidate)
    ->ArgNames({"MiB", "passes"})
    ->Args({7, 5})
    ->Args({9, 4})
    ->Args({12, 3})
    ->Args({19, 1})
    ->Args({19, 2})
    ->Args({46, 1})
    ->Args({32, 2})
    ->Args({46, 2})
    ->Args({64, 1})
    ->Args({64, 2})
    ->Args({64, 3})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// The money text of a 60-digit amount (the balance of a long game), goal < 2 µs a call.
#include <benchmark/benchmark.h>

#include <string>

#include "game/economy/moneytext/MyNumericConversion.h"

namespace {

void BM_ConvertNumberToString60Digits(benchmark::State& state) {
    const mpz_class amount("123456789012345678901234567890123456789012345678901234567890", 10);
    for (auto _ : state) {
        std::string text = tarnwick::MyNumericConversion::ConvertNumberToString(amount);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ConvertNumberToString60Digits);

}  // namespace

BENCHMARK_MAIN();

// Check-code routines on pasted frames of 1 kB, 10 kB and 100 kB: each should grow
// linearly with the text. Run: build with -DQC_BUILD_BENCH=ON, then
//   <build>/bench/protocol_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "protocol/bcc.h"
#include "protocol/hex_text.h"
#include "protocol/radix.h"

namespace {

// A frame as an operator pastes it: byte pairs in mixed case, a blank after each.
std::string pasted_frame(std::size_t length) {
    static constexpr char digits[] = "0123456789ABCDEFabcdef";
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> digit(0, 21);
    std::string text;
    text.reserve(length);
    while (text.size() < length) {
        text += digits[digit(rng)];
        text += digits[digit(rng)];
        text += ' ';
    }
    text.resize(length);
    return text;
}

template <std::string (*Routine)(std::string&)>
void run_on_pasted_frame(benchmark::State& state) {
    const std::string frame = pasted_frame(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = frame;  // each routine rewrites its argument
        benchmark::DoNotOptimize(Routine(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}

void text_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK(run_on_pasted_frame<compute_crc16_text>)->Name("compute_crc16_text")->Apply(text_sizes);
BENCHMARK(run_on_pasted_frame<compute_lrc_text>)->Name("compute_lrc_text")->Apply(text_sizes);
BENCHMARK(run_on_pasted_frame<hex_text_to_bytes>)->Name("hex_text_to_bytes")->Apply(text_sizes);
BENCHMARK(run_on_pasted_frame<compute_bcc_add_hex>)->Name("compute_bcc_add_hex")->Apply(text_sizes);
BENCHMARK(run_on_pasted_frame<compute_bcc_xor_ascii>)
    ->Name("compute_bcc_xor_ascii")
    ->Apply(text_sizes);

BENCHMARK_MAIN();

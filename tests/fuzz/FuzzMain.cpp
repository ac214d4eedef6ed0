// A libFuzzer program for the target that the environment's GRIMVALE_FUZZ_TARGET names; scripts/fuzz builds and runs
// it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/Registration.h"
#include "tests/fuzz/Entries.h"
#include "tests/support/World.h"

namespace {

const Fuzzing::Target* target = nullptr;
Testing::World* world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* const name = std::getenv("GRIMVALE_FUZZ_TARGET");
    target = Fuzzing::Find(name ? name : "");
    if (!target) {
        std::fprintf(stderr, "GRIMVALE_FUZZ_TARGET names no target. They are:");
        for (const Fuzzing::Target& each : Fuzzing::Targets()) {
            std::fprintf(stderr, " %.*s", static_cast<int>(each.name.size()), each.name.data());
        }
        std::fprintf(stderr, "\n");
        std::exit(EXIT_FAILURE);
    }
    // Lives as long as the process, so that every input meets the same runtime.
    static const auto shared = std::make_unique<Testing::World>(&App::RegisterAboveEngine);
    world = shared.get();
    world->Launch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->take(std::string_view(reinterpret_cast<const char*>(data), size));
    // The world keeps every line that is logged, and millions of inputs would fill the memory with them.
    for (const auto kind :
         {Engine::LogKind::Info, Engine::LogKind::Warning, Engine::LogKind::Error, Engine::LogKind::Exception}) {
        world->TakeLines(kind);
    }
    return 0;
}

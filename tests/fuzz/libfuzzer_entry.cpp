// libFuzzer's entry for one target, named by ZW_FUZZ_TARGET when this file is compiled.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/targets/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Target* const target = fuzz::FindTarget(ZW_FUZZ_TARGET);
    return target->run(std::string_view(reinterpret_cast<const char*>(data), size));
}

// Any bytes as a level file: the reader and the validator (with a bounded solver search) must
// answer with a level or an error line, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "levels/level_reader.h"
#include "levels/level_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = levels::readLevelText(text, "fuzz.json");
    if (!read) {
        (void)read.error().message();
        return 0;
    }
    levels::ValidationOptions options;
    options.solver.nodeLimit = 20000;
    options.solver.tableEntries = 1u << 12;
    auto report = levels::validateLevel(read.value(), "fuzz.json", options);
    for (const auto& error : report.errors) (void)error.message();
    return 0;
}

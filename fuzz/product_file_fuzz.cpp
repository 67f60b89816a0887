// A product file's bytes into a product or an error, and any bytes as a
// text of the JSON the station sends: a product read has names the options
// would take, its degrees within 1 to 500 °C, and reads back from its own
// tree; an error names the file and shows no control byte; the JSON text of
// any bytes is JSON that the core's reader takes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/json_text.h"
#include "fuzz/fuzz_check.h"
#include "plant/json_writer.h"
#include "plant/line.h"
#include "plant/product.h"

namespace {

void CheckProduct(const core::plant::Product& product) {
    FUZZ_CHECK(core::plant::NameProblem(product.Name).empty());
    FUZZ_CHECK(core::plant::NameProblem(product.Recipe).empty());
    FUZZ_CHECK(product.Tolerance >= 1 && product.Tolerance <= 500);
    FUZZ_CHECK(!product.Align || (*product.Align >= 1 && *product.Align <= 500));
    FUZZ_CHECK(!product.Window.Checks.empty() && !product.Window.Name.empty());
    // Written out as JSON text and read back, it is the same product.
    const std::string text = core::plant::JsonText(core::plant::ProductJson(product));
    FUZZ_CHECK(core::plant::ProductFromText(text, "q.json", "") == product);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckProduct(core::plant::ProductFromText(bytes, "p.json", ""));
    } catch (const core::plant::ProductError& error) {
        fuzz::CheckNamedError(error.what(), "p.json");
    }
    // Any bytes as a JSON text: always JSON, and the same text when they are UTF-8.
    const core::analysis::JsonValue read = core::analysis::ParseJsonText(core::plant::JsonString(bytes));
    FUZZ_CHECK(read.As<std::string>() != nullptr);
    if (read.As<std::string>()->find("\xEF\xBF\xBD") == std::string::npos) {
        FUZZ_CHECK(*read.As<std::string>() == bytes);
    }
    return 0;
}

/*
 * Works out where the station stands and which facts of a run were given. ReadPlantOptions starts
 * from the line DefaultLine derives from the host's name and overwrites it option by option; a
 * refused value throws, so no half-read options are returned. NameProblem holds the rule for
 * names, which the product reader uses too.
 */
#include "plant/line.h"

#include <algorithm>

#include "plant/product.h"
#include "reference/analysis_options.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core::plant {

namespace {

// Compares ASCII ranges, so the locale plays no part and each byte of a non-ASCII letter is
// refused.
bool HandleCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

}  // namespace

// The length counts bytes, not characters: "é" takes two.
std::string NameProblem(const std::string& text) {
    if (text.empty()) {
        return "empty";
    }
    if (text.size() > kMostNameBytes) {
        return "longer than " + IntToStr(static_cast<std::int32_t>(kMostNameBytes)) + " bytes";
    }
    // The C0 controls, DEL, and the C1 controls as UTF-8 (C2 80 to C2 9F).
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // C2 alone is no control character, as it also leads printable ones: C2 85 is refused, C2
        // A0 passes. The check on i + 1 keeps the look ahead inside the text.
        if (c < 0x20 || c == 0x7F ||
            (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
             static_cast<unsigned char>(text[i + 1]) <= 0x9F)) {
            return "a control character";
        }
    }
    return {};
}

Line DefaultLine(const std::string& hostName) {
    // "korvalen." takes 9 bytes, so cutting the host by as many keeps the handle within
    // kMostNameBytes.
    const std::string host = hostName.empty() ? "localhost" : hostName.substr(0, kMostNameBytes - 9);
    std::string handle = "korvalen." + host;
    std::replace_if(handle.begin(), handle.end(), [](char c) { return !HandleCharacter(c); }, '-');
    std::string oven = host;
    // A host name with a control character cannot name the oven. The handle's part after its
    // 9-byte prefix is used instead, where such bytes are already '-'.
    if (!NameProblem(oven).empty()) {
        oven = handle.substr(9);
    }
    return {oven, 1, handle};
}

PlantOptions ReadPlantOptions(std::span<const std::pair<std::string, std::string>> given,
                              const std::string& hostName) {
    PlantOptions options;
    options.Where = DefaultLine(hostName);
    for (const char* option : {"oven", "lane", "cfx-handle", "product", "products", "lot", "barcode"}) {
        const std::optional<std::string> givenValue = analysis::OptionValue(given, option);
        // An option not given leaves the default, or an empty optional, in place.
        if (!givenValue) {
            continue;
        }
        const std::string name = "--" + std::string(option);
        const std::string& value = *givenValue;
        if (name == "--lane") {
            if (value != "1" && value != "2") {
                throw analysis::UsageError("--lane takes 1 (front) or 2 (back), not '" + Visible(value) + "'");
            }
            options.Where.Lane = value == "1" ? 1 : 2;
            continue;
        }
        if (name == "--cfx-handle") {
            if (value.size() > kMostNameBytes || !std::all_of(value.begin(), value.end(), HandleCharacter)) {
                throw analysis::UsageError("--cfx-handle takes up to 100 letters, digits, '.', '-' and '_', not '" +
                                           Visible(value) + "'");
            }
            options.Where.Handle = value;
            continue;
        }
        // A folder's path is taken as it is; the rule for names below would limit its length.
        if (name == "--products") {
            options.ProductsFolder = value;
            continue;
        }
        // Oven, product, lot and barcode share this check, so each is assigned below without
        // another.
        if (const std::string problem = NameProblem(value); !problem.empty()) {
            throw analysis::UsageError(name + ": " + problem);
        }
        if (name == "--oven") {
            options.Where.Oven = value;
        } else if (name == "--product") {
            options.Product = value;
        } else if (name == "--lot") {
            options.Lot = value;
        } else {
            // Only --barcode is left here; an option added to the list above needs a branch of its
            // own before this one.
            options.Barcode = value;
        }
    }
    return options;
}

}  // namespace core::plant

// Products: what the station makes, each a small JSON file in one folder,
// found by the name it gives itself (never by a file name made from a
// name). A product names its recipe, its process window, and how its runs
// are compared: a reference run, the alignment and the tolerance, with the
// same limits as the options of analysis_options.h.
//
//   {"name": "board-a", "recipe": "SAC305-fast", "window": "sac305",
//    "reference": "gold.txt", "align": 100, "tolerance": 10}
//
// "name", "recipe" and "window" are required. "window" is a built-in
// window's name or a window object as a window file holds it (a window
// without a "name" takes the product's). "reference" is a history file; a
// relative name is taken from the products folder. "align" is whole °C
// from 1 to 500 or "off" (default 100); "tolerance" whole °C from 1 to 500
// (default 10). Names and the recipe are 1 to 100 bytes of text without
// control characters. Unknown fields are refused, so a misspelt one is not
// lost; so is a key given twice at any level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/process_window.h"
#include "reference/live_analysis.h"
#include "state/errors.h"

namespace core::plant {

// A product file that cannot be used, or a product not found: the text
// names the file, the field and the reason ("board-a.json: tolerance:
// outside 1 to 500 °C").
class ProductError : public SystemError {
public:
    using SystemError::SystemError;
};

inline constexpr std::size_t kMostNameBytes = 100;

struct Product {
    std::string Name;
    std::string Recipe;
    analysis::ProcessWindow Window;
    std::optional<std::string> Reference;  // a history file, the products folder's name before a relative one
    std::optional<std::int32_t> Align{analysis::LiveSettings{}.AlignTemperature};  // none: "off"
    std::int32_t Tolerance{analysis::ToleranceSettings{}.Tolerance};
    bool operator==(const Product&) const = default;
};

// A product file's tree; `file` names it in the texts, `folder` is the
// products folder a relative reference is taken from. Throws ProductError.
Product ProductFromJson(const analysis::JsonValue& tree, const std::string& file, const std::string& folder);

// A product file's bytes. Throws ProductError.
Product ProductFromText(std::string_view text, const std::string& file, const std::string& folder);

// The same form, which ProductFromJson reads back (the reference as held).
analysis::JsonValue ProductJson(const Product& product);

// The products folder when none is given: $XDG_DATA_HOME/korvalen/products,
// else $HOME/.local/share/korvalen/products (the values of those variables,
// empty when unset; a relative XDG_DATA_HOME is ignored, as the XDG rules
// say). Empty when neither gives a folder.
std::string DefaultProductsFolder(const std::string& xdgDataHome, const std::string& home);

// The product of that name among the folder's *.json files. Throws
// ProductError: "no product 'board-a' in /p" (with the files that could
// not be read, each with its reason), "product 'board-a' is given by
// a.json and b.json in /p", or the folder's own error.
Product FindProduct(const std::string& folder, const std::string& name);

// Every product the folder's *.json files give, in the order of their file
// names, and the reason for each file that gives none.
struct ProductList {
    std::vector<Product> Products;
    std::vector<std::string> Files;  // each product's file name
    std::vector<std::string> Problems;
};
ProductList ReadProducts(const std::string& folder);

// The live analysis's settings of a product: alignment and tolerance.
analysis::LiveSettings ProductSettings(const Product& product);

}  // namespace core::plant

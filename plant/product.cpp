/*
 * Reads product files into Product values and writes them back as JSON. ProductFromText parses a
 * text and hands the tree to ProductFromJson, which checks the fields through a ProductReader and
 * throws at the first problem. ReadProducts does this for the JSON files of a folder and notes a
 * file's SystemError as a problem instead of stopping. FindProduct searches that list by name, and
 * ProductSettings carries a product's alignment and tolerance into the live analysis.
 */
#include "plant/product.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "analysis/json_text.h"
#include "analysis/load_profile.h"
#include "history/file_system.h"
#include "history/history_file.h"
#include "plant/line.h"
#include "reference/analysis_options.h"
#include "state/int_text.h"

namespace core::plant {

namespace {

using analysis::JsonObject;
using analysis::JsonValue;

// Checks single values and words the errors as "file: field: reason". It keeps a reference to the
// file's name, so the string must outlive the reader.
class ProductReader {
public:
    explicit ProductReader(const std::string& file) : file_(file) {}

    // Never returns, so callers may use a pointer right after the check that calls this. The field
    // can be an unknown key out of the file, hence Visible.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw ProductError(file_ + ": " + Visible(field) + ": " + reason);
    }

    // A missing text and an empty one are refused alike, before NameProblem looks at length and
    // control characters.
    std::string Name(const JsonValue& value, const std::string& field) const {
        const std::string* text = value.As<std::string>();
        if (text == nullptr || text->empty()) {
            Fail(field, "not a text");
        }
        if (const std::string reason = NameProblem(*text); !reason.empty()) {
            Fail(field, reason);
        }
        return *text;
    }

    // Whole degrees from 1 to 500, as the command line's options take them.
    std::int32_t Degrees(const JsonValue& value, const std::string& field) const {
        const double* number = value.As<double>();
        // JSON numbers arrive as doubles: 217.0 counts as whole, 217.5 does not.
        if (number == nullptr || !std::isfinite(*number) || std::floor(*number) != *number) {
            Fail(field, "not a whole number of °C");
        }
        // Checked before the cast below, as converting a double that does not fit an int32 is
        // undefined.
        if (*number < analysis::kLowestOptionDegrees || *number > analysis::kHighestOptionDegrees) {
            Fail(field, "outside " + IntToStr(analysis::kLowestOptionDegrees) + " to " +
                            IntToStr(analysis::kHighestOptionDegrees) + " °C");
        }
        return static_cast<std::int32_t>(*number);
    }

private:
    const std::string& file_;
};

// The file's folder and a relative name joined by the system's separator.
std::string InFolder(const std::string& folder, const std::string& name) {
    const std::filesystem::path path = NativePath(name);
    // An absolute name needs no folder, and without a folder there is nothing to join; both come
    // back unchanged.
    if (path.is_absolute() || folder.empty()) {
        return name;
    }
    return Utf8Name(NativePath(folder) / path);
}

std::string FileName(const std::string& path) { return Utf8Name(NativePath(path).filename()); }

}  // namespace

// The file's name serves the error texts only; the folder is where a relative reference is looked
// for.
Product ProductFromJson(const JsonValue& tree, const std::string& file, const std::string& folder) {
    const ProductReader reader(file);
    const JsonObject* object = tree.As<JsonObject>();
    if (object == nullptr) {
        throw ProductError(file + ": not a JSON object");
    }
    // Runs before any field is read, so a misspelt optional field such as "tolerence" is an error
    // and does not quietly leave the default. A new field must be added here as well as below.
    for (const auto& [key, value] : *object) {
        if (key != "name" && key != "recipe" && key != "window" && key != "reference" && key != "align" &&
            key != "tolerance") {
            reader.Fail(key, "unknown field");
        }
    }
    // Returns a reference into the tree, not a copy; it is good for as long as the tree is.
    const auto required = [&](const char* field) -> const JsonValue& {
        const JsonValue* value = tree.Member(field);
        if (value == nullptr) {
            reader.Fail(field, "missing");
        }
        return *value;
    };
    Product product;
    product.Name = reader.Name(required("name"), "name");
    product.Recipe = reader.Name(required("recipe"), "recipe");
    const JsonValue& window = required("window");
    // A text names a built-in window, an object describes one of its own, and any other value is
    // refused.
    if (const std::string* name = window.As<std::string>()) {
        const std::optional<analysis::ProcessWindow> builtIn = analysis::BuiltInWindow(*name);
        if (!builtIn) {
            reader.Fail("window", "no built-in window '" + Visible(*name) + "' (a window object is taken too)");
        }
        product.Window = *builtIn;
    } else if (window.As<JsonObject>() != nullptr) {
        try {
            // Passing "file: window" as the name makes errors inside the object point to it. They
            // leave as ProductError, like the other problems found here.
            product.Window = analysis::WindowFromJson(window, file + ": window");
        } catch (const analysis::WindowFileError& error) {
            throw ProductError(error.what());
        }
        // A window object without a name takes the product's, which is why the name has to be read
        // first.
        if (window.Member("name") == nullptr) {
            product.Window.Name = product.Name;
        }
    } else {
        reader.Fail("window", "neither a built-in window's name nor a window object");
    }
    if (const JsonValue* reference = tree.Member("reference")) {
        const std::string* name = reference->As<std::string>();
        if (name == nullptr || name->empty()) {
            reader.Fail("reference", "not a file name");
        }
        product.Reference = InFolder(folder, *name);
    }
    if (const JsonValue* align = tree.Member("align")) {
        // Three cases: "off" clears the alignment, any other text is refused, and the rest must be
        // whole degrees. So 217 is taken but "217" is not. Without the field the Product's default
        // stays.
        if (const std::string* off = align->As<std::string>(); off != nullptr && *off == "off") {
            product.Align.reset();
        } else if (off != nullptr) {
            reader.Fail("align", "a temperature or \"off\", not '" + Visible(*off) + "'");
        } else {
            product.Align = reader.Degrees(*align, "align");
        }
    }
    if (const JsonValue* tolerance = tree.Member("tolerance")) {
        product.Tolerance = reader.Degrees(*tolerance, "tolerance");
    }
    return product;
}

Product ProductFromText(std::string_view text, const std::string& file, const std::string& folder) {
    JsonValue tree;
    try {
        tree = analysis::ParseJsonText(text);
    } catch (const analysis::JsonSecondValue& error) {
        // A second value is told apart from broken JSON, with the byte where it starts.
        throw ProductError(file + ": one product per file: another JSON value at byte " + std::to_string(error.At));
    } catch (const analysis::JsonTextError& error) {
        throw ProductError(file + ": " + error.what());
    }
    return ProductFromJson(tree, file, folder);
}

JsonValue ProductJson(const Product& product) {
    JsonObject object{{"name", product.Name}, {"recipe", product.Recipe}};
    // The whole window is compared, not just its name: one that bears a built-in name but has
    // other limits is written out in full. An unknown name gives an empty optional, which equals
    // no window.
    if (analysis::BuiltInWindow(product.Window.Name) == product.Window) {
        object.emplace_back("window", product.Window.Name);
    } else {
        object.emplace_back("window", analysis::WindowJson(product.Window));
    }
    if (product.Reference) {
        object.emplace_back("reference", *product.Reference);
    }
    // Written even when there is no alignment, since a missing field would be read back as the
    // default and not as off.
    object.emplace_back("align", product.Align ? JsonValue(*product.Align) : JsonValue("off"));
    object.emplace_back("tolerance", product.Tolerance);
    return object;
}

std::string DefaultProductsFolder(const std::string& xdgDataHome, const std::string& home) {
    // The XDG convention: an absolute $XDG_DATA_HOME, else ~/.local/share.
    const auto under = [](std::string folder, const char* below) {
        // Trailing slashes are dropped before joining: "/data//" gives "/data/korvalen/products".
        while (folder.size() > 1 && folder.back() == '/') {
            folder.pop_back();
        }
        return folder + below;
    };
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return under(xdgDataHome, "/korvalen/products");
    }
    if (!home.empty()) {
        return under(home, "/.local/share/korvalen/products");
    }
    // Neither variable is usable, so there is no default folder; the caller has to expect an empty
    // text.
    return {};
}

ProductList ReadProducts(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> files;
    std::filesystem::directory_iterator entries(NativePath(folder), ec);
    // A folder that cannot be opened ends the call, unlike a single bad file, which only adds to
    // Problems.
    if (ec) {
        throw ProductError(Visible(folder) + ": " + FileErrorText(ErrnoOf(ec), folder));
    }
    for (const auto& entry : entries) {
        const std::string name = Utf8Name(entry.path().filename());
        // Only a file named *.json, none hidden (a temporary file beside one, a dot file).
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && name.front() != '.' &&
            entry.is_regular_file(ec)) {
            files.push_back(Utf8Name(entry.path()));
        }
    }
    // The directory's own order is not fixed; sorting gives products and problems the same order
    // on each run.
    std::sort(files.begin(), files.end());
    ProductList list;
    for (const std::string& file : files) {
        try {
            // The text is read and parsed before push_back runs, so a file that fails adds to
            // neither list and Products[i] still belongs to Files[i].
            list.Products.push_back(
                ProductFromText(analysis::ReadSmallFileText(file, "too large for a product file"), file, folder));
            list.Files.push_back(FileName(file));
        } catch (const SystemError& error) {
            list.Problems.push_back(Visible(error.what()));
        }
    }
    return list;
}

// A name must match exactly one product. Two files with the same name are refused, as picking one
// would depend on how the files are called.
Product FindProduct(const std::string& folder, const std::string& name) {
    const ProductList list = ReadProducts(folder);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < list.Products.size(); ++i) {
        if (list.Products[i].Name == name) {
            found.push_back(i);
        }
    }
    if (found.size() > 1) {
        std::string files;
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Joins the names as a sentence does: "a.json and b.json" for two, "a.json, b.json and
            // c.json" for three.
            files += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + Visible(list.Files[found[i]]);
        }
        throw ProductError("product '" + Visible(name) + "' is given by " + files + " in " + Visible(folder));
    }
    if (found.empty()) {
        std::string text = "no product '" + Visible(name) + "' in " + Visible(folder);
        // The product asked for may be in a file that could not be read, so those problems are
        // told with the miss.
        for (const std::string& problem : list.Problems) {
            text += "; " + problem;
        }
        throw ProductError(text);
    }
    return list.Products[found.front()];
}

// Sets these two values only; the other settings keep their defaults. A product without alignment
// passes its empty optional on.
analysis::LiveSettings ProductSettings(const Product& product) {
    analysis::LiveSettings settings;
    settings.AlignTemperature = product.Align;
    settings.Tolerance.Tolerance = product.Tolerance;
    return settings;
}

}  // namespace core::plant

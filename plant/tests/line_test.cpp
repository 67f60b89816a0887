// The line's and the run's options: defaults from the host's name, and a
// table of command lines refused with their reasons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plant/line.h"
#include "reference/analysis_options.h"

namespace {

using core::plant::Line;
using core::plant::PlantOptions;
using core::plant::ReadPlantOptions;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(Line, DefaultsFromTheHostsName) {
    // The host's name serves twice, as the oven's name and, after "korvalen.", as the handle; the
    // lane is 1.
    EXPECT_EQ(core::plant::DefaultLine("reflow-pc3"), (Line{"reflow-pc3", 1, "korvalen.reflow-pc3"}));
    EXPECT_EQ(core::plant::DefaultLine(""), (Line{"localhost", 1, "korvalen.localhost"}));
    // A handle holds letters, digits, '.', '-' and '_' only.
    EXPECT_EQ(core::plant::DefaultLine("Ofen 3/ü"), (Line{"Ofen 3/ü", 1, "korvalen.Ofen-3---"}));
    // The oven's name cannot hold a control character: it takes the handle's form.
    EXPECT_EQ(core::plant::DefaultLine("pc\x01"), (Line{"pc-", 1, "korvalen.pc-"}));
}

TEST(Line, OptionsRead) {
    // "check" is no option of the plant's; it is passed over without an error, so one list of
    // options can serve several readers.
    const PlantOptions options = ReadPlantOptions(Pairs{{"check", "sac305"},
                                                        {"oven", "Ofen 3"},
                                                        {"lane", "2"},
                                                        {"cfx-handle", "plant.line3.profiler"},
                                                        {"product", "board-a"},
                                                        {"products", "/srv/products"},
                                                        {"lot", "L-0042"},
                                                        {"barcode", "PCB 000123"}},
                                                  "host");
    EXPECT_EQ(options.Where, (Line{"Ofen 3", 2, "plant.line3.profiler"}));
    EXPECT_EQ(options.Product, "board-a");
    EXPECT_EQ(options.ProductsFolder, "/srv/products");
    EXPECT_EQ(options.Lot, "L-0042");
    EXPECT_EQ(options.Barcode, "PCB 000123");
    // With no options the line comes from the host's name and the other four texts stay empty.
    EXPECT_EQ(ReadPlantOptions(Pairs{}, "host"), (PlantOptions{Line{"host", 1, "korvalen.host"}, {}, {}, {}, {}}));
}

TEST(Line, OptionsRefused) {
    // "01" is refused although its number is 1, so the lane's text itself must match. The escape
    // byte comes back as the four characters \x1b, not raw. The texts of 101 bytes are one over
    // the limit.
    const struct {
        Pairs Given;
        std::string Reason;
    } cases[] = {
        {{{"lane", "3"}}, "--lane takes 1 (front) or 2 (back), not '3'"},
        {{{"lane", "front"}}, "--lane takes 1 (front) or 2 (back), not 'front'"},
        {{{"lane", "01"}}, "--lane takes 1 (front) or 2 (back), not '01'"},
        {{{"lane", "1\x1b"}}, "--lane takes 1 (front) or 2 (back), not '1\\x1b'"},
        {{{"oven", "a"}, {"oven", "b"}}, "--oven given more than once"},
        {{{"lot", ""}}, "--lot needs a value"},
        {{{"barcode", "12\n34"}}, "--barcode: a control character"},
        {{{"product", std::string(101, 'p')}}, "--product: longer than 100 bytes"},
        {{{"cfx-handle", "a b"}}, "--cfx-handle takes up to 100 letters, digits, '.', '-' and '_', not 'a b'"},
        {{{"cfx-handle", std::string(101, 'h')}},
         "--cfx-handle takes up to 100 letters, digits, '.', '-' and '_', not '" + std::string(101, 'h') + "'"},
    };
    for (const auto& c : cases) {
        try {
            ReadPlantOptions(c.Given, "host");
            // Reached only when nothing was thrown. It records the failure and lets the loop go
            // on, so one run shows each case that was accepted.
            ADD_FAILURE() << c.Reason << ": accepted";
        } catch (const core::analysis::UsageError& error) {
            // The whole text is compared, so rewording a message means changing its row in the
            // table.
            EXPECT_EQ(std::string(error.what()), c.Reason);
        }
    }
}

}  // namespace

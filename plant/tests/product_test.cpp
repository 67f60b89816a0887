// Product files: a table of files refused with their reasons, what a good
// one gives, and finding a product by its name in a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plant/product.h"
#include "testsupport/temp_folder.h"

namespace {

using core::plant::Product;
using core::plant::ProductError;
using core::plant::ProductFromText;

// Gives the ProductError text, or a marker that matches no expected reason, so a text accepted by
// mistake shows up in the table test as an ordinary mismatch. Any other exception type passes
// through and fails the calling test.
std::string Refusal(const std::string& text) {
    try {
        // The second argument only labels the text: it comes back as the "p.json: " in front of
        // each expected reason, and no file of that name is written here.
        ProductFromText(text, "p.json", "/products");
    } catch (const ProductError& error) {
        return error.what();
    }
    return "(accepted)";
}

// The whole message is compared, so rewording a reason in the parser means changing its row here.
TEST(ProductFile, RefusedWithTheReason) {
    // Byte positions count from 0: in the second row the first object fills bytes 0 to 42, a space
    // is byte 43, and the extra object starts at 44. The raw literals hand backslashes to the
    // parser untouched, so a\tb is valid JSON whose decoded name holds a tab, and it is the name
    // check that refuses it. The limits are probed just outside: 101 bytes for a name, 0 and 501
    // for align.
    const struct {
        std::string Text;
        std::string Reason;
    } cases[] = {
        {R"([])", "p.json: not a JSON object"},
        {R"({"name":"a","recipe":"r","window":"sac305"} {})",
         "p.json: one product per file: another JSON value at byte 44"},
        {R"({"name":"a","recipe":"r","window":"sac305",})", "p.json: not JSON: a key expected at byte 43"},
        {R"({"name":"a","name":"b","recipe":"r","window":"sac305"})", "p.json: name: given twice"},
        {R"({"name":"a","recipe":"r","window":"sac305","colour":"red"})", "p.json: colour: unknown field"},
        {R"({"recipe":"r","window":"sac305"})", "p.json: name: missing"},
        {R"({"name":"a","window":"sac305"})", "p.json: recipe: missing"},
        {R"({"name":"a","recipe":"r"})", "p.json: window: missing"},
        {R"({"name":"","recipe":"r","window":"sac305"})", "p.json: name: not a text"},
        {R"({"name":7,"recipe":"r","window":"sac305"})", "p.json: name: not a text"},
        {R"({"name":"a\tb","recipe":"r","window":"sac305"})", "p.json: name: a control character"},
        {R"({"name":"a\u0085b","recipe":"r","window":"sac305"})", "p.json: name: a control character"},
        {R"({"name":")" + std::string(101, 'n') + R"(","recipe":"r","window":"sac305"})",
         "p.json: name: longer than 100 bytes"},
        {R"({"name":"a","recipe":"r","window":"sac999"})",
         "p.json: window: no built-in window 'sac999' (a window object is taken too)"},
        {R"({"name":"a","recipe":"r","window":12})",
         "p.json: window: neither a built-in window's name nor a window object"},
        {R"({"name":"a","recipe":"r","window":{"liquidus":217,"soak":[150,200]}})", "p.json: window: limits: missing"},
        {R"({"name":"a","recipe":"r","window":{"liquidus":217,"soak":[150,200],"limits":{"peak":[250,240]}}})",
         "p.json: window: limits.peak: low above high"},
        {R"({"name":"a","recipe":"r","window":{"liquidus":217,"soak":[150,200],"limits":{"peek":[240,250]}}})",
         "p.json: window: limits.peek: unknown statistic"},
        {R"({"name":"a","recipe":"r","window":"sac305","reference":""})", "p.json: reference: not a file name"},
        {R"({"name":"a","recipe":"r","window":"sac305","reference":["gold.txt"]})",
         "p.json: reference: not a file name"},
        {R"({"name":"a","recipe":"r","window":"sac305","align":0})", "p.json: align: outside 1 to 500 °C"},
        {R"({"name":"a","recipe":"r","window":"sac305","align":501})", "p.json: align: outside 1 to 500 °C"},
        {R"({"name":"a","recipe":"r","window":"sac305","align":100.5})", "p.json: align: not a whole number of °C"},
        {R"({"name":"a","recipe":"r","window":"sac305","align":"on"})",
         "p.json: align: a temperature or \"off\", not 'on'"},
        {R"({"name":"a","recipe":"r","window":"sac305","tolerance":"off"})",
         "p.json: tolerance: not a whole number of °C"},
        {R"({"name":"a","recipe":"r","window":"sac305","tolerance":1e999})",
         "p.json: tolerance: not a whole number of °C"},
        {R"({"name":"a","recipe":"r","window":"sac305","tolerance":-3})", "p.json: tolerance: outside 1 to 500 °C"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed text tells which row
    // failed.
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal(c.Text), c.Reason) << c.Text;
    }
}

// Three products cover the least a file may give, nearly every field set, and a window and
// reference that bring their own name and folder.
TEST(ProductFile, GoodOnesAndTheirDefaults) {
    const Product plain = ProductFromText(R"({"name":"board-a","recipe":"SAC fast","window":"sn63pb37"})",
                                          "p.json", "/products");
    EXPECT_EQ(plain.Name, "board-a");
    EXPECT_EQ(plain.Recipe, "SAC fast");
    EXPECT_EQ(plain.Window.Name, "sn63pb37");
    // The file gave just the window's name, so 183 comes from the built-in window it selects.
    EXPECT_EQ(plain.Window.Settings.Liquidus, 183);
    // With the optional fields left out, the reference stays empty while align and tolerance take
    // the defaults 100 and 10.
    EXPECT_EQ(plain.Reference, std::nullopt);
    EXPECT_EQ(plain.Align, 100);
    EXPECT_EQ(plain.Tolerance, 10);

    // The raw literal spans two lines, so a line break between members is accepted as well.
    const Product full = ProductFromText(
        R"({"name":"板 A","recipe":"r","window":{"liquidus":217,"soak":[150,200],"limits":{"peak":[235,245]}},
            "reference":"gold.txt","align":"off","tolerance":5})",
        "p.json", "/products");
    EXPECT_EQ(full.Name, "板 A");
    EXPECT_EQ(full.Window.Name, "板 A");  // an unnamed window takes the product's name
    // ASSERT stops the test here when the count is wrong; going on would index an empty vector.
    ASSERT_EQ(full.Window.Checks.size(), 1u);
    EXPECT_EQ(full.Window.Checks[0].Limits, (core::analysis::Range{235, 245}));
    ASSERT_TRUE(full.Reference);
    // A bare file name is joined to the folder given as third argument. Comparing as paths goes
    // element by element, so the separator used in the join doesn't matter.
    EXPECT_EQ(std::filesystem::path(*full.Reference), std::filesystem::path("/products/gold.txt"));
    // "off" is held as an empty optional, distinct from a missing align, which gave 100 above.
    EXPECT_EQ(full.Align, std::nullopt);
    EXPECT_EQ(full.Tolerance, 5);

    // The window stands last here and first among the optional fields before, so the order of keys
    // is free.
    const Product named = ProductFromText(
        R"({"name":"b","recipe":"r","reference":"/runs/gold.txt","align":183,
            "window":{"name":"line 3","liquidus":217,"soak":[150,200],"limits":{"peak":[235,245]}}})",
        "p.json", "/products");
    EXPECT_EQ(named.Window.Name, "line 3");
    // An absolute reference is kept as given and the folder "/products" is not put in front.
    EXPECT_EQ(named.Reference, "/runs/gold.txt");
    EXPECT_EQ(named.Align, 183);
    // Written and read back as it was.
    EXPECT_EQ(core::plant::ProductFromJson(core::plant::ProductJson(named), "q.json", "/elsewhere"), named);
    // Reading back with another folder changes nothing, because this product has no reference and
    // the one before has an absolute one.
    EXPECT_EQ(core::plant::ProductFromJson(core::plant::ProductJson(plain), "q.json", "/elsewhere"), plain);
}

// The first argument is used only when it is an absolute path; empty or relative, it gives way to
// a folder under the home directory. With neither usable the result is empty.
TEST(ProductFolder, Default) {
    using core::plant::DefaultProductsFolder;
    EXPECT_EQ(DefaultProductsFolder("/data", "/home/op"), "/data/korvalen/products");
    EXPECT_EQ(DefaultProductsFolder("", "/home/op"), "/home/op/.local/share/korvalen/products");
    EXPECT_EQ(DefaultProductsFolder("relative/data", "/home/op"), "/home/op/.local/share/korvalen/products");
    EXPECT_EQ(DefaultProductsFolder("", ""), "");
}

// Gives each test a folder of its own on disk. GoogleTest builds a new fixture object per test and
// runs TearDown after a failed assertion too, so files don't leak from one test to the next.
class ProductsInAFolder : public ::testing::Test {
protected:
    void SetUp() override { folder_ = testsupport::MakeTempFolder("korvalen-products"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the product code reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
    std::string Folder() const { return folder_.string(); }

    std::filesystem::path folder_;
};

// Three files can be found and three can't, each of the latter for a different cause.
TEST_F(ProductsInAFolder, FoundByTheNameInsideNotTheFileName) {
    Write("first.json", R"({"name":"board-b","recipe":"r1","window":"sac305"})");
    // The file name says board-a but the content says board-c: a search by file name would return
    // r2 where r3 is expected.
    Write("board-a.json", R"({"name":"board-c","recipe":"r2","window":"sac305"})");
    Write("second.json", R"({"name":"board-a","recipe":"r3","window":"sac305","reference":"gold.txt"})");
    // This text and the hidden file's are valid products, so only their file names can keep them
    // out.
    Write("notes.txt", R"({"name":"board-d","recipe":"r4","window":"sac305"})");
    Write(".hidden.json", R"({"name":"board-e","recipe":"r5","window":"sac305"})");
    // The text is 17 bytes long, hence the "at byte 17" in the message expected below: the
    // position just past its end.
    Write("broken.json", R"({"name":"board-f")");
    const Product found = core::plant::FindProduct(Folder(), "board-a");
    EXPECT_EQ(found.Recipe, "r3");
    // The relative reference is resolved against the folder the product was found in.
    EXPECT_EQ(found.Reference, (folder_ / "gold.txt").string());
    EXPECT_EQ(core::plant::FindProduct(Folder(), "board-c").Recipe, "r2");
    for (const char* other : {"board-d", "board-e", "board-f"}) {
        try {
            core::plant::FindProduct(Folder(), other);
            // ADD_FAILURE records the error without leaving the loop, so the remaining names are
            // still tried.
            ADD_FAILURE() << other << " found";
        } catch (const ProductError& error) {
            // The message names the broken file, which might have held the product, but not
            // notes.txt or .hidden.json, which were passed over silently.
            EXPECT_EQ(std::string(error.what()),
                      "no product '" + std::string(other) + "' in " + Folder() + "; " +
                          (folder_ / "broken.json").string() + ": not JSON: text ends where '}' was due at byte 17")
                << other;
        }
    }
    const core::plant::ProductList list = core::plant::ReadProducts(Folder());
    ASSERT_EQ(list.Products.size(), 3u);
    // The files were written in another order, so the list is sorted by file name; the broken one
    // is left out of it.
    EXPECT_EQ(list.Files, (std::vector<std::string>{"board-a.json", "first.json", "second.json"}));
}

TEST_F(ProductsInAFolder, TheSameNameTwiceIsRefused) {
    Write("a.json", R"({"name":"board","recipe":"r1","window":"sac305"})");
    Write("b.json", R"({"name":"board","recipe":"r2","window":"sac305"})");
    // The inner try checks the message and rethrows, so that EXPECT_THROW still sees the exception
    // and fails if none came.
    EXPECT_THROW(
        {
            try {
                core::plant::FindProduct(Folder(), "board");
            } catch (const ProductError& error) {
                EXPECT_EQ(std::string(error.what()), "product 'board' is given by a.json and b.json in " + Folder());
                throw;
            }
        },
        ProductError);
}

TEST_F(ProductsInAFolder, AMissingFolderOrAHugeFile) {
    try {
        core::plant::FindProduct(Folder() + "/none", "x");
        ADD_FAILURE();
    } catch (const ProductError& error) {
        // Only the start is compared, since what follows describes the system's error. The 7 is
        // the length of "/none: ".
        EXPECT_EQ(std::string(error.what()).substr(0, Folder().size() + 7), Folder() + "/none: ");
    }
    // Blanks alone are no JSON value either, so the expected reason shows that size is judged
    // before the content is parsed.
    Write("big.json", std::string(70000, ' '));
    try {
        core::plant::FindProduct(Folder(), "x");
        ADD_FAILURE();
    } catch (const ProductError& error) {
        // As with broken JSON, an oversized file doesn't end the search; its reason is appended to
        // the "no product" message.
        EXPECT_EQ(std::string(error.what()),
                  "no product 'x' in " + Folder() + "; " + (folder_ / "big.json").string() +
                      ": too large for a product file");
    }
}

}  // namespace

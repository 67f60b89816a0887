// The tool's output files (CSV, PDF, PNG) go through the history files'
// whole-file replacement: the bytes as given, an old file replaced only once
// the new one is whole, no temporary left behind, Save's error texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "history/history_file.h"
#include "state/errors.h"
#include "testsupport/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class OutputFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::MakeTempFolder("korvalen-output");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }
    std::string ErrorOf(const std::string& path) {
        try {
            core::ReplaceFile(path, "x\n");
        } catch (const core::SystemError& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path folder_;
};

TEST_F(OutputFile, WritesTheBytesAsGiven) {
    const std::string text("a,b\nc\r\n\0end", 11);
    core::ReplaceFile(Path("out.csv"), text);
    EXPECT_EQ(Read(Path("out.csv")), text);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(OutputFile, ReplacesAnExistingFileAndLeavesNoTemporary) {
    std::ofstream(Path("out.csv")) << "old contents that are longer\n";
    core::ReplaceFile(Path("out.csv"), "new\n");
    EXPECT_EQ(Read(Path("out.csv")), "new\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(OutputFile, AMissingFolderIsAnInvalidFilename) {
    EXPECT_EQ(ErrorOf(Path("nowhere/out.csv")), "Invalid filename");
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(OutputFile, AFolderInTheWayIsRefusedAndKept) {
    fs::create_directory(Path("out.csv"));
    EXPECT_EQ(ErrorOf(Path("out.csv")), "File access denied");
    EXPECT_TRUE(fs::is_directory(Path("out.csv")));
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace

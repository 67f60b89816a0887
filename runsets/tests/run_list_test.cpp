// The run browser's list in the core: which files under a folder are runs,
// and the figures kept of each giving a window's verdict without the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runsets/run_list.h"
#include "state/errors.h"
#include "testsupport/temp_folder.h"

namespace {

namespace ca = core::analysis;

class Folder {
public:
    Folder() : path_(testsupport::MakeTempFolder("korvalen-list").string()) {}
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string Path(const std::string& name = "") const { return name.empty() ? path_ : path_ + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

const std::string kRun = "2026-12-16\r\n09:41:07\r\n3\r\n230\r\n150\r\n90\r\n217\r\n60\r\n245\r\n30\r\n"
                         "25\r\n20\r\n230\r\n225\r\n100\r\n95\r\n";

TEST(ReplacementLeftover, IsUpToSixLettersOrDigitsAfterTheMark) {
    struct Case {
        const char* name;
        bool leftover;
    };
    for (const Case& c : {Case{"2026-12-16_09-41-07.txt.~aBcDeF", true}, Case{"run.txt.~a1b2C3", true},
                          Case{"run.txt.~abcde", true}, Case{"run.txt.~", false}, Case{"run.txt.~abcdefg", false}, Case{"run.txt", false},
                          Case{".~abcdef", false}, Case{"run.txt.~ab-def", false}, Case{"run.txt~abcdef", false}}) {
        EXPECT_EQ(ca::IsReplacementLeftover(c.name), c.leftover) << c.name;
    }
}

TEST(ListRunFiles, WalksSubFoldersAndLeavesOutDotFilesAndLeftovers) {
    Folder folder;
    for (const char* name : {"b.txt", "a.txt", "sub/c.txt", "sub/deeper/d.txt", ".hidden.txt", ".dot/e.txt",
                             "a.txt.~aBcDeF", "out.csv"}) {
        folder.Write(name, kRun);
    }
    const std::vector<std::string> given{folder.Path(), folder.Path("sub/c.txt"), folder.Path("missing.txt")};
    const ca::FolderListing listing = ca::ListRunFiles(given);
    std::vector<std::string> files;
    for (const ca::ListedFile& file : listing.Files) {
        files.push_back(file.Path.substr(folder.Path().size()));
        EXPECT_EQ(file.Size, file.Path.ends_with(".txt") ? kRun.size() : 0U + kRun.size());
    }
    // out.csv is listed: whether it reads as a run is the loader's question.
    EXPECT_EQ(files, (std::vector<std::string>{"/a.txt", "/b.txt", "/out.csv", "/sub/c.txt", "/sub/deeper/d.txt"}));
    EXPECT_EQ(listing.Folders,
              (std::vector<std::string>{folder.Path(), folder.Path("sub"), folder.Path("sub/deeper")}));
    ASSERT_EQ(listing.Failed.size(), 1U);
    EXPECT_EQ(listing.Failed[0].first, folder.Path("missing.txt"));
}

TEST(ReadRunEntry, TellsRunsUnreadableRunsAndOtherFilesApart) {
    Folder folder;
    folder.Write("run.txt", kRun);
    folder.Write("short.txt", kRun.substr(0, kRun.size() - 10));
    folder.Write("out.csv", "second,channel1,channel2\n1,25,20\n");
    const std::vector<ca::Limits> settings{ca::Limits{}};
    // The loader's failure alone does not tell a failing run from a CSV.
    const auto load = [](const std::string& path) -> ca::Profile {
        if (path.ends_with("short.txt")) {
            throw core::SystemError("Unexpected end of file");
        }
        if (!path.ends_with("run.txt")) {
            throw core::SystemError("'second,channel1,channel2' is not a valid date");
        }
        ca::Profile profile;
        profile.StartDateText = "2026-12-16";
        profile.Channel1 = {25, 230, 100};
        profile.Channel2 = {20, 225, 95};
        return profile;
    };
    const ca::RunEntry run = ca::ReadRunEntry({folder.Path("run.txt"), 0, 0}, load, settings);
    EXPECT_EQ(run.Of, ca::RunEntry::Kind::Run);
    EXPECT_EQ(run.Seconds, 3);
    EXPECT_TRUE(run.HasChannel2);
    ASSERT_EQ(run.Reports.size(), 1U);
    EXPECT_EQ(run.Reports[0].Channel1.PeakReading->Temperature, 230);
    const ca::RunEntry shortRun = ca::ReadRunEntry({folder.Path("short.txt"), 0, 0}, load, settings);
    EXPECT_EQ(shortRun.Of, ca::RunEntry::Kind::Unreadable);
    EXPECT_EQ(shortRun.Reason, "Unexpected end of file");
    EXPECT_EQ(ca::ReadRunEntry({folder.Path("out.csv"), 0, 0}, load, settings).Of, ca::RunEntry::Kind::NotARun);
    EXPECT_EQ(ca::ReadRunEntry({folder.Path("gone.txt"), 0, 0}, load, settings).Of, ca::RunEntry::Kind::NotARun);
}

TEST(SummaryOf, ChecksAgainstAWindowFromTheKeptFiguresOfItsSettings) {
    ca::Profile profile;
    profile.Channel1 = {25, 240, 100};
    profile.Channel2 = {20, 235, 95};
    const std::vector<ca::ProcessWindow> windows = ca::BuiltInWindows();
    const std::vector<ca::Limits> settings = ca::SettingsOf(ca::Limits{}, windows);
    // sac305's settings are the plain ones: two distinct sets.
    EXPECT_EQ(settings.size(), 2U);
    const ca::RunEntry entry = ca::EntryFromProfile({"run.txt", 0, 0}, profile, settings);
    for (const ca::ProcessWindow& window : windows) {
        const std::optional<ca::RunSummary> summary = ca::SummaryOf(entry, &window, ca::Limits{});
        ASSERT_TRUE(summary) << window.Name;
        EXPECT_EQ(summary->Window->Name, window.Name);
        const ca::StatisticLine* peak = summary->Find(ca::Statistic::Peak, 1);
        ASSERT_NE(peak, nullptr);
        EXPECT_EQ(*peak->Value, 240);
        EXPECT_EQ(peak->In, window.Name == "sac305");
    }
    ca::ProcessWindow other = windows[0];
    other.Settings.Liquidus = 200;
    EXPECT_EQ(ca::SummaryOf(entry, &other, ca::Limits{}), std::nullopt);
    EXPECT_FALSE(ca::SummaryOf(entry, nullptr, ca::Limits{})->Window);
}

TEST(OutputReplacesARun, RefusesAnInputAndAnyHistoryFile) {
    Folder folder;
    folder.Write("run.txt", kRun);
    folder.Write("notes.csv", "a,b\n");
    const std::vector<std::string> inputs{folder.Path("run.txt")};
    EXPECT_TRUE(ca::OutputReplacesARun(folder.Path("run.txt"), inputs));
    EXPECT_TRUE(ca::OutputReplacesARun(folder.Path("./run.txt"), {}));
    EXPECT_FALSE(ca::OutputReplacesARun(folder.Path("notes.csv"), inputs));
    EXPECT_FALSE(ca::OutputReplacesARun(folder.Path("new.pdf"), inputs));
}

}  // namespace

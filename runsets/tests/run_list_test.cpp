// The run browser's list in the core: which files under a folder are runs,
// and the figures kept of each giving a window's verdict without the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "history/history_file.h"
#include "runsets/run_list.h"
#include "state/errors.h"
#include "testsupport/temp_folder.h"
#if !defined(_WIN32)
#include <sys/stat.h>

#include "testsupport/as_nobody.h"
#endif

namespace {

namespace ca = core::analysis;

// Owns one temporary folder for the length of a test: the constructor makes it, the destructor
// removes it with all that was written in it. Tests build their expected names with the same Path,
// so names compare as plain strings.
class Folder {
public:
    Folder() : path_(testsupport::MakeTempFolder("korvalen-list").string()) {}
    ~Folder() {
        // The overload with an error code reports a failed removal without throwing. An exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // An empty name gives the folder itself with no slash at the end. Otherwise the join is plain
    // text without normalising, so "./run.txt" keeps its "./", which some tests rely on to spell
    // one file in two ways.
    std::string Path(const std::string& name = "") const { return name.empty() ? path_ : path_ + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const {
        // An output stream does not create folders, so the parents are made first:
        // "sub/deeper/d.txt" needs both sub and sub/deeper.
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        // Binary mode keeps each "\r\n" as two bytes on every platform, so the file's size equals
        // bytes.size(). The unnamed stream is closed at the end of the statement, so the bytes are
        // on file before the next line looks at them.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

// The last six numbers are the pairs 25/20, 230/225 and 100/95, which the load stub further down
// puts by hand into Channel1 and Channel2. Change them together.
const std::string kRun = "2026-12-16\r\n09:41:07\r\n3\r\n230\r\n150\r\n90\r\n217\r\n60\r\n245\r\n30\r\n"
                         "25\r\n20\r\n230\r\n225\r\n100\r\n95\r\n";

TEST(ReplacementLeftover, IsUpToSixLettersOrDigitsAfterTheMark) {
    struct Case {
        const char* name;
        bool leftover;
    };
    // The rows sit on both sides of each limit: 5 and 6 characters after ".~" pass, none and 7 do
    // not. The mark needs its dot, something must stand before it, and "-" is neither letter nor
    // digit.
    for (const Case& c : {Case{"2026-12-16_09-41-07.txt.~aBcDeF", true}, Case{"run.txt.~a1b2C3", true},
                          Case{"run.txt.~abcde", true}, Case{"run.txt.~", false}, Case{"run.txt.~abcdefg", false}, Case{"run.txt", false},
                          Case{".~abcdef", false}, Case{"run.txt.~ab-def", false}, Case{"run.txt~abcdef", false}}) {
        EXPECT_EQ(ca::IsReplacementLeftover(c.name), c.leftover) << c.name;
    }
}

TEST(ListRunFiles, WalksSubFoldersAndLeavesOutDotFilesAndLeftovers) {
    Folder folder;
    // b.txt is written before a.txt, yet is expected after it: the listing's order must not follow
    // the order of writing. ".dot/e.txt" has no dot of its own and drops out because its folder
    // has one.
    for (const char* name : {"b.txt", "a.txt", "sub/c.txt", "sub/deeper/d.txt", ".hidden.txt", ".dot/e.txt",
                             "a.txt.~aBcDeF"}) {
        folder.Write(name, kRun);
    }
    folder.Write("out.csv", "second,channel1\n");
    // Three kinds of argument: a folder to walk, a file that the walk has already found, and a
    // path that does not exist. The second must not put sub/c.txt in the list twice.
    const std::vector<std::string> given{folder.Path(), folder.Path("sub/c.txt"), folder.Path("missing.txt")};
    const ca::FileListing listing = ca::ListRunFiles(given);
    std::vector<std::string> files;
    for (const ca::ListedFile& file : listing.Files) {
        // The temporary folder's name is not known in advance, so it is cut off; what is left
        // starts with the slash, as in "/a.txt".
        files.push_back(file.Path.substr(folder.Path().size()));
        // out.csv is the one listed file without .txt. Its size is 16: "second," has 7 bytes,
        // "channel1" 8 and the line end 1.
        EXPECT_EQ(file.Size, file.Path.ends_with(".txt") ? kRun.size() : 16U) << file.Path;
    }
    // out.csv is listed: whether it reads as a run is the loader's question.
    EXPECT_EQ(files, (std::vector<std::string>{"/a.txt", "/b.txt", "/out.csv", "/sub/c.txt", "/sub/deeper/d.txt"}));
    // The given folder itself counts as a walked folder, next to those below it; .dot is not
    // entered and so is missing here.
    EXPECT_EQ(listing.Folders,
              (std::vector<std::string>{folder.Path(), folder.Path("sub"), folder.Path("sub/deeper")}));
    // One bad argument does not stop the listing. It comes back under the name it was given, with
    // its reason, while the other arguments are listed as usual.
    EXPECT_EQ(listing.Failed, (ca::Reasons{{folder.Path("missing.txt"), "File not found"}}));
}

// One file under several names (an argument twice, "dir" and "dir/.", a hard
// link) is listed once, under the name found first; each other name is
// skipped saying which file it is.
TEST(ListRunFiles, OneFileUnderSeveralNamesIsListedOnce) {
    Folder folder;
    folder.Write("s4/gold.txt", kRun);
    folder.Write("s4/b.txt", kRun);
    // A hard link is a second name for the same file with no path in common to show it, so
    // comparing or normalising paths could not find this pair.
    std::filesystem::create_hard_link(folder.Path("s4/gold.txt"), folder.Path("s4/hard.txt"));
    const std::string s4 = folder.Path("s4");
    const std::string gold = s4 + "/gold.txt";
    const std::string b = s4 + "/b.txt";
    const auto same = [](const std::string& name, const std::string& first) {
        return std::pair<std::string, std::string>(name, "the same file as " + first);
    };
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
        ca::Reasons skipped;
    };
    // In the first case seven names are met: b, gold and hard in s4, the same three through
    // "s4/.", and gold by itself. Two are listed and five skipped. In the second case hard.txt
    // comes first as an argument, so gold.txt is the one skipped; b.txt still stands before it in
    // Files, which is sorted and not in the order found.
    for (const Case& c : {Case{{s4, s4 + "/.", gold},
                               {b, gold},
                               {same(s4 + "/hard.txt", gold), same(s4 + "/./b.txt", b), same(s4 + "/./gold.txt", gold),
                                same(s4 + "/./hard.txt", gold), same(gold, gold)}},
                          Case{{s4 + "/hard.txt", s4}, {b, s4 + "/hard.txt"}, {same(gold, s4 + "/hard.txt"), same(s4 + "/hard.txt", s4 + "/hard.txt")}},
                          Case{{gold, gold, s4 + "/./gold.txt"}, {gold}, {same(gold, gold), same(s4 + "/./gold.txt", gold)}}}) {
        // The three cases fail on the same lines below, so the trace tells which one it was: "and
        // 2 more" for the first.
        SCOPED_TRACE(c.arguments.front() + " and " + std::to_string(c.arguments.size() - 1) + " more");
        const ca::FileListing listing = ca::ListRunFiles(c.arguments);
        std::vector<std::string> files;
        for (const ca::ListedFile& file : listing.Files) {
            files.push_back(file.Path);
        }
        EXPECT_EQ(files, c.files);
        // Skipped keeps the order in which the names were met: in the first case gold.txt, the
        // last argument, also comes last.
        EXPECT_EQ(listing.Skipped, c.skipped);
        EXPECT_TRUE(listing.Failed.empty());
    }
}

#if !defined(_WIN32)
// What the listing is on its own, in one text (it comes back from a child
// process as text).
std::string Described(const ca::FileListing& listing, const std::string& base) {
    std::string text;
    for (const ca::ListedFile& file : listing.Files) {
        // Cutting off the base makes the text the same for any temporary folder. Every name must
        // start with base; substr throws for one that is shorter.
        text += file.Path.substr(base.size()) + "\n";
    }
    for (const auto& [name, reason] : listing.Failed) {
        text += name.substr(base.size()) + ": " + reason + "\n";
    }
    return text;
}

// What cannot be listed or looked at is named with Open's text; a FIFO in a
// folder is no file a station wrote and is left out. Rights count only for
// a user without privileges: run by root, the listing is made as nobody.
TEST(ListRunFiles, NamesWhatCannotBeListedWithTheReason) {
    Folder folder;
    folder.Write("open/run.txt", kRun);
    folder.Write("open/private.txt", kRun);
    folder.Write("closed/run.txt", kRun);
    // The two pipes differ in how they are reached. This one is met while walking a folder and
    // left out in silence; probe.fifo is named as an argument, so it must be answered with a
    // reason.
    ASSERT_EQ(::mkfifo(folder.Path("open/pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(folder.Path("probe.fifo").c_str(), 0600), 0);
    // Write permission alone leaves the file unreadable, but its name and size come from the
    // folder and the file's entry, not from opening it.
    std::filesystem::permissions(folder.Path("open/private.txt"), std::filesystem::perms::owner_write);
    std::filesystem::permissions(folder.Path("closed"), std::filesystem::perms::owner_all);
    const std::vector<std::string> arguments{folder.Path("open"), folder.Path("closed"), folder.Path("probe.fifo"),
                                             folder.Path("gone.txt")};
    const auto listed = [&] { return Described(ca::ListRunFiles(arguments), folder.Path()); };
    const std::optional<std::string> text = ::geteuid() == 0 ? testsupport::AsNobody(listed) : listed();
    // An empty text means that the switch of user did not work. The test has to stop here, since
    // the next check dereferences it.
    ASSERT_TRUE(text) << "no switch to nobody";
    // A file that may not be read is still listed: its reading says why.
    EXPECT_EQ(*text, "/open/private.txt\n/open/run.txt\n/closed: File access denied\n"
                     "/probe.fifo: File access denied\n/gone.txt: File not found\n");
    std::filesystem::permissions(folder.Path("closed"), std::filesystem::perms::owner_all |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::group_exec |
                                                            std::filesystem::perms::others_read |
                                                            std::filesystem::perms::others_exec);
    // Once closed may be entered, its run.txt joins the two files of open, which makes 3. The pipe
    // and the missing file still add none.
    EXPECT_EQ(ca::ListRunFiles(arguments).Files.size(), 3U);
}

// A file the user may not read, or a FIFO, is an unreadable run with Open's
// reason, not a file left out as no run at all.
TEST(ReadRunEntry, AFileThatCannotBeOpenedIsUnreadableWithTheReason) {
    Folder folder;
    folder.Write("private.txt", kRun);
    std::filesystem::permissions(folder.Path("private.txt"), std::filesystem::perms::owner_write);
    ASSERT_EQ(::mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    const std::vector<ca::Limits> settings{ca::Limits{}};
    // The return type is written out because the body has no return to deduce it from. The second
    // throw is reached only when the file could be opened, so a reason of "not a run" in the
    // result would mean that opening did not fail.
    const auto load = [](const std::string& path) -> ca::Profile {
        core::LineReader file(path);  // fails as the loader's Open fails
        throw core::SystemError("not a run");
    };
    const auto read = [&](const std::string& name) {
        const ca::RunEntry entry = ca::ReadRunEntry({folder.Path(name)}, load, settings);
        // Kind and reason are put into one string because the result may have to come back from a
        // child process as text.
        return std::string(entry.Of == ca::RunEntry::Kind::Unreadable ? "unreadable: " : "not a run: ") + entry.Reason;
    };
    // No switch of user is needed, as a pipe is refused whatever the rights. A plain blocking open
    // would wait here for a writer, so a mistake can show as a test that hangs.
    EXPECT_EQ(read("pipe"), "unreadable: File access denied");
    const std::optional<std::string> text =
        ::geteuid() == 0 ? testsupport::AsNobody([&] { return read("private.txt"); }) : read("private.txt");
    // The optional is compared directly: an empty one, from a switch that failed, is unequal to
    // the text and fails the check.
    EXPECT_EQ(text, "unreadable: File access denied");
}
#endif

// Each listing against the one before: what to read, what failed, what went.
TEST(FollowedFiles, TellsWhatEachListingChanged) {
    // Fills only Files and Failed; the other members of the listing stay empty in every step.
    const auto listing = [](std::vector<ca::ListedFile> files, ca::Reasons failed) {
        ca::FileListing made;
        made.Files = std::move(files);
        made.Failed = std::move(failed);
        return made;
    };
    // Path, size, time of the last write, of the last change, device, number.
    const ca::ListedFile a{"a.txt", 100, 1, 1, 9, 1};
    const ca::ListedFile b{"b.txt", 100, 1, 1, 9, 2};
    const ca::ListedFile c{"c.txt", 100, 1, 1, 9, 3};
    // Each step is judged against what the steps before it left in known, so a step put in or
    // moved changes what the later ones must expect.
    struct Step {
        const char* what;
        ca::FileListing listing;
        std::vector<std::string> read;
        std::vector<std::string> failed;
        std::vector<std::string> gone;
    };
    // Any one field is enough for a new reading: the rename changes just the number from 1 to 4,
    // the step after it just b's change time from 1 to 5. A refused file is reported once and not
    // again while it stays refused. A path in Failed still counts as named, so a.txt is not gone
    // until the last step, where it goes together with c.txt.
    const std::vector<Step> steps{
        {"first", listing({a, b}, {}), {"a.txt", "b.txt"}, {}, {}},
        {"as it was", listing({a, b}, {}), {}, {}, {}},
        {"a rewritten", listing({{"a.txt", 120, 2, 2, 9, 1}, b}, {}), {"a.txt"}, {}, {}},
        {"a replaced by a rename", listing({{"a.txt", 120, 2, 2, 9, 4}, b}, {}), {"a.txt"}, {}, {}},
        {"b's entry changed", listing({{"a.txt", 120, 2, 2, 9, 4}, {"b.txt", 100, 1, 5, 9, 2}}, {}), {"b.txt"}, {}, {}},
        {"b deleted, c refused", listing({{"a.txt", 120, 2, 2, 9, 4}}, {{"c.txt", "File access denied"}}), {},
         {"c.txt"}, {"b.txt"}},
        {"c still refused", listing({{"a.txt", 120, 2, 2, 9, 4}}, {{"c.txt", "File access denied"}}), {}, {}, {}},
        {"c readable, a deleted while named", listing({c}, {{"a.txt", "File not found"}}), {"c.txt"}, {"a.txt"}, {}},
        {"all gone", listing({}, {}), {}, {}, {"a.txt", "c.txt"}},
    };
    ca::FollowedFiles known;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Update compares and also remembers the new listing. A second call with the same step
        // would find no change, so the result is kept and used for all the checks.
        const ca::ListingChanges changes = known.Update(step.listing);
        std::vector<std::string> read;
        for (const ca::ListedFile& file : changes.Read) {
            read.push_back(file.Path);
        }
        std::vector<std::string> failed;
        for (const ca::RunEntry& entry : changes.Failed) {
            EXPECT_EQ(entry.Of, ca::RunEntry::Kind::Unreadable);
            failed.push_back(entry.File.Path);
        }
        std::vector<std::string> gone = changes.Gone;
        // Read and Gone are sorted, so their order is not part of the check. Failed is compared as
        // it comes, with at most one entry in each step.
        std::sort(read.begin(), read.end());
        std::sort(gone.begin(), gone.end());
        EXPECT_EQ(read, step.read);
        EXPECT_EQ(failed, step.failed);
        EXPECT_EQ(gone, step.gone);
    }
    // A file read elsewhere in its new state is not read again for it.
    known.Update(listing({a}, {}));
    // Noted stores the state with size 130 before any listing shows it. The next listing brings
    // that same state and so has no change to tell; against the 100 of the line above, a.txt would
    // be read again.
    known.Noted({"a.txt", 130, 3, 3, 9, 1});
    EXPECT_TRUE(known.Update(listing({{"a.txt", 130, 3, 3, 9, 1}}, {})).Empty());
    known.Forget();
    EXPECT_EQ(known.Update(listing({a}, {})).Read.size(), 1U);
}

TEST(ReadRunEntry, TellsRunsUnreadableRunsAndOtherFilesApart) {
    Folder folder;
    folder.Write("run.txt", kRun);
    // The last 10 bytes hold the final pair, 100 and 95, so the file still starts like a run, with
    // date and time, but stops too early.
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
    // Channel 1 has three readings, 25, 230 and 100, which count as three seconds.
    EXPECT_EQ(run.Seconds, 3);
    EXPECT_TRUE(run.HasChannel2);
    // One set of settings gives one report. The test stops if there is none, since the next line
    // uses the first.
    ASSERT_EQ(run.Reports.size(), 1U);
    EXPECT_EQ(run.Reports[0].Channel1.PeakReading->Temperature, 230);
    const ca::RunEntry shortRun = ca::ReadRunEntry({folder.Path("short.txt"), 0, 0}, load, settings);
    // The stub throws the same type of error for short.txt and out.csv, yet they must end as
    // different kinds: a broken run is shown with its reason, another sort of file is not taken
    // for a run at all.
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
    // SettingsOf puts the plain settings and those of the windows together and keeps equal ones
    // once. The figures are worked out per set, so fewer sets mean less to keep.
    const std::vector<ca::Limits> settings = ca::SettingsOf(ca::Limits{}, windows);
    // sac305's settings are the plain ones: two distinct sets.
    EXPECT_EQ(settings.size(), 2U);
    // The profile is used here for the last time; all summaries below come from the entry alone.
    const ca::RunEntry entry = ca::EntryFromProfile({"run.txt", 0, 0}, profile, settings);
    for (const ca::ProcessWindow& window : windows) {
        const std::optional<ca::RunSummary> summary = ca::SummaryOf(entry, &window, ca::Limits{});
        ASSERT_TRUE(summary) << window.Name;
        EXPECT_EQ(summary->Window->Name, window.Name);
        const ca::StatisticLine* peak = summary->Find(ca::Statistic::Peak, 1);
        ASSERT_NE(peak, nullptr);
        EXPECT_EQ(*peak->Value, 240);
        // The peak is 240 for each window, the highest of 25, 240 and 100; only the verdict
        // changes, as 240 lies within sac305's limits and outside those of the other windows.
        EXPECT_EQ(peak->In, window.Name == "sac305");
    }
    ca::ProcessWindow other = windows[0];
    // No kept set has a liquidus of 200, so there is no summary at all, rather than one with
    // figures worked out for other settings.
    other.Settings.Liquidus = 200;
    EXPECT_EQ(ca::SummaryOf(entry, &other, ca::Limits{}), std::nullopt);
    // Without a window there is still a summary, made from the plain settings, but it has no
    // window to be judged against.
    EXPECT_FALSE(ca::SummaryOf(entry, nullptr, ca::Limits{})->Window);
}

TEST(OutputReplacesARun, RefusesAnInputAndAnyHistoryFile) {
    Folder folder;
    folder.Write("run.txt", kRun);
    folder.Write("notes.csv", "a,b\n");
    const std::vector<std::string> inputs{folder.Path("run.txt")};
    EXPECT_TRUE(ca::OutputReplacesARun(folder.Path("run.txt"), inputs));
    // With no inputs given, the answer can come only from the file itself, which holds a run. The
    // line above could also pass by comparing names.
    EXPECT_TRUE(ca::OutputReplacesARun(folder.Path("./run.txt"), {}));
    // An existing file may be replaced as long as it is neither an input nor a run; new.pdf,
    // below, does not exist yet and is free as well.
    EXPECT_FALSE(ca::OutputReplacesARun(folder.Path("notes.csv"), inputs));
    EXPECT_FALSE(ca::OutputReplacesARun(folder.Path("new.pdf"), inputs));
}

}  // namespace

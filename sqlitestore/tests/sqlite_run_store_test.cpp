// The SQLite run store in a folder of the test's own: each run kept once,
// hostile facts kept as given or refused with the reason, a store of the
// first layout upgraded, one of a newer layout refused.
#include "sqlitestore/sqlite_run_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "state/errors.h"
#include "store/sha256.h"
#include "testsupport/temp_folder.h"

namespace {

using core::store::RunFacts;
using core::store::SqliteRunStore;
using core::store::Stored;
using core::store::StoredRun;

struct StoreFolder : ::testing::Test {
    std::filesystem::path folder = testsupport::MakeTempFolder("korvalen-store");
    ~StoreFolder() override { std::filesystem::remove_all(folder); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Runs the statements on a plain SQLite connection, as another program would.
    void Raw(const std::string& file, const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Path(file).c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
};

// A run of the given bytes: a header, a few readings of both probes, two
// figures, checked against sac305.
StoredRun MadeRun(const std::string& bytes, RunFacts facts) {
    StoredRun run;
    run.Hash = core::store::Sha256Hex(bytes);
    run.Run.StartDate = 39580;
    run.Run.StartTime = 0.5;
    run.Run.StartDateText = "2008-5-12";
    run.Run.StartTimeText = "12:00:00";
    run.Run.Count = 4;
    run.Run.PeakTemp = 245;
    run.Run.Temp1 = 150;
    run.Run.Time1 = 90;
    run.Run.Channel1 = {25, 150, 245, -7};
    run.Run.Channel2 = {20, 145, 2147483647, -2147483647 - 1};
    run.Facts = std::move(facts);
    run.Figures = {{"peak", 1, 245.0}, {"peak", 2, std::nullopt}, {"probe_difference", 0, 5.5}};
    run.Window = "sac305";
    run.Pwi = 64.5;
    run.Pass = true;
    run.Warnings = 3;
    return run;
}

void ExpectSame(const StoredRun& got, const StoredRun& given) {
    EXPECT_EQ(got.Hash, given.Hash);
    EXPECT_EQ(got.Facts, given.Facts);
    EXPECT_EQ(got.Run.StartDateText, given.Run.StartDateText);
    EXPECT_EQ(got.Run.StartDate, given.Run.StartDate);
    EXPECT_EQ(got.Run.Count, given.Run.Count);
    EXPECT_EQ(got.Run.PeakTemp, given.Run.PeakTemp);
    EXPECT_EQ(got.Run.Time1, given.Run.Time1);
    EXPECT_EQ(got.Run.Channel1, given.Run.Channel1);
    EXPECT_EQ(got.Run.Channel2, given.Run.Channel2);
    EXPECT_EQ(got.Figures, given.Figures);
    EXPECT_EQ(got.Window, given.Window);
    EXPECT_EQ(got.Pwi, given.Pwi);
    EXPECT_EQ(got.Pass, given.Pass);
    EXPECT_EQ(got.Warnings, given.Warnings);
}

TEST_F(StoreFolder, EachRunOnceUnderTheHashOfItsBytes) {
    const RunFacts facts{"runs/a.txt", "line-3", "board-7", std::nullopt, "L0042", std::nullopt, "oven 2", "A"};
    const StoredRun a = MadeRun("bytes of a", facts);
    const StoredRun b = MadeRun("bytes of b", facts);
    {
        const auto store = SqliteRunStore::Open(Path("runs.db"), true);
        EXPECT_EQ(store->Schema(), 2);
        EXPECT_EQ(store->Add(a), Stored::New);
        EXPECT_EQ(store->Add(b), Stored::New);
        EXPECT_EQ(store->Add(a), Stored::AlreadyThere);
    }
    // Opened again: the same rows, and the same run is still there once.
    const auto store = SqliteRunStore::Open(Path("runs.db"), false);
    EXPECT_EQ(store->Add(b), Stored::AlreadyThere);
    std::vector<std::string> hashes{a.Hash, b.Hash};
    std::sort(hashes.begin(), hashes.end());
    EXPECT_EQ(store->Hashes(), hashes);
    const std::optional<StoredRun> found = store->Find(a.Hash);
    ASSERT_TRUE(found);
    ExpectSame(*found, a);
    EXPECT_FALSE(store->Find(core::store::Sha256Hex("never stored")));
}

// What a fact may hold: anything up to 65536 bytes, kept byte for byte and
// never read as SQL; past that, refused with the reason and nothing kept.
TEST_F(StoreFolder, HostileFactsKeptAsGivenOrRefused) {
    const auto store = SqliteRunStore::Open(Path("runs.db"), true);
    RunFacts hostile{"'; DROP TABLE runs; --.txt", "st\"ation", "'; DROP TABLE runs; --",
                     std::string("re\0cipe", 7), std::string(10000, 'L'), "\xe6\x9d\xa1\xe7\xa0\x81 ?1 %s",
                     std::string("\0", 1), ""};
    const StoredRun run = MadeRun("hostile", hostile);
    ASSERT_EQ(store->Add(run), Stored::New);
    const std::optional<StoredRun> found = store->Find(run.Hash);
    ASSERT_TRUE(found);
    ExpectSame(*found, run);
    EXPECT_EQ(found->Facts.Recipe->size(), 7u);
    EXPECT_EQ(store->Hashes().size(), 1u);  // the table is still there

    RunFacts tooLong = hostile;
    tooLong.Lot = std::string(65537, 'L');
    try {
        store->Add(MadeRun("too long", tooLong));
        ADD_FAILURE() << "a lot of 65537 bytes was kept";
    } catch (const core::SystemError& error) {
        EXPECT_EQ(std::string(error.what()), Path("runs.db") + ": the run store: lot: longer than 65536 bytes");
    }
    RunFacts noStation = hostile;
    noStation.Station.clear();
    EXPECT_THROW(store->Add(MadeRun("no station", noStation)), core::SystemError);
    EXPECT_EQ(store->Hashes().size(), 1u);
}

// A store of the first layout (no lane, no warnings) is upgraded when
// opened, its runs kept; a newer one, another database and a file that is
// no database are refused and left as they were.
TEST_F(StoreFolder, OlderLayoutUpgradedNewerRefused) {
    Raw("old.db",
        "CREATE TABLE runs (hash TEXT PRIMARY KEY NOT NULL, file_name TEXT NOT NULL, station TEXT NOT NULL,"
        " product TEXT, recipe TEXT, lot TEXT, barcode TEXT, oven TEXT,"
        " start_date REAL NOT NULL, start_time REAL NOT NULL, date_text TEXT NOT NULL, time_text TEXT NOT NULL,"
        " count INTEGER NOT NULL, peak INTEGER NOT NULL, temp1 INTEGER NOT NULL, time1 INTEGER NOT NULL,"
        " temp2 INTEGER NOT NULL, time2 INTEGER NOT NULL, temp3 INTEGER NOT NULL, time3 INTEGER NOT NULL,"
        " channel1 BLOB NOT NULL, channel2 BLOB NOT NULL, window TEXT, pwi REAL, pass INTEGER);"
        "CREATE TABLE figures (hash TEXT NOT NULL REFERENCES runs(hash), statistic TEXT NOT NULL,"
        " channel INTEGER NOT NULL, value REAL, PRIMARY KEY (hash, statistic, channel));"
        "INSERT INTO runs VALUES ('00ff', 'old.txt', 'line-1', NULL, NULL, NULL, NULL, NULL, 39580, 0.25,"
        " '2008-5-12', '6:00:00', 2, 230, 150, 90, 183, 60, 235, 40, x'19000000e6000000', x'1400000000000000',"
        " NULL, NULL, NULL);"
        "PRAGMA user_version = 1;");
    {
        const auto store = SqliteRunStore::Open(Path("old.db"), false);
        EXPECT_EQ(store->Schema(), 2);
        const std::optional<StoredRun> old = store->Find("00ff");
        ASSERT_TRUE(old);
        EXPECT_EQ(old->Facts.FileName, "old.txt");
        EXPECT_EQ(old->Facts.Lane, std::nullopt);
        EXPECT_EQ(old->Warnings, 0);
        EXPECT_EQ(old->Run.Channel1, (std::vector<std::int32_t>{25, 230}));
        EXPECT_EQ(old->Run.Channel2, (std::vector<std::int32_t>{20, 0}));
        EXPECT_EQ(old->Pass, std::nullopt);
        const StoredRun fresh = MadeRun("new", {"new.txt", "line-1", {}, {}, {}, {}, {}, "B"});
        EXPECT_EQ(store->Add(fresh), Stored::New);
        ExpectSame(*store->Find(fresh.Hash), fresh);
    }
    const auto refused = [&](const std::string& file) {
        try {
            SqliteRunStore::Open(Path(file), false);
        } catch (const core::SystemError& error) {
            return std::string(error.what());
        }
        return std::string("opened");
    };
    Raw("new.db", "CREATE TABLE runs (hash TEXT); PRAGMA user_version = 3;");
    EXPECT_EQ(refused("new.db"), Path("new.db") + ": the run store has layout 3, newer than this program's 2; not opened");
    Raw("other.db", "CREATE TABLE parts (id INTEGER);");
    EXPECT_EQ(refused("other.db"), Path("other.db") + ": a database of other tables, not a run store");
    {
        std::FILE* text = std::fopen(Path("run.txt").c_str(), "wb");
        ASSERT_NE(text, nullptr);
        std::fputs("2008-5-12\r\n9:41:07\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", text);
        std::fclose(text);
    }
    EXPECT_EQ(refused("run.txt"), Path("run.txt") + ": the run store: file is not a database");
    EXPECT_EQ(std::filesystem::file_size(Path("run.txt")), 44u);  // untouched: 11 + 9 + 8 × 3 bytes
    EXPECT_EQ(refused("missing.db"), Path("missing.db") + ": the run store: unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(Path("missing.db")));
}

}  // namespace

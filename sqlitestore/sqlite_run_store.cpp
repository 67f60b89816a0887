/*
 * Keeps analysed runs in a SQLite database: one row per run, keyed by its hash, and the run's
 * figures in a second table under the same hash. Opening checks the layout number held in
 * user_version and creates or upgrades the tables in one transaction before the store is handed
 * out. Adding writes a run and its figures in one transaction, so neither is kept without the
 * other, and finding reads them back in the same column order. A refused open, a failed write or
 * damaged readings throw a SystemError that names the path.
 */
#include "sqlitestore/sqlite_run_store.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <utility>

#include "state/errors.h"
#include "state/int_text.h"

namespace core::store {

namespace {

using analysis::RunTexts;

// The layouts, each as the statements that make it from nothing. A store
// of layout n is upgraded by the statements of kUpgrades[n - 1].
constexpr const char* kCreate[] = {
    "CREATE TABLE runs ("
    " hash TEXT PRIMARY KEY NOT NULL,"
    " file_name TEXT NOT NULL, station TEXT NOT NULL,"
    " product TEXT, recipe TEXT, lot TEXT, barcode TEXT, oven TEXT, lane TEXT,"
    " start_date REAL NOT NULL, start_time REAL NOT NULL, date_text TEXT NOT NULL, time_text TEXT NOT NULL,"
    " count INTEGER NOT NULL, peak INTEGER NOT NULL,"
    " temp1 INTEGER NOT NULL, time1 INTEGER NOT NULL, temp2 INTEGER NOT NULL, time2 INTEGER NOT NULL,"
    " temp3 INTEGER NOT NULL, time3 INTEGER NOT NULL,"
    " channel1 BLOB NOT NULL, channel2 BLOB NOT NULL,"
    " window TEXT, pwi REAL, pass INTEGER, warnings INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE figures ("
    " hash TEXT NOT NULL REFERENCES runs(hash), statistic TEXT NOT NULL, channel INTEGER NOT NULL, value REAL,"
    " PRIMARY KEY (hash, statistic, channel))",
};
// SQLite adds a NOT NULL column only with a default that is not null, so old rows get 0 warnings,
// and a null lane. Added columns land at the end of the table, unlike in kCreate, so statements on
// runs must name their columns rather than rely on table order.
constexpr std::array<const char*, 2> kUpgradeFrom1{
    "ALTER TABLE runs ADD COLUMN lane TEXT",
    "ALTER TABLE runs ADD COLUMN warnings INTEGER NOT NULL DEFAULT 0",
};

// A prepared statement, finalised when it goes.
class Statement {
public:
    // When a constructor throws, its destructor does not run, so the failure path finalises by
    // hand. The message is copied first, because it belongs to the connection and a later call may
    // change it.
    Statement(sqlite3* db, const char* sql, const std::string& path, const RunTexts& texts) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            const std::string why = sqlite3_errmsg(db);
            sqlite3_finalize(statement_);
            throw SystemError(texts.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"), {path, why}));
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalise the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the result columns further down count from 0.
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
    void Text(int at, const std::string& text) {
        sqlite3_bind_text64(statement_, at, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // A missing value is stored as NULL and an empty text as an empty text, so OptionalText can
    // tell them apart again.
    void Text(int at, const std::optional<std::string>& text) {
        if (text) {
            Text(at, *text);
        } else {
            sqlite3_bind_null(statement_, at);
        }
    }
    void Int(int at, std::int64_t value) { sqlite3_bind_int64(statement_, at, value); }
    void Real(int at, const std::optional<double>& value) {
        if (value) {
            sqlite3_bind_double(statement_, at, *value);
        } else {
            sqlite3_bind_null(statement_, at);
        }
    }
    // The copy matters here, since Add passes the temporary result of ReadingBytes. A run without
    // readings binds as a blob of no bytes, not as NULL, which the channel columns would refuse.
    void Blob(int at, const std::string& bytes) {
        sqlite3_bind_blob64(statement_, at, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    // SQLITE_ROW or SQLITE_DONE; anything else is an error.
    int Step() { return sqlite3_step(statement_); }

    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    // The bytes as stored, NUL bytes too.
    std::string Bytes(int column) const {
        // The pointer is asked for before the size, so that the size belongs to the form just
        // fetched. SQLite gives a null pointer for a blob of no bytes as well as for NULL; both
        // become an empty string.
        const void* data = sqlite3_column_blob(statement_, column);
        const int size = sqlite3_column_bytes(statement_, column);
        return data == nullptr || size <= 0 ? std::string() : std::string(static_cast<const char*>(data),
                                                                          static_cast<std::size_t>(size));
    }
    std::optional<std::string> OptionalText(int column) const {
        return IsNull(column) ? std::nullopt : std::optional<std::string>(Bytes(column));
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    std::optional<double> OptionalReal(int column) const {
        return IsNull(column) ? std::nullopt : std::optional<double>(Real(column));
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_{nullptr};
};

// Four bytes per reading, lowest first, whatever the byte order of the machine, so a store can
// move between platforms. 300 is 0x12C and becomes 2C 01 00 00. Going through unsigned keeps the
// shifts well defined for negative readings.
std::string ReadingBytes(const std::vector<std::int32_t>& readings) {
    std::string bytes;
    bytes.reserve(readings.size() * 4);
    for (const std::int32_t reading : readings) {
        const auto value = static_cast<std::uint32_t>(reading);
        for (int k = 0; k < 4; ++k) {
            bytes += static_cast<char>((value >> (8 * k)) & 0xff);
        }
    }
    return bytes;
}

// The reverse of ReadingBytes: 2C 01 00 00 gives 44 + 256 = 300. A length that is no multiple of
// four, such as 6, gives nullopt, which Find reports as damage; no bytes at all give an empty
// list.
std::optional<std::vector<std::int32_t>> Readings(const std::string& bytes) {
    if (bytes.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::int32_t> readings(bytes.size() / 4);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Without the step through unsigned char, a byte such as 0xFA could be sign-extended
            // where char is signed and overwrite the higher bytes.
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * i + k])) << (8 * k);
        }
        readings[i] = static_cast<std::int32_t>(value);
    }
    return readings;
}

}  // namespace

SqliteRunStore::SqliteRunStore(sqlite3* db, std::string path, const RunTexts& texts)
    : db_(db), path_(std::move(path)), texts_(texts) {}

// The store owns the connection it was built with and closes it here.
SqliteRunStore::~SqliteRunStore() { sqlite3_close_v2(db_); }

std::unique_ptr<SqliteRunStore> SqliteRunStore::Open(const std::string& path, bool create, const RunTexts& texts) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open normally still yields a connection, which holds the message and has to be
        // closed. It is null only when SQLite could not allocate one.
        const std::string why = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw SystemError(texts.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"), {path, why}));
    }
    // From here the store owns the connection, so each throw below closes it on the way out.
    std::unique_ptr<SqliteRunStore> store(new SqliteRunStore(db, path, texts));
    sqlite3_extended_result_codes(db, 1);
    const auto run = [&](const char* sql) {
        Statement statement(db, sql, path, texts);
        const int result = statement.Step();
        if (result != SQLITE_DONE && result != SQLITE_ROW) {
            throw SystemError(
                texts.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"), {path, sqlite3_errmsg(db)}));
        }
    };
    // SQLite does not read the file when opening it, so a file that is no database is first
    // noticed here.
    const int schema = store->Schema();
    std::int64_t tables = 0;
    {
        // Kept in its own block so the query is finalised before the tables are created or
        // altered.
        Statement count(db, "SELECT count(*) FROM sqlite_schema", path, texts);
        if (count.Step() == SQLITE_ROW) {
            tables = count.Int(0);
        }
    }
    if (schema > kRunStoreSchema) {
        throw SystemError(texts.Say(
            KORVALEN_TEXT("RunTexts", "%1: the run store has layout %2, newer than this program's %3; not opened"),
            {path, IntToStr(schema), IntToStr(kRunStoreSchema)}));
    }
    // user_version is 0 in a new file and also in a database that never set it. Only the table
    // count tells them apart, and keeps this program's tables out of another program's database.
    if (schema == 0 && tables != 0) {
        throw SystemError(
            texts.Say(KORVALEN_TEXT("RunTexts", "%1: a database of other tables, not a run store"), {path}));
    }
    if (schema == kRunStoreSchema) {
        return store;
    }
    // Takes the write lock at once, so a busy database fails here, before any change. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    run("BEGIN IMMEDIATE");
    try {
        if (schema == 0) {
            for (const char* sql : kCreate) {
                run(sql);
            }
        } else {
            for (const char* sql : kUpgradeFrom1) {
                run(sql);
            }
        }
        // The layout is this program's constant, never outside input.
        run("PRAGMA user_version = 2");
        static_assert(kRunStoreSchema == 2, "the PRAGMA above names the layout");
        run("COMMIT");
    } catch (...) {
        // The result is ignored so that the first error is the one the caller sees.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return store;
}

int SqliteRunStore::Schema() const {
    Statement version(db_, "PRAGMA user_version", path_, texts_);
    if (version.Step() != SQLITE_ROW) {
        throw SystemError(texts_.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"), {path_, sqlite3_errmsg(db_)}));
    }
    return static_cast<int>(version.Int(0));
}

// Stores a run once. If its hash is already there, the stored row and its figures stay as they
// are, even when the new run differs, and AlreadyThere is returned.
Stored SqliteRunStore::Add(const StoredRun& run) {
    // Checked before the transaction begins, so a refusal has nothing to undo.
    if (const auto why = FactsRefused(run.Facts, texts_)) {
        throw SystemError(texts_.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"), {path_, *why}));
    }
    // Reads the connection's message at the moment it is called, which must be before the ROLLBACK
    // below can replace it.
    const auto fail = [this] {
        return SystemError(texts_.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"), {path_, sqlite3_errmsg(db_)}));
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw fail();
    }
    try {
        // Only a repeated hash is passed over quietly; breaking another constraint, such as NOT
        // NULL, still fails the step.
        Statement insert(db_,
                         "INSERT INTO runs (hash, file_name, station, product, recipe, lot, barcode, oven, "
                         "lane, start_date, start_time, date_text, time_text, count, peak, temp1, time1, temp2, "
                         "time2, temp3, time3, channel1, channel2, window, pwi, pass, warnings) VALUES (?1, ?2, ?3, "
                         "?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
                         "?23, ?24, ?25, ?26, ?27) ON CONFLICT (hash) DO NOTHING",
                         path_, texts_);
        const analysis::Profile& p = run.Run;
        insert.Text(1, run.Hash);
        insert.Text(2, run.Facts.FileName);
        insert.Text(3, run.Facts.Station);
        insert.Text(4, run.Facts.Product);
        insert.Text(5, run.Facts.Recipe);
        insert.Text(6, run.Facts.Lot);
        insert.Text(7, run.Facts.Barcode);
        insert.Text(8, run.Facts.Oven);
        insert.Text(9, run.Facts.Lane);
        insert.Real(10, p.StartDate);
        insert.Real(11, p.StartTime);
        insert.Text(12, p.StartDateText);
        insert.Text(13, p.StartTimeText);
        const std::int32_t header[] = {p.Count, p.PeakTemp, p.Temp1, p.Time1, p.Temp2, p.Time2, p.Temp3, p.Time3};
        // The eight values fill ?14 to ?21, so their order must follow the column list above, from
        // count to time3.
        for (int i = 0; i < 8; ++i) {
            insert.Int(14 + i, header[i]);
        }
        insert.Blob(22, ReadingBytes(p.Channel1));
        insert.Blob(23, ReadingBytes(p.Channel2));
        insert.Text(24, run.Window);
        insert.Real(25, run.Pwi);
        // A parameter that is never bound counts as NULL, so a run without a verdict differs from
        // one that failed, stored as 0.
        if (run.Pass) {
            insert.Int(26, *run.Pass ? 1 : 0);
        }
        insert.Int(27, run.Warnings);
        if (insert.Step() != SQLITE_DONE) {
            throw fail();
        }
        // No changed row means the hash was already there. The transaction has written nothing and
        // is closed before returning.
        if (sqlite3_changes(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return Stored::AlreadyThere;
        }
        // Figures are keyed by hash, statistic and channel. The same statistic given twice for one
        // channel fails here, and the rollback then removes the run's row too.
        for (const ProbeFigure& figure : run.Figures) {
            Statement add(db_, "INSERT INTO figures (hash, statistic, channel, value) VALUES (?1, ?2, ?3, ?4)", path_,
                          texts_);
            add.Text(1, run.Hash);
            add.Text(2, figure.Statistic);
            add.Int(3, figure.Channel);
            add.Real(4, figure.Value);
            if (add.Step() != SQLITE_DONE) {
                throw fail();
            }
        }
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw fail();
        }
    } catch (...) {
        // Also reached when COMMIT fails, which can leave the transaction open; the next Add could
        // not begin then.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return Stored::New;
}

// Returns nullopt for an unknown hash. The columns follow the order of Add's insert but count from
// 0, so each index is one less than its parameter: count is ?14 there and column 13 here.
std::optional<StoredRun> SqliteRunStore::Find(const std::string& hash) const {
    Statement select(db_,
                     "SELECT hash, file_name, station, product, recipe, lot, barcode, oven, lane, start_date, "
                     "start_time, date_text, time_text, count, peak, temp1, time1, temp2, time2, temp3, time3, "
                     "channel1, channel2, window, pwi, pass, warnings FROM runs WHERE hash = ?1",
                     path_, texts_);
    select.Text(1, hash);
    if (select.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    StoredRun run;
    run.Hash = select.Bytes(0);
    run.Facts = {select.Bytes(1),        select.Bytes(2),        select.OptionalText(3), select.OptionalText(4),
                 select.OptionalText(5), select.OptionalText(6), select.OptionalText(7), select.OptionalText(8)};
    analysis::Profile& p = run.Run;
    p.StartDate = select.Real(9);
    p.StartTime = select.Real(10);
    p.StartDateText = select.Bytes(11);
    p.StartTimeText = select.Bytes(12);
    std::int32_t* header[] = {&p.Count, &p.PeakTemp, &p.Temp1, &p.Time1, &p.Temp2, &p.Time2, &p.Temp3, &p.Time3};
    for (int i = 0; i < 8; ++i) {
        *header[i] = static_cast<std::int32_t>(select.Int(13 + i));
    }
    const auto channel1 = Readings(select.Bytes(21));
    const auto channel2 = Readings(select.Bytes(22));
    // The whole run is refused if either channel cannot be decoded, rather than returned with one
    // channel missing.
    if (!channel1 || !channel2) {
        throw SystemError(texts_.Say(KORVALEN_TEXT("RunTexts", "%1: the run store: %2"),
                                     {path_, texts_.Say(KORVALEN_TEXT("RunTexts", "damaged readings"))}));
    }
    p.Channel1 = *channel1;
    p.Channel2 = *channel2;
    run.Window = select.OptionalText(23);
    run.Pwi = select.OptionalReal(24);
    // NULL leaves Pass unset, the counterpart of the unbound parameter in Add.
    if (!select.IsNull(25)) {
        run.Pass = select.Int(25) != 0;
    }
    run.Warnings = select.Int(26);
    // Rows come back by rowid, which is the order in which Add inserted the figures; without it
    // the key's index could decide the order.
    Statement figures(db_, "SELECT statistic, channel, value FROM figures WHERE hash = ?1 ORDER BY rowid", path_,
                      texts_);
    figures.Text(1, hash);
    while (figures.Step() == SQLITE_ROW) {
        run.Figures.push_back({figures.Bytes(0), static_cast<int>(figures.Int(1)), figures.OptionalReal(2)});
    }
    return run;
}

// Sorted by hash, so the list does not depend on the order in which runs were added.
std::vector<std::string> SqliteRunStore::Hashes() const {
    Statement select(db_, "SELECT hash FROM runs ORDER BY hash", path_, texts_);
    std::vector<std::string> hashes;
    while (select.Step() == SQLITE_ROW) {
        hashes.push_back(select.Bytes(0));
    }
    return hashes;
}

}  // namespace core::store

// The run store kept in an SQLite file. Every statement is prepared with
// its values bound as parameters: nothing read from a run, a file or a
// command line ever becomes SQL text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/run_texts.h"
#include "store/run_store.h"

struct sqlite3;

namespace core::store {

class SqliteRunStore final : public RunStore {
public:
    // Opens the store in the file `path`, creating the file when `create`
    // is true. A new store gets the layout kRunStoreSchema; a store of an
    // older layout is upgraded in one transaction; one of a newer layout,
    // a database of other tables or a file that is no database is refused.
    // Throws SystemError with the reason (the file's name first), in the
    // language of `texts`.
    static std::unique_ptr<SqliteRunStore> Open(const std::string& path, bool create,
                                                const analysis::RunTexts& texts = {});
    ~SqliteRunStore() override;
    SqliteRunStore(const SqliteRunStore&) = delete;
    SqliteRunStore& operator=(const SqliteRunStore&) = delete;

    Stored Add(const StoredRun& run) override;
    std::optional<StoredRun> Find(const std::string& hash) const override;
    std::vector<std::string> Hashes() const override;
    // The store's layout, as PRAGMA user_version holds it.
    int Schema() const;

private:
    SqliteRunStore(sqlite3* db, std::string path, const analysis::RunTexts& texts);
    sqlite3* db_;
    std::string path_;
    analysis::RunTexts texts_;
};

}  // namespace core::store

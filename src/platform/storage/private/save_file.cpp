#include "platform/storage/private/save_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cstring>

#include "platform/core/format.h"
#include "platform/storage/files.h"

namespace redoubt {

namespace {

constexpr const char* logEnding = "-wal";
/// The endings of the files that belong with a database, its log first.
constexpr const char* companionEndings[] = {logEnding, "-shm", "-journal"};
/// The one table of a save, as the database keeps its definition.
constexpr std::string_view tableDefinition = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr std::string_view asidePrefix = "damaged-", asideEnding = ".db";

struct DatabaseFailure {
    int code;
    std::string reason;

    /// SQLITE_ERROR is the answer of a database whose tables are not ours.
    bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

} // namespace

/// A connection to the save. Every failure is a DatabaseFailure.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Database(const std::filesystem::path& path, int flags, const char* fileSystem = nullptr) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &connection, flags, fileSystem);
        connection_.reset(connection);
        check(result);
        // The folder's lock keeps everyone else out, so the log needs no index file to share.
        run("PRAGMA locking_mode = EXCLUSIVE");
    }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether the step gave a row.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    /// Leaves the log as it is on closing, instead of folding it into a file that may be damaged.
    void leaveUntouched() { sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    int check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw DatabaseFailure{result, sqlite3_errstr(result)};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

namespace {

std::string textAt(const Database::Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

SavedValue valueAt(const Database::Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        default: return textAt(row, column);
    }
}

void bind(const Database::Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void bind(const Database::Statement& statement, int index, float value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void bind(const Database::Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Whether the database holds the save's table as the game made it, and nothing else. A table of another shape, or
/// a trigger on it, would make every commit fail or vanish.
bool isOurs(Database& database) {
    const auto schema = database.prepare("SELECT type, name, sql FROM sqlite_schema");
    if (!database.step(schema)) return true;
    const bool isOurTable = textAt(schema, 0) == "table" && textAt(schema, 1) == "preferences" &&
                            textAt(schema, 2) == format("CREATE TABLE {}", tableDefinition);
    return isOurTable && !database.step(schema);
}

SavedValues readValues(Database database) {
    database.leaveUntouched();
    const auto verdict = database.prepare("PRAGMA integrity_check");
    if (!database.step(verdict) || textAt(verdict, 0) != "ok") throw DatabaseFailure{SQLITE_CORRUPT};
    if (!isOurs(database)) throw DatabaseFailure{SQLITE_NOTADB};
    // A game that was stopped in its very first commit leaves a database without a table.
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_schema"))) return {};

    SavedValues values;
    const auto rows = database.prepare("SELECT key, value FROM preferences");
    while (database.step(rows)) values[textAt(rows, 0)] = valueAt(rows, 1);
    return values;
}

/// The address that opens a database without creating its log, which a read-only disk would refuse.
std::string unchangingAddress(const std::filesystem::path& path) {
    std::string address = "file:";
    for (const unsigned char letter : path.string()) address += format("%{:02X}", unsigned{letter});
    return address + "?immutable=1";
}

/// The name, such as damaged-2.db, that a note of setting aside holds; empty when it holds anything else.
std::string asideNameIn(std::string_view note) {
    const bool hasForm = note.starts_with(asidePrefix) && note.ends_with(asideEnding);
    const std::string_view number =
        hasForm ? note.substr(asidePrefix.size(), note.size() - asidePrefix.size() - asideEnding.size()) : "";
    const bool isNumber = !number.empty() && number.find_first_not_of("0123456789") == number.npos;
    return isNumber ? std::string(note) : "";
}

} // namespace

SaveFile::SaveFile(const std::filesystem::path& folder)
    : folder_(folder), path_(folder / "save.db"), asideNote_(folder / "save.db.aside") {
    lockFolder();
}

SaveFile::~SaveFile() = default;

void SaveFile::lockFolder() {
    if (lock_ && *lock_) return;
    // A folder that cannot be made holds no save yet. The first commit reports it.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    if (!std::filesystem::is_directory(folder_, ignored)) return;
    if (lock_.emplace(folder_, O_RDONLY | O_DIRECTORY) && flock(lock_->number(), LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    lock_.reset();
    if (reason == EWOULDBLOCK) {
        throw SaveError(format("The game is already running: another copy is using {}.", path_.string()));
    }
    throw SaveError(format("The save folder {} cannot be locked against a second copy of the game: {}.",
                           folder_.string(), std::strerror(reason)));
}

bool SaveFile::exists(const std::filesystem::path& path) const {
    std::error_code error;
    const bool isThere = std::filesystem::exists(path, error);
    if (error) failToRead(error.message());
    return isThere;
}

void SaveFile::failToRead(std::string_view reason) const {
    throw SaveError(format("The save {} cannot be read: {}. It has been left as it is.", path_.string(), reason));
}

std::optional<SavedValues> SaveFile::load() {
    // A save that was being set aside when the game stopped is set aside again, to the end.
    if (exists(asideNote_)) return {};
    if (!exists(path_)) return SavedValues();
    try {
        if (exists(path_.string() + logEnding)) return readValues({path_, SQLITE_OPEN_READONLY, "unix-none"});
        return readValues({unchangingAddress(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI});
    } catch (const DatabaseFailure& failure) {
        if (!failure.isDamage()) failToRead(failure.reason);
        return {};
    }
}

bool SaveFile::syncFolder() const {
    return lock_ && *lock_ && fsync(lock_->number()) == 0;
}

bool SaveFile::isTaken(const std::filesystem::path& aside) const {
    if (exists(aside)) return true;
    for (const char* ending : companionEndings) {
        if (exists(aside.string() + ending)) return true;
    }
    return false;
}

std::filesystem::path SaveFile::asideName() {
    const std::string noted = asideNameIn(readFile(asideNote_).value_or(""));
    if (!noted.empty()) return folder_ / noted;
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || isTaken(aside); ++number) {
        aside = folder_ / format("{}{}{}", asidePrefix, number, asideEnding);
    }
    // Written first, so that the next start finishes what a stop in the middle leaves undone.
    if (!writeFile(asideNote_, aside.filename().string()) || !syncFolder()) {
        failToRead("it is damaged, and cannot be set aside");
    }
    return aside;
}

std::filesystem::path SaveFile::setAside() {
    const std::filesystem::path aside = asideName();
    const auto move = [&](const std::string& ending) {
        const std::string from = path_.string() + ending, to = aside.string() + ending;
        if (!exists(from)) return;
        if (exists(to) || rename(from.c_str(), to.c_str()) != 0) failToRead("it is damaged, and cannot be set aside");
    };
    move("");
    for (const char* ending : companionEndings) move(ending);
    if (!syncFolder() || unlink(asideNote_.c_str()) != 0) {
        failToRead("it is damaged, and cannot be set aside");
    }
    return aside;
}

void SaveFile::store(const SavedValues& values) {
    try {
        if (!writer_) {
            lockFolder();
            writer_ = std::make_unique<Database>(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            writer_->run(format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                "CREATE TABLE IF NOT EXISTS {}",
                                tableDefinition)
                             .c_str());
        }
        writer_->run("BEGIN");
        const auto replace = writer_->prepare("REPLACE INTO preferences VALUES (?, ?)");
        for (const auto& [key, value] : values) {
            bind(replace, 1, key);
            std::visit([&](const auto& content) { bind(replace, 2, content); }, value);
            writer_->step(replace);
            sqlite3_reset(replace.get());
        }
        writer_->run("COMMIT");
    } catch (const DatabaseFailure& failure) {
        // Closing rolls the transaction back, and the next attempt meets the disk afresh.
        writer_.reset();
        throw SaveError(format("Progress cannot be saved to {}: {}.", path_.string(), failure.reason));
    }
}

} // namespace redoubt

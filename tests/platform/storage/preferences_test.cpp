/*
 * Puts saves through restarts, damage, full disks, missing permissions and killed processes, using
 * real SQLite files and forked children. Most tests work in a folder apart from the runtime's own
 * save and open a new Preferences for each look, so that what they see has been through the disk.
 * Only one Preferences may be open on a folder at a time, which is why many of them live in blocks
 * of their own. The rename at the end of the file takes the place of the C library's and can stop
 * a child between two steps of setting a save aside.
 */
#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/storage/files.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

/// While it exists the process may have none of a resource.
class NoneOf {
public:
    explicit NoneOf(int resource) : resource_(resource) {
        getrlimit(resource_, &before_);
        // Only the soft limit drops to 0. The hard one stays, because a process without privileges
        // could not raise it again and the destructor could not restore the old state.
        const rlimit none{0, before_.rlim_max};
        setrlimit(resource_, &none);
    }
    // A copy would put the old limit back when it died, while the other object still counted on
    // having none.
    NoneOf(const NoneOf&) = delete;
    NoneOf& operator=(const NoneOf&) = delete;
    ~NoneOf() { setrlimit(resource_, &before_); }

private:
    int resource_;
    rlimit before_{};
};

/// While it exists no file can grow, as on a full disk.
class FullDisk {
    struct QuietSignal {
        // Writing beyond the size limit raises this signal, which ends the process by default.
        // Ignored, it lets the write fail with an error instead.
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ~QuietSignal() { std::signal(SIGXFSZ, handler); }
    } quiet_;
    // Declared after the signal's guard, so it is set later and lifted earlier: the signal is
    // ignored for as long as the limit holds.
    NoneOf growth_{RLIMIT_FSIZE};
};

/// Renames that a process lives through before it stops, as if killed; none is counted while it is 0.
int renamesToLive = 0;

/// Runs SQL on a database file as another program would, and leaves the log unfolded, as a stop would.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Otherwise the last connection to close would fold the log into the database and delete it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// The first value of the first row that a query of a database file gives.
std::string queried(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Stays when the file cannot be opened or the query gives no row, so a failure cannot pass for
    // an expected value.
    std::string value = "nothing";
    // Read-only, so that looking for a missing file does not create it.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement and must be copied before that is finalized. Numbers
        // come as text too, 5 as "5".
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // The statement goes first, since a database with an open statement refuses to close. Both
    // calls accept null, which covers a failure above.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

class Saving : public RuntimeTest {
protected:
    /// Apart from the runtime's own save. The odd characters mean something in a database's address.
    const fs::path folder = options.dataFolder / "what? 100% #1";
    const fs::path file = folder / "save.db";

    // The temporary object saves at its destruction at the latest, so no commit is needed here.
    void saveCash(int cash) { Preferences(folder).setInt("cash", cash); }
    // The default of -1, which no test stores, means that the save has no cash.
    int savedCash() { return Preferences(folder).getInt("cash", -1); }
};

TEST_F(Saving, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the text contains a zero byte, where a plain C string would end:
    // 27 characters, the zero and two bytes for the last letter make 30.
    const std::string hostile("'; DROP TABLE preferences; \0é", 30);
    prefs().setInt("int", std::numeric_limits<int>::min());
    prefs().setFloat("whole float", 2);
    prefs().setFloat("float", 0.1f);
    prefs().setString(hostile, hostile);
    prefs().setString("digits", "12");
    restart();
    EXPECT_EQ(prefs().getInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs().getFloat("whole float"), 2);
    EXPECT_EQ(prefs().getFloat("float"), 0.1f);
    EXPECT_EQ(prefs().getString(hostile), hostile);
    // A string of digits is still a string, so the whole number falls back to its default.
    EXPECT_EQ(prefs().getInt("digits", 7), 7);
    EXPECT_FALSE(prefs().has("absent"));
}

TEST_F(Saving, AChangeReachesTheDiskAtTheEndOfItsFrame) {
    const auto cashOnDisk = [this] {
        // Files of an earlier copy must go first, or an old log could end up beside a newer
        // database.
        fs::remove_all(folder);
        fs::create_directory(folder);
        for (const auto& entry : fs::directory_iterator(options.dataFolder)) {
            // The runtime still holds its own save open, so a copy is read instead: it shows what
            // a new start would find if the process stopped now. The test's own folder lies in the
            // same place and is skipped because it is no regular file.
            if (entry.is_regular_file()) fs::copy(entry, folder);
        }
        return savedCash();
    };
    prefs().setInt("cash", 5);
    EXPECT_EQ(cashOnDisk(), -1);
    step();
    EXPECT_EQ(cashOnDisk(), 5);
}

TEST_F(Saving, ADamagedSaveIsSetAsideAndNeverOverwritten) {
    saveCash(5);
    const std::string whole = *readFile(file);
    // Text that is no database, a save whose bytes after the first 4096 are overwritten, and one
    // cut off there. The save must be longer than 4096 bytes, or the subtraction would wrap
    // around.
    const std::string damages[] = {"not a database", whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xff'),
                                   whole.substr(0, 4096)};
    for (const std::string& damage : damages) {
        ASSERT_TRUE(writeFile(file, damage));
        Preferences fresh(folder);
        EXPECT_FALSE(fresh.has("cash"));
        EXPECT_THAT(fresh.takeProblem(), Optional(HasSubstr("damaged-")));
        // Saved when fresh dies, and in the next round replaced by the next damage.
        fresh.setInt("cash", 1);
    }
    // Each damaged file keeps its bytes under a number of its own, so a later one does not replace
    // an earlier one.
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(readFile(folder / format("damaged-{}.db", number)), damages[number - 1]);
    EXPECT_EQ(savedCash(), 1);
}

TEST_F(Saving, ASaveOfAnotherShapeIsSetAsideAndANewOneWorks) {
    const std::string others[] = {
        "DROP TABLE preferences; CREATE TABLE preferences (key TEXT PRIMARY KEY, value, extra NOT NULL) WITHOUT ROWID",
        "DROP TABLE preferences; CREATE TABLE preferences (key INTEGER PRIMARY KEY, value)",
        "DROP TABLE preferences; CREATE TABLE preferences (key TEXT PRIMARY KEY COLLATE NOCASE, value) WITHOUT ROWID",
        "ALTER TABLE preferences RENAME TO kept; CREATE VIEW preferences AS SELECT * FROM kept",
        "CREATE TRIGGER keep BEFORE INSERT ON preferences BEGIN SELECT RAISE(IGNORE); END",
        "CREATE INDEX byValue ON preferences (value)",
        "CREATE TABLE other (x)",
    };
    // These files are sound databases, so only a look at their structure can tell them apart. With
    // the trigger, for one, inserts would vanish without an error.
    for (const std::string& sql : others) {
        // An empty folder makes the file set aside damaged-1 in each round.
        fs::remove_all(folder);
        saveCash(5);
        runSql(file, sql);
        {
            Preferences fresh(folder);
            EXPECT_FALSE(fresh.has("cash")) << sql;
            EXPECT_THAT(fresh.takeProblem(), Optional(HasSubstr("damaged-1.db"))) << sql;
            fresh.setInt("cash", 1);
            // Committed here and not left to the destructor, so that a failed write could still be
            // asked for.
            fresh.commit();
            EXPECT_EQ(fresh.takeProblem(), std::nullopt) << sql;
        }
        EXPECT_EQ(savedCash(), 1) << sql;
    }
}

TEST_F(Saving, SettingASaveAsideLosesNothingWhereverItIsStopped) {
    bool hasRunToTheEnd = false;
    // The child stops after its first rename, in the next round after its second, and so on until
    // it gets through without being stopped.
    for (int renames = 1; !hasRunToTheEnd; ++renames) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Not a save of ours, with its last writes in the log alone.
        runSql(file,
               "PRAGMA journal_mode = WAL; CREATE TABLE other (key, value); INSERT INTO other VALUES ('cash', 5)");
        // Without a log the value would already be in the main file, and losing the log would go
        // unnoticed.
        ASSERT_TRUE(fs::exists(file.string() + "-wal"));

        const pid_t starter = fork();
        if (starter == 0) {
            // Changes the child's copy only; the parent's stays 0, so its own renames go on
            // undisturbed.
            renamesToLive = renames;
            const Preferences started(folder);
            // Leaves at once, without the destructor or the rest of the test run. The status 1
            // tells this end from the 0 that a stopping rename gives.
            _exit(1);
        }
        int status = 0;
        waitpid(starter, &status, 0);
        hasRunToTheEnd = WEXITSTATUS(status) == 1;

        Preferences next(folder);
        // A start that was stopped on the way has not told the player yet.
        const auto problem = next.takeProblem();
        if (hasRunToTheEnd) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            EXPECT_THAT(problem, Optional(HasSubstr("damaged-1.db"))) << renames << " renames";
        }
        EXPECT_FALSE(next.has("cash"));
        // The 5 was in the log alone, so it can be read only if the log was moved along with its
        // database and under the matching name.
        EXPECT_EQ(queried(folder / "damaged-1.db", "SELECT value FROM other"), "5") << renames << " renames";
        // The second start completes what the first began and does not set anything aside again.
        EXPECT_FALSE(fs::exists(folder / "damaged-2.db"));
    }
}

TEST_F(Saving, AFolderThatCannotBeLockedStopsTheStart) {
    const auto refused = [&] {
        EXPECT_THAT([&] { Preferences{folder}; }, ThrowsMessage<SaveError>(HasSubstr("cannot be locked")));
    };
    fs::create_directories(folder);
    std::exception_ptr refusal;
    {
        // The sanitizers need descriptors of their own to look at an object, so it is looked at later.
        const NoneOf descriptors(RLIMIT_NOFILE);
        try {
            const Preferences started(folder);
        } catch (...) {
            // Keeps the exception beyond the block, where descriptors are available again.
            refusal = std::current_exception();
        }
    }
    ASSERT_TRUE(refusal) << "the start went on";
    EXPECT_THAT([&] { std::rethrow_exception(refusal); }, ThrowsMessage<SaveError>(HasSubstr("cannot be locked")));
    // The superuser is not bound by permissions, so the rest would not be refused.
    if (geteuid() == 0) return;
    // Without the right to read, the folder itself cannot be opened, though files in it still can.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    refused();
    // Given back so that the folder can be cleaned up.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(Saving, ASaveThatCannotBeReadIsNotTakenForAnEmptyOne) {
    // A folder in the place of the save: opening it fails, and it must stay where it is and not be
    // set aside.
    fs::create_directories(file);
    EXPECT_THAT([&] { Preferences{folder}; }, ThrowsMessage<SaveError>(HasSubstr("cannot be read")));
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(Saving, ASecondCopyOfTheGameIsTurnedAway) {
    const Preferences first(folder);
    // The lock holds even against a second opening within the same process.
    EXPECT_THAT([&] { Preferences{folder}; }, ThrowsMessage<SaveError>(HasSubstr("already running")));
}

TEST_F(Saving, AFullDiskKeepsTheOldSaveAndIsReportedOnceAndRetried) {
    saveCash(5);
    {
        const FullDisk full;
        saveCash(6);
    }
    EXPECT_EQ(savedCash(), 5);
    {
        Preferences values(folder);
        // Optional, so that the disk can be freed while values is still alive.
        std::optional<FullDisk> full(std::in_place);
        values.setInt("cash", 7);
        values.commit();
        const auto first = values.takeProblem();
        values.commit();
        const auto second = values.takeProblem();
        full.reset();
        // Looked at only after the limit is lifted, since until then no file could grow, a log of
        // the test's output included.
        EXPECT_THAT(first, Optional(HasSubstr("cannot be saved")));
        EXPECT_EQ(second, std::nullopt);
    }
    // The 7 was written by a later try, after both commits had failed.
    EXPECT_EQ(savedCash(), 7);
}

TEST_F(Saving, AReadOnlySaveIsStillRead) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    saveCash(5);
    fs::permissions(file, fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        Preferences values(folder);
        EXPECT_EQ(values.getInt("cash"), 5);
        values.setInt("cash", 6);
        values.commit();
        EXPECT_TRUE(values.takeProblem());
        // Permissions return before values dies, so its last try can still save the 6.
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_all);
    }
    EXPECT_EQ(savedCash(), 6);
}

TEST_F(Saving, AProcessKilledWhileBuyingNeverLeavesHalfAPurchase) {
    constexpr int purse = 1'000'000'000, price = 200;
    // A fixed seed draws the same waiting times in each run.
    Random moments(1);
    int packs = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t buyer = fork();
        if (buyer == 0) {
            // Ends only by being killed. The commit comes after all three changes, so cash, ledger
            // and packs must reach the disk together.
            for (Preferences values(folder);; values.commit()) {
                values.setInt("cash", values.getInt("cash", purse) - price);
                // A long value puts the price and the goods on different pages of the file.
                values.setString("ledger", std::string(9000, static_cast<char>('a' + values.getInt("packs") % 26)));
                values.setInt("packs", values.getInt("packs") + 1);
            }
        }
        // The early kills land while the file is being created, the later ones in commits and checkpoints.
        std::this_thread::sleep_for(std::chrono::microseconds(moments.whole(0, 1000 * (round + 1))));
        kill(buyer, SIGKILL);
        // Waits until the child is gone, and its lock with it, before the folder is opened again.
        waitpid(buyer, nullptr, 0);

        Preferences values(folder);
        ASSERT_EQ(values.takeProblem(), std::nullopt);
        // What an earlier round found on disk must still be there.
        ASSERT_GE(values.getInt("packs"), packs);
        packs = values.getInt("packs");
        // Each pack must have cost exactly one price: 3 packs leave 999,999,400.
        ASSERT_EQ(values.getInt("cash", purse), purse - price * packs);
    }
    // If each kill had come before the first commit, the checks above would have proved nothing.
    EXPECT_GT(packs, 0);
}

TEST_F(Saving, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path path = persistentDataPath() + "deep/catalogue.txt";
    ASSERT_TRUE(writeFile(path, "old"));
    // The limit ends with the function, before any expectation is checked.
    const bool wasWritten = [&] {
        const FullDisk full;
        return writeFile(path, "new");
    }();
    EXPECT_FALSE(wasWritten);
    EXPECT_EQ(readFile(options.dataFolder / "deep/catalogue.txt"), "old");
    // The failed write must not leave a partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);
}

} // namespace
} // namespace redoubt

/// Stands in for the C library's, so that a test can stop a process after any rename.
extern "C" int rename(const char* from, const char* to) noexcept {
    // Goes through renameat because calling rename here would call this function again.
    const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
    // The rename is already done when the process stops. With 2 to live, the first call lowers the
    // count to 1 and the second exits here.
    if (redoubt::renamesToLive == 1) _exit(0);
    if (redoubt::renamesToLive > 1) --redoubt::renamesToLive;
    return result;
}

/*
 * Starts the real programs as child processes over temporary data folders and judges them by exit
 * status, output and the files they leave; the lock and the default data folder are also called
 * directly. Where timing matters, a test first waits for a sign from the running program, such as
 * the lock held or an event journaled, and reads the output after Wait. InChild forks the test
 * process itself, so that a changed environment or user id ends with the child.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "tests/app/Programs.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The journal of the launch over `data` shows that event of the game's analytics.
bool Journaled(const std::filesystem::path& data, const std::string& event) {
    // A journal that does not exist yet reads as empty, so polling from the program's start gives
    // false, not an error.
    return Contents(data / "sdk-journal.jsonl").find("\"name\":\"" + event + "\"") != std::string::npos;
}

bool AnyDamaged(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The whole path is searched, so a file inside a damaged folder counts too.
        if (entry.path().string().find(".damaged") != std::string::npos) return true;
    }
    return false;
}

TEST(Launch, ASecondGameOverAFolderInUseRefusesAndTheFirstPlaysOnWhole) {
    const Engine::TemporaryFolder work;
    const std::filesystem::path data = work.Path() / "data";
    Program first("playtest", {"--levels", "3", "--data-dir", data.string()}, work.Path());
    // Without this wait the second program could take the lock first, and the roles would swap.
    ASSERT_TRUE(first.WaitUntilItHolds(data)) << first.Err();

    for (const std::string name : {"grimvale", "playtest"}) {
        Program second(name, {"--data-dir", data.string()}, work.Path());
        EXPECT_NE(second.Wait(), 0) << name;
        EXPECT_EQ(second.Err(), "The game is already running over " + data.string() +
                                    ": close it first, or give another folder with --data-dir.\n")
            << name;
        EXPECT_EQ(second.Out(), "") << name;
    }

    EXPECT_EQ(first.Wait(), 0) << first.Err();
    EXPECT_THAT(first.Out(), HasSubstr("won 3 of 3 levels"));
    // The next launch reads every file that the first left, and goes on from its progress.
    Program next("playtest", {"--levels", "1", "--data-dir", data.string()}, work.Path());
    EXPECT_EQ(next.Wait(), 0) << next.Err();
    // Three levels won in a new folder move the index from 0 to 3, so the refused programs cost no
    // progress.
    EXPECT_THAT(next.Out(), HasSubstr("at the start: level index 3,"));
    // The first letter is left out to match both "Damaged" and "damaged".
    EXPECT_THAT(next.Err(), Not(HasSubstr("amaged")));
    EXPECT_FALSE(AnyDamaged(data));
}

TEST(Launch, AGameThatWasKilledLeavesItsFolderFree) {
    const Engine::TemporaryFolder work;
    const std::filesystem::path data = work.Path() / "data";
    // A hundred levels keep the program playing until the kill lands.
    Program killed("playtest", {"--levels", "100", "--data-dir", data.string()}, work.Path());
    // Killed in its first level, with the boot's files written and the save file in use.
    ASSERT_TRUE(killed.WaitUntil([&] { return Journaled(data, "level_start"); })) << killed.Err();
    killed.Kill();
    EXPECT_EQ(killed.Wait(), -1);
    ASSERT_TRUE(Journaled(data, "level_start")) << "it was killed before its first level";

    Program next("playtest", {"--levels", "1", "--data-dir", data.string()}, work.Path());
    EXPECT_EQ(next.Wait(), 0) << next.Err();
    EXPECT_THAT(next.Out(), HasSubstr("won 1 of 1 levels"));
}

TEST(Launch, TheLockKeepsOutASecondHolderInTheSameProcessUntilItIsLetGo) {
    const Engine::TemporaryFolder work;
    const std::filesystem::path data = work.Path() / "made/here";
    {
        const Engine::DataFolderLock lock(data);
        EXPECT_TRUE(std::filesystem::is_directory(data));
        // The braces matter: with parentheses the statement would declare a variable named data. A
        // lock owned per process, as fcntl's classic record locks are, would let this second
        // holder in.
        EXPECT_THROW(Engine::DataFolderLock{data}, Engine::DataFolderInUse);
    }
    EXPECT_NO_THROW(Engine::DataFolderLock{data});
    EXPECT_TRUE(std::filesystem::is_empty(data)) << "the lock wrote into the folder";
}

TEST(Launch, AnEmptyDataFolderIsAPlainError) {
    const Engine::TemporaryFolder work;
    for (const std::string name : {"grimvale", "playtest"}) {
        Program program(name, {"--data-dir", ""}, work.Path());
        EXPECT_NE(program.Wait(), 0) << name;
        EXPECT_EQ(program.Err(), "--data-dir is empty: give the folder where progress is kept.\n") << name;
    }
}

TEST(Launch, ASceneThatIsNoAssetsNameIsAPlainErrorAndAHugeArgumentIsQuotedShort) {
    const Engine::TemporaryFolder work;
    const std::string data = (work.Path() / "data").string();
    // Each name reaches the program as one argument without a shell, so the semicolon and the
    // newline arrive as they are.
    for (const std::string scene : {"../../../etc/passwd", "scenes/../../x", "/etc/passwd", "sam ple", "scenes//Sample",
                                    "sample;reboot", "scenes/Sample\n"}) {
        Program program("grimvale", {"--data-dir", data, "--scene", scene}, work.Path());
        EXPECT_NE(program.Wait(), 0) << scene;
        EXPECT_THAT(program.Err(), HasSubstr("is not a scene's name")) << scene;
    }
    // Linux refuses a single argument of 128 kB or more, so 100,000 characters is large and still
    // lets the program start.
    const std::string huge(100'000, '7');
    // The first pair spells out its type because the list's element type is deduced from it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--size", huge}, {"--seed", huge + "x"}, {"--scene", huge + "/.."}}) {
        Program program("grimvale", {"--data-dir", data, arguments[0], arguments[1]}, work.Path());
        EXPECT_NE(program.Wait(), 0) << arguments[0];
        EXPECT_LT(program.Err().size(), 600U) << arguments[0];
        EXPECT_THAT(program.Err(), HasSubstr(" bytes in all)")) << arguments[0];
    }
}

/// What `run` gives in a child process, which may change what it likes of itself first.
std::string InChild(const std::function<std::string()>& run) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string said;
        // An exception that left this block would unwind into the child's copy of the test runner.
        try {
            said = run();
        } catch (const std::exception& failure) {
            said = std::string("threw: ") + failure.what();
        }
        [[maybe_unused]] const auto written = write(ends[1], said.data(), said.size());
        // Skips exit handlers and the flushing of buffers copied from the parent, which would
        // print its pending output twice.
        _exit(0);
    }
    // While the parent holds a write end, read does not report the end of the data, and the loop
    // below would hang.
    close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(ends[0]);
    // Reaped after the reading: a child with more to say than the pipe holds would block in write
    // while the parent waited here.
    waitpid(child, nullptr, 0);
    return said;
}

TEST(Launch, WithoutHomeTheDataFolderIsInTheAccountsHomeOrAPlainError) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const std::string expected = (std::filesystem::path(account->pw_dir) / ".local/share/grimvale").string();
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        // The three values of HOME, unset, empty and relative, must all fall back to the password
        // database.
        EXPECT_EQ(InChild([home] {
                      unsetenv("XDG_DATA_HOME");
                      home ? setenv("HOME", home, 1) : unsetenv("HOME");
                      return Engine::DefaultDataFolder().string();
                  }),
                  expected)
            << (home ? home : "unset");
    }

    // An account that the password database does not know.
    constexpr uid_t kStranger = 3999999;
    if (getuid() != 0 || getpwuid(kStranger)) GTEST_SKIP() << "needs root, and a user id with no account";
    EXPECT_EQ(InChild([] {
                  unsetenv("XDG_DATA_HOME");
                  unsetenv("HOME");
                  // Giving up root cannot be undone, hence the child. A failure comes back as text
                  // that differs from the expected message.
                  if (setuid(kStranger) != 0) return std::string("setuid failed");
                  return Engine::DefaultDataFolder().string();
              }),
              "threw: The data folder cannot be found: HOME is not set and the account has no home folder. Give one "
              "with --data-dir.");
}

}  // namespace
}  // namespace Testing

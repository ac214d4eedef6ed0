#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"

extern char** environ;

namespace Testing {

inline std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// One of the programs that stand beside the tests, run with its output in files of `logs`. `prepare` runs in the
/// child before the program starts, and may make only system calls; if it fails, the child exits with 126.
class Program {
public:
    Program(const std::string& name, const std::vector<std::string>& arguments, const std::filesystem::path& logs,
            bool (*prepare)(const char* folder) = nullptr, const std::filesystem::path& prepared = {})
        : _out(logs / (name + "-" + std::to_string(++_count) + ".out")), _err(_out) {
        _err.replace_extension(".err");
        std::vector<std::string> words{(Engine::ExecutableFolder() / name).string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int out = open(_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = open(_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (out < 0 || err < 0 || in < 0) throw std::system_error(errno, std::generic_category(), _out.string());
        _pid = fork();
        if (_pid == 0) {
            dup2(in, STDIN_FILENO);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            if (prepare && !prepare(prepared.c_str())) _exit(kNotPrepared);
            execve(argv.front(), argv.data(), environ);
            _exit(kNotStarted);
        }
        close(out);
        close(err);
        close(in);
        if (_pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    }
    ~Program() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            Wait();
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static constexpr int kNotPrepared = 126;
    static constexpr int kNotStarted = 127;

    /// Until `condition` holds, looked at every few milliseconds; false when the program ended first, or after a
    /// minute.
    template <class Condition>
    bool WaitUntil(Condition condition) const {
        constexpr auto kLongest = std::chrono::seconds(60);
        constexpr auto kBetweenLooks = std::chrono::milliseconds(10);
        const auto end = std::chrono::steady_clock::now() + kLongest;
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            siginfo_t ended{};
            if (waitid(P_PID, _pid, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0) return false;
            std::this_thread::sleep_for(kBetweenLooks);
        }
        return false;
    }
    /// Until it holds the lock on the folder, as the kernel's table of locks shows; false when it ended first.
    bool WaitUntilItHolds(const std::filesystem::path& folder) const {
        return WaitUntil([&] {
            struct stat status {};
            if (stat(folder.c_str(), &status) != 0) return false;
            std::ifstream locks("/proc/locks");
            const std::string inode = ":" + std::to_string(status.st_ino) + " ";
            for (std::string line; std::getline(locks, line);) {
                if (line.find(" " + std::to_string(_pid) + " ") != std::string::npos &&
                    line.find(inode) != std::string::npos)
                    return true;
            }
            return false;
        });
    }
    /// Its exit status; -1 for a signal.
    int Wait() {
        int status = 0;
        while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() const { kill(_pid, SIGKILL); }

    std::string Out() const { return Contents(_out); }
    std::string Err() const { return Contents(_err); }

private:
    static inline int _count = 0;
    std::filesystem::path _out;
    std::filesystem::path _err;
    pid_t _pid = -1;
};

}  // namespace Testing

#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

/// A web server on a free port of this machine. Say what it answers before asking it anything.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string address);
    /// Takes the request and says nothing. Use it with `Http::SetFramesWait(false)`.
    void StaySilent(const std::string& path);

    std::string Address(std::string_view path = {}) const;
    int RequestCount() const { return _requests; }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::atomic<int> _requests = 0;
    std::promise<void> _closing;
    std::shared_future<void> _closed = _closing.get_future();
    std::thread _thread;
};

}  // namespace Testing

/*
 * Runs an HTTP server on a thread of its own, so that a test can make real requests over loopback.
 * The constructor binds the port, starts the thread and returns once the server is running; paths
 * are then given GET handlers, and `Address` builds the URL to ask for.
 */
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace Testing {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

using httplib::Request;
using httplib::Response;

LoopbackServer::LoopbackServer()
    : _server(std::make_unique<httplib::Server>()), _port(_server->bind_to_any_port(kHost)) {
    if (_port < 0) throw std::runtime_error("No loopback port is free.");
    // A connection that is kept alive would hold up the server's end.
    _server->set_keep_alive_max_count(1);
    // Runs before a route is looked up, so requests for unknown paths count too; `Unhandled` hands
    // them on to the routes.
    _server->set_pre_routing_handler([this](const Request&, Response&) {
        ++_requests;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // One that is not running yet would not hear that it is to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Lets go of the handlers that `StaySilent` holds. While one still waits, the server cannot
    // finish and the join would hang.
    _closing.set_value();
    _server->stop();
    _thread.join();
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    _server->Get(path, [body = std::move(body), status](const Request&, Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string address) {
    _server->Get(
        path, [address = std::move(address)](const Request&, Response& response) { response.set_redirect(address); });
}

void LoopbackServer::StaySilent(const std::string& path) {
    _server->Get(path, [closed = _closed](const Request&, Response&) { closed.wait(); });
}

std::string LoopbackServer::Address(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kHost, _port, path);
}

}  // namespace Testing

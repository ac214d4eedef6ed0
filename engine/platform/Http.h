#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Pending.h"

namespace Engine {

struct HttpResponse {
    enum class Result {
        Success,
        ConnectionError,  ///< No answer: also a bad address, a refused redirect or an untrusted certificate.
        ProtocolError,    ///< An answer whose status is not 2xx; 404 for a packaged file that is missing.
        TimedOut,
        TooLarge,
    };

    bool Succeeded() const { return result == Result::Success; }

    Result result = Result::Success;
    /// 0 when no answer came.
    int status = 0;
    std::string body{};
    /// Why it did not succeed.
    std::string error{};
};

struct HttpOptions {
    /// For the whole transfer, on the runtime's clock; on a virtual one, also in real time (see `Http`).
    TimeSpan timeout = std::chrono::seconds(30);
    std::size_t maxBytes = std::size_t{4} << 20U;
};

/// GET requests that never hold up a frame: `Slot<Http>()`. Main thread only.
///
/// On a virtual clock the frame after a request waits for the answer, so that a test against a loopback server repeats
/// however busy the machine: for as long as the request's time-out, in real time, after which it has timed out.
class Http {
public:
    Http();
    ~Http();

    /// Takes http://, https:// and packaged:// addresses (see `AppInfo`); redirects may lead to the first two only.
    /// The result comes at the start of a later frame. It never fails: the response says what went wrong.
    Pending<HttpResponse> Get(std::string_view address, const HttpOptions& options = {});

    /// Lets frames on a virtual clock run on without an answer: for tests of a server that stays silent.
    void SetFramesWait(bool wait) { _framesWait = wait; }

private:
    class Transfers;

    void Poll();

    std::unique_ptr<Transfers> _transfers;
    bool _framesWait = true;
    Subscription _onFrame;
};

}  // namespace Engine

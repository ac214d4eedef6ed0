/*
 * Runs GET requests through one libcurl multi handle, driven from the platform phase of the frame.
 * `Start` puts a `Transfer` in the list; packaged files, malformed addresses and failed set-ups
 * get their response there, the others while libcurl is advanced or when their time runs out.
 * `Poll` alone resolves the pending results, so even an immediate failure reaches the caller
 * through a poll.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

using Result = HttpResponse::Result;
using RealClock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr int kOk = 200;
constexpr int kFirstRedirection = 300;
constexpr int kNotFound = 404;
constexpr int kPollMilliseconds = 20;

HttpResponse Failure(Result result, std::string error) {
    return {.result = result, .error = std::move(error)};
}

HttpResponse TooLarge(std::size_t maxBytes) {
    return Failure(Result::TooLarge, Format("The answer is longer than {0} bytes", maxBytes));
}

HttpResponse Answer(int status, std::string body) {
    // 204 succeeds, while 304 and 404 do not; the body is kept either way, so that a caller can
    // read an error page.
    if (status >= kOk && status < kFirstRedirection) return {.status = status, .body = std::move(body)};
    return {Result::ProtocolError, status, std::move(body), Format("HTTP status {0}", status)};
}

HttpResponse ReadPackaged(const std::filesystem::path& file, std::size_t maxBytes) {
    try {
        std::optional<std::string> body = Slot<Files>().Read(file, maxBytes);
        if (!body) return Answer(kNotFound, {});
        return Answer(kOk, std::move(*body));
    } catch (const FileTooLarge&) {
        return TooLarge(maxBytes);
    } catch (const FileError& error) {
        return Failure(Result::ConnectionError, error.what());
    }
}

struct Transfer {
    static std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Written as a subtraction, which cannot wrap because `body` never grows past `maxBytes`:
        // with a limit of 10 and 8 bytes held, 2 more fit and 3 do not.
        if (count > transfer.maxBytes - transfer.body.size()) {
            transfer.response = TooLarge(transfer.maxBytes);
            // Taking fewer bytes than were given makes libcurl abort the transfer with a write
            // error.
            return 0;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode code) {
        // An abort from `Receive` arrives here as a plain write error, which would hide the more
        // exact `TooLarge`.
        if (response) return;
        // libcurl writes a `long` through this pointer, so a narrower type would be overrun.
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response = code == CURLE_OK ? Answer(static_cast<int>(status), std::move(body))
                                    : Failure(Result::ConnectionError, curl_easy_strerror(code));
    }

    Pending<HttpResponse> pending;
    TimeSpan timeout{};
    TimeSpan deadline{};
    std::size_t maxBytes = 0;
    /// Until when the frame on a virtual clock waits for it.
    std::optional<RealClock::time_point> patienceEnd;
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
    std::string body;
    std::optional<HttpResponse> response;
};

}  // namespace

class Http::Transfers {
public:
    // `_running` is destroyed before `_multi`, and libcurl wants each easy handle removed from the
    // multi handle before it is cleaned up.
    ~Transfers() {
        for (const Transfer& transfer : _running) Detach(transfer);
    }

    Pending<HttpResponse> Start(const std::string& address, const HttpOptions& options) {
        Transfer& transfer = _running.emplace_back();
        transfer.timeout = options.timeout;
        transfer.deadline = Slot<Clock>().Monotonic() + options.timeout;
        transfer.maxBytes = options.maxBytes;
        if (const auto file = Slot<AppInfo>().PackagedFile(address)) {
            transfer.response = ReadPackaged(*file, options.maxBytes);
        } else if (address.find("://") == std::string::npos) {
            // libcurl would guess a scheme, and send in the clear what was meant for https.
            transfer.response = Failure(Result::ConnectionError, Format("\"{0}\" is not an address", address));
        } else if (!Connect(transfer, address)) {
            transfer.response = Failure(Result::ConnectionError, "The request could not be started");
        }
        return transfer.pending;
    }

    void Poll(bool waitForAnswers) {
        if (_running.empty()) return;
        Advance();
        // The loop ends because `IsAnswerAwaited` fails each transfer whose real time is up. A
        // transfer without a response has been connected, so `_multi` exists here.
        while (waitForAnswers && IsAnswerAwaited()) {
            // Returns early when a socket has something to do, and after 20 ms at the latest, so
            // that the time limits are checked even if the server is silent.
            curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
            Advance();
        }
        const TimeSpan now = Slot<Clock>().Monotonic();
        for (Transfer& transfer : _running) {
            // Looked at after `Advance`, so an answer that came in the same frame as the deadline
            // still wins.
            if (!transfer.response && now >= transfer.deadline) {
                transfer.response = Failure(Result::TimedOut, "The request timed out");
            }
            if (!transfer.response) continue;
            Detach(transfer);
            // A request started from within this call would be appended to the list, which leaves
            // the iteration valid.
            transfer.pending.Resolve(std::move(*transfer.response));
        }
        // Destroys the easy handles, which `Detach` has taken out of the multi handle by now.
        _running.remove_if([](const Transfer& transfer) { return transfer.pending.IsDone(); });
    }

private:
    bool Connect(Transfer& transfer, const std::string& address) {
        transfer.handle.reset(curl_easy_init());
        CURL* const handle = transfer.handle.get();
        if (!_multi) _multi.reset(curl_multi_init());
        if (!handle || !_multi) return false;

        const AppInfo& app = Slot<AppInfo>();
        const auto set = [handle](CURLoption option, auto value) {
            return curl_easy_setopt(handle, option, value) == CURLE_OK;
        };
        // The chain stops at the first option that is refused, so no request goes out with
        // certificate checks or protocol limits missing. libcurl copies the strings, which may be
        // temporaries, but keeps the bare pointer to `transfer`.
        return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_ACCEPT_ENCODING, "") &&
               // Giving up must not wait for a name look-up that hangs.
               set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_USERAGENT, (app.productName + '/' + app.version).c_str()) &&
               set(CURLOPT_WRITEFUNCTION, &Transfer::Receive) && set(CURLOPT_WRITEDATA, &transfer) &&
               curl_multi_add_handle(_multi.get(), handle) == CURLM_OK;
    }

    void Detach(const Transfer& transfer) {
        // Packaged files and malformed addresses have no handle, and before the first connection
        // there is no `_multi` either.
        if (_multi && transfer.handle) curl_multi_remove_handle(_multi.get(), transfer.handle.get());
    }

    void Advance() {
        if (!_multi) return;
        int left = 0;
        curl_multi_perform(_multi.get(), &left);
        while (const CURLMsg* const message = curl_multi_info_read(_multi.get(), &left)) {
            for (Transfer& transfer : _running) {
                // Only noted here and detached later in `Poll`, because libcurl's message does not
                // outlive the removal of its handle.
                if (transfer.handle.get() == message->easy_handle) transfer.Finish(message->data.result);
            }
        }
    }

    /// However slow the server, the answer or its absence is seen in the same frame: one that does not come within
    /// the request's time-out, in real time, has timed out.
    bool IsAnswerAwaited() {
        const RealClock::time_point now = RealClock::now();
        bool awaited = false;
        for (Transfer& transfer : _running) {
            if (!transfer.patienceEnd) {
                // Real time counts from the first frame that waits, not from `Start`.
                transfer.patienceEnd = now + std::chrono::duration_cast<RealClock::duration>(transfer.timeout);
            }
            if (!transfer.response && now >= *transfer.patienceEnd) {
                transfer.response = Failure(Result::TimedOut, "The request timed out");
            }
            // No early exit, as every transfer needs its limit set and checked on each pass.
            awaited = awaited || !transfer.response;
        }
        return awaited;
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{nullptr, curl_multi_cleanup};
    /// A list, because libcurl holds their addresses.
    std::list<Transfer> _running;
};

// The subscription is the last member: `_transfers` exists before the first poll, and is freed
// only after `_onFrame` is gone.
Http::Http()
    : _transfers(std::make_unique<Transfers>()),
      _onFrame(Slot<FrameLoop>().On(Phase::Platform).Connect({this, &Http::Poll})) {}

// Defined here because `unique_ptr` needs the complete `Transfers` to delete it.
Http::~Http() = default;

Pending<HttpResponse> Http::Get(std::string_view address, const HttpOptions& options) {
    return _transfers->Start(std::string(Trim(address)), options);
}

void Http::Poll() {
    _transfers->Poll(_framesWait && Slot<Clock>().IsVirtual());
}

}  // namespace Engine

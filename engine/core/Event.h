#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// Ends one subscription when destroyed. It may outlive its event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Action cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        std::exchange(_cancel, std::exchange(other._cancel, nullptr))();
        return *this;
    }
    ~Subscription() { _cancel(); }

private:
    Action _cancel;
};

template <class Signature>
class BasicEvent;

/// A list of callbacks, called in subscription order and as the list was when the raise began.
///
/// Subscribing is safe from any thread; callbacks run on the raising one. An exception ends the raise and reaches the
/// raiser. A raise allocates nothing.
template <class R, class... Args>
class BasicEvent<R(Args...)> {
public:
    using Listener = Callback<R(Args...)>;

    BasicEvent() = default;
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;

    /// An empty listener is ignored; one subscribed twice runs twice.
    void Subscribe(Listener listener) {
        if (!listener) return;
        _state->Edit([&](List& list) { list.push_back(std::move(listener)); });
    }

    /// Removes the listener's last subscription, if it has one.
    void Unsubscribe(const Listener& listener) { _state->Remove(listener); }

    /// Subscribes for as long as the result is kept.
    [[nodiscard]] Subscription Connect(const Listener& listener) {
        Subscribe(listener);
        return Subscription([weak = std::weak_ptr(_state), listener] {
            if (const auto state = weak.lock()) state->Remove(listener);
        });
    }

    void Clear() {
        _state->Edit([](List& list) { list.clear(); });
    }

    bool HasListeners() const {
        if (const auto list = _state->Snapshot()) {
            for (const Listener& listener : *list) {
                if (listener) return true;
            }
        }
        return false;
    }

    /// Gives the last listener's answer, or the default one when nobody listens.
    R Raise(Args... args) const {
        const auto list = _state->Snapshot();
        if constexpr (std::is_void_v<R>) {
            if (!list) return;
            for (const Listener& listener : *list) listener(args...);
        } else {
            R answer{};
            if (!list) return answer;
            for (const Listener& listener : *list) {
                if (listener) answer = listener(args...);
            }
            return answer;
        }
    }

private:
    using List = std::vector<Listener>;

    /// A list is never changed once published, so that a raise can walk it without a lock.
    struct State {
        std::shared_ptr<const List> Snapshot() {
            const std::scoped_lock lock(mutex);
            return list;
        }

        template <class Change>
        void Edit(Change change) {
            std::shared_ptr<const List> retired;  // Freed after the lock: a closure's destructor may unsubscribe.
            const std::scoped_lock lock(mutex);
            auto next = list ? std::make_shared<List>(*list) : std::make_shared<List>();
            std::erase_if(*next, [](const Listener& listener) { return !listener; });
            change(*next);
            retired = std::exchange(list, std::move(next));
        }

        void Remove(const Listener& listener) {
            Edit([&](List& edited) {
                for (auto entry = edited.end(); entry != edited.begin();) {
                    if (*--entry != listener) continue;
                    edited.erase(entry);
                    return;
                }
            });
        }

        std::mutex mutex;
        std::shared_ptr<const List> list;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class... Args>
using Event = BasicEvent<void(Args...)>;

/// An event that asks a question: every listener runs, and the last one's answer counts.
template <class Answer, class... Args>
using Request = BasicEvent<Answer(Args...)>;

}  // namespace Engine

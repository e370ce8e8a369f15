#pragma once
// A multicast callback list; a listener may be removed while the signal is being raised.
// An owner that may die before the signal listens through a Connection, which takes its
// listener off when it goes; a Connection that outlives its signal does nothing.
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace engine {

class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : drop(std::exchange(other.drop, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            drop = std::exchange(other.drop, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto d = std::exchange(drop, nullptr)) d();
    }

private:
    template <typename...>
    friend class Signal;
    explicit Connection(std::function<void()> d) : drop(std::move(d)) {}

    std::function<void()> drop;
};

template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    // Connections point at this signal's listeners; a copy would share them.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    int Add(Callback cb) {
        if (!core) core = std::make_shared<Core>();
        core->listeners[core->nextId] = std::move(cb);
        return core->nextId++;
    }
    /// Like Add, but the listener goes when the returned connection goes.
    [[nodiscard]] Connection Connect(Callback cb) {
        const int id = Add(std::move(cb));
        return Connection([weak = std::weak_ptr<Core>(core), id] {
            if (auto alive = weak.lock()) alive->listeners.erase(id);
        });
    }
    void Remove(int id) {
        if (core) core->listeners.erase(id);
    }
    void Clear() {
        if (core) core->listeners.clear();
    }
    bool Empty() const { return !core || core->listeners.empty(); }

    void operator()(Args... args) const {
        if (!core) return;
        const auto keep = core;       // a listener may free the signal itself
        auto copy = keep->listeners;  // listeners added or removed during dispatch take effect next time
        for (auto& [id, cb] : copy) {
            if (keep->listeners.count(id)) cb(args...);
        }
    }

private:
    struct Core {
        std::map<int, Callback> listeners;
        int nextId = 1;
    };
    std::shared_ptr<Core> core;
};

}  // namespace engine

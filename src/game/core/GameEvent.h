#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

// The (empty) arguments of the game-wide events.
struct EventArgs {};

// A multicast event: handlers run in subscription order with the sender and empty arguments.
// Raise only runs when there are handlers, and a handler may subscribe or unsubscribe others
// while it runs (the list is copied first).
class GameEvent {
public:
    using Handler = std::function<void(engine::Object* sender, const EventArgs& args)>;
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        handlers_.emplace_back(++next_, std::move(handler));
        return next_;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    void Clear() { handlers_.clear(); }

    void Raise(engine::Object* sender) const {
        if (handlers_.empty()) return;
        auto copy = handlers_;
        for (auto& [token, handler] : copy)
            if (handler) handler(sender, EventArgs{});
    }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 0;
};

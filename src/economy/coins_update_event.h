#pragma once
// Handlers with no arguments, raised in the order they subscribed. A subscriber is known by its
// own address, so it can leave again.
#include <functional>
#include <utility>
#include <vector>

using CoinsUpdateStatus = std::function<void()>;

class CoinsUpdateEvent {
public:
    void Subscribe(const void* subscriber, CoinsUpdateStatus handler) {
        handlers_.emplace_back(subscriber, std::move(handler));
    }
    // Removes the subscriber's earliest handler, as many times as it is called.
    void Unsubscribe(const void* subscriber) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == subscriber) {
                handlers_.erase(it);
                return;
            }
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    std::size_t subscriberCount() const { return handlers_.size(); }
    // A handler may subscribe or leave while it runs; the others of this raise still run.
    void Raise() const {
        auto handlers = handlers_;
        for (auto& h : handlers) h.second();
    }

private:
    std::vector<std::pair<const void*, CoinsUpdateStatus>> handlers_;
};

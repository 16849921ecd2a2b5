#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

namespace Quorlin::Game::WebBridge {

class ResponseHandler;

/// A social call of a web build that the hosting page performs; its answer comes back by key.
class Request : public Core::Object {
public:
    explicit Request(std::shared_ptr<ResponseHandler> handler) : _handler(std::move(handler)) {}

    virtual std::string Key() const = 0;
    /// Straight to the page, without the queue.
    void Send() { PerformSend(); }
    /// The page's answer: ignored once disposed; otherwise parsed, then handled.
    void CheckListener(const std::string& result);
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    ResponseHandler* Handler() const { return _handler.get(); }

protected:
    virtual void PerformCheckListener() = 0;
    virtual void PerformSend() = 0;
    virtual void PerformDispose() = 0;

private:
    friend class EventBus;
    std::shared_ptr<ResponseHandler> _handler;
    bool _disposed = false;
};

}  // namespace Quorlin::Game::WebBridge

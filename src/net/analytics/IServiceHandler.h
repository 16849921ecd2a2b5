#pragma once

namespace Quorlin::Game {

class EventData;

/// Turns one analytics record into what a back end sends.
class IServiceHandler {
public:
    virtual ~IServiceHandler() = default;
    virtual void Handle(const EventData& record) = 0;
};

/// The handler of a back end's default events; no back end of the game has any, so it ignores all.
class IgnoringServiceHandler : public IServiceHandler {
public:
    void Handle(const EventData&) override {}
};

}  // namespace Quorlin::Game

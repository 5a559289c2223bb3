#pragma once

namespace seerlex {

// Is the machine connected to a network: asked once at start-up.
class OnlineQuery {
public:
    virtual ~OnlineQuery() = default;
    virtual bool isOnline() = 0;
};

// Online means at least one network interface that is up and running, is not a loopback and
// has an address. It says nothing about whether a given site answers.
class NetworkInterfaceQuery : public OnlineQuery {
public:
    bool isOnline() override;
};

}  // namespace seerlex

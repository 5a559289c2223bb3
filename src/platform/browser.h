#pragma once

class QUrl;

namespace seerlex {

// Hands a web address to the user's default browser and returns at once; failures are silent.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& address) = 0;
};

class DesktopBrowser : public Browser {
public:
    void open(const QUrl& address) override;
};

}  // namespace seerlex

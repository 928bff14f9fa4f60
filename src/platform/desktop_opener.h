#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tessaline::platform {

// Asks the desktop to open an address in the application the user chose for it: a web page
// in the browser, a local document in its viewer. Pages receive one from the main window, and
// tests give them a FakeDesktopOpener instead.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // True when the desktop accepted the address. Addresses other than http, https and file
    // are refused without being handed on, so a data file can never make the program run
    // anything.
    virtual bool open(const QUrl& address) = 0;
};

// http, https or file, and well formed.
bool is_openable_address(const QUrl& address);

// The desktop's own service (QDesktopServices; xdg-open on Linux desktops).
class SystemDesktopOpener : public DesktopOpener {
public:
    bool open(const QUrl& address) override;
};

// Records what would have been opened, and applies the same address rule.
class FakeDesktopOpener : public DesktopOpener {
public:
    bool open(const QUrl& address) override {
        if (!is_openable_address(address)) return false;
        opened.append(address.toString());
        return accept;
    }
    QStringList opened;
    bool accept = true;  // what the desktop answers
};

}  // namespace tessaline::platform

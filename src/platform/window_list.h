#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tessaline::platform {

struct TopLevelWindow {
    std::uint32_t id = 0;
    QString title;
    QString window_class;  // the class part of WM_CLASS, e.g. "rasmol"
    qint64 pid = 0;        // 0 when the window does not say
};

// The desktop's top-level windows, and the requests a program may make to another's window.
class WindowList {
public:
    virtual ~WindowList() = default;
    // Empty when there is no display.
    virtual QList<TopLevelWindow> windows() = 0;
    // Un-minimise and un-maximise, bring to the top, ask to close (the owner may ask to save).
    virtual bool restore(std::uint32_t id) = 0;
    virtual bool raise(std::uint32_t id) = 0;
    virtual bool close(std::uint32_t id) = 0;
};

// X11 through libxcb: the window manager's _NET_CLIENT_LIST, else the root's children that
// carry a name. Closing goes through the window manager (_NET_CLOSE_WINDOW) when it offers
// it, else straight to the window (WM_DELETE_WINDOW).
class X11WindowList : public WindowList {
public:
    explicit X11WindowList(QString display = {});  // empty: $DISPLAY
    ~X11WindowList() override;
    X11WindowList(const X11WindowList&) = delete;
    X11WindowList& operator=(const X11WindowList&) = delete;

    QList<TopLevelWindow> windows() override;
    bool restore(std::uint32_t id) override;
    bool raise(std::uint32_t id) override;
    bool close(std::uint32_t id) override;

private:
    bool connected();
    QString display_;
    struct Connection;
    Connection* c_ = nullptr;
};

// Windows given by the test; requests recorded as "restore 5", "raise 5", "close 5".
class FakeWindowList : public WindowList {
public:
    QList<TopLevelWindow> windows() override { return list; }
    bool restore(std::uint32_t id) override { return record(QStringLiteral("restore"), id); }
    bool raise(std::uint32_t id) override { return record(QStringLiteral("raise"), id); }
    bool close(std::uint32_t id) override { return record(QStringLiteral("close"), id); }
    QList<TopLevelWindow> list;
    QStringList requests;

private:
    bool record(const QString& what, std::uint32_t id) {
        requests.append(what + QLatin1Char(' ') + QString::number(id));
        return true;
    }
};

}  // namespace tessaline::platform

#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tessaline::test {

// Answers the real modal dialogs a test opens: every few milliseconds the active modal widget,
// once it has been open `after_ms`, is handed to `answer`, which closes it (or leaves it open
// for a later tick). The timer runs inside the dialog's own event loop, as a user would act.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer, int after_ms = 0)
        : answer_(std::move(answer)), after_ms_(after_ms) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(5);
    }

    // Dialogs handed to `answer`, counted once each.
    int dialogs() const { return dialogs_; }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal != current_) {
            current_ = modal;
            open_for_.start();
            ++dialogs_;
        }
        if (open_for_.elapsed() >= after_ms_) answer_(modal);
    }

    std::function<void(QWidget*)> answer_;
    int after_ms_;
    QTimer timer_;
    QPointer<QWidget> current_;
    QElapsedTimer open_for_;
    int dialogs_ = 0;
};

}  // namespace tessaline::test

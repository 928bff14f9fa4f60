#include "ui/container_drag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tessaline::ui {
namespace {

// Follows the mouse in global coordinates so the container keeps up even when the handle
// moves under the cursor.
class ContainerDrag : public QObject {
public:
    ContainerDrag(QWidget* container, QObject* parent) : QObject(parent), container_(container) {}

protected:
    // The events of a drag stop here: the handle has nothing to do with them, and passed on
    // they would reach the page behind it as presses and moves of its own.
    bool eventFilter(QObject*, QEvent* event) override {
        if (!container_) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() != Qt::LeftButton) return false;
                dragging_ = true;
                press_global_ = e->globalPosition().toPoint();
                start_pos_ = container_->pos();
                container_->raise();
                return take(e);
            }
            case QEvent::MouseMove: {
                if (!dragging_) return false;
                auto* e = static_cast<QMouseEvent*>(event);
                container_->move(start_pos_ + e->globalPosition().toPoint() - press_global_);
                return take(e);
            }
            case QEvent::MouseButtonRelease:
                if (!dragging_) return false;
                dragging_ = false;
                return take(event);
            default:
                return false;
        }
    }

private:
    static bool take(QEvent* event) {
        event->accept();
        return true;
    }

    QPointer<QWidget> container_;
    bool dragging_ = false;
    QPoint press_global_;
    QPoint start_pos_;
};

}  // namespace

void install_container_drag(QWidget* container, QWidget* handle) {
    handle->installEventFilter(new ContainerDrag(container, handle));
}

}  // namespace tessaline::ui

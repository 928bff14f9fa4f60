#pragma once
class QWidget;

namespace tessaline::ui {

// Makes a press of the left button on `handle` drag `container` until release, as a window's
// title bar would: no bounds are applied. The container is raised when the drag starts.
// `handle` may be the container itself or any control inside it; several handles may drive one
// container.
void install_container_drag(QWidget* container, QWidget* handle);

}  // namespace tessaline::ui

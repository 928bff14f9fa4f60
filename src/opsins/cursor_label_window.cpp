#include "opsins/cursor_label_window.h"

#include <QLabel>
#include <QPalette>

namespace tessaline::opsins {

CursorLabelWindow::CursorLabelWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      label_(new QLabel(this)) {
    setObjectName(QStringLiteral("TForm_curseur"));
    // It follows the mouse: taking the focus would steal the Escape key from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    label_->setObjectName(QStringLiteral("lab_curseur_grille"));
    label_->setAutoFillBackground(true);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(palette);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The window's width is changed while carrying; the number must not wrap or be elided.
    label_->setWordWrap(false);

    resize(117, 17);
    label_->setGeometry(rect());
}

void CursorLabelWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

}  // namespace tessaline::opsins

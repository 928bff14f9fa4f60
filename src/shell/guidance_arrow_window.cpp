/*
 * Builds the frameless, always-on-top arrow window: a drawn arrow picture at the top and a small
 * word-wrapped label below it. place_label recomputes the label's box from the window size at
 * construction and after every resize, so callers can resize the window freely.
 */
#include "shell/guidance_arrow_window.h"

#include <QLabel>
#include <QPainter>
#include <QPolygonF>

namespace tessaline::shell {

QPixmap GuidanceArrowWindow::arrow_picture(int size) {
    QPixmap picture(size, size);
    // A transparent fill means only the polygon shows and the corners stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The point, the two shoulders and the stem are given as fractions of size, so the arrow
    // scales with the requested size.
    const QPolygonF arrow({{s * 0.5, s * 0.04},
                           {s * 0.92, s * 0.48},
                           {s * 0.66, s * 0.48},
                           {s * 0.66, s * 0.96},
                           {s * 0.34, s * 0.96},
                           {s * 0.34, s * 0.48},
                           {s * 0.08, s * 0.48}});
    // The outline width grows with size but never drops below one pixel: 18 gives 1 and 48 gives
    // 2.
    painter.setPen(QPen(QColor(120, 0, 0), std::max(1.0, s / 24)));
    painter.setBrush(QColor(230, 30, 30));
    painter.drawPolygon(arrow);
    return picture;
}

GuidanceArrowWindow::GuidanceArrowWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      image_(new QLabel(this)),
      label_(new QLabel(this)) {
    setObjectName(QStringLiteral("TForm_fleche"));
    // Showing the window does not take focus away from the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    image_->setObjectName(QStringLiteral("Image2"));
    image_->setPixmap(arrow_picture(picture_size));
    image_->setGeometry(0, 0, picture_size, picture_size);

    label_->setObjectName(QStringLiteral("Label1"));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Small enough for the longest name, "Pédagogiques", to fit the arrow's 75-pixel width.
    QFont font = label_->font();
    font.setPixelSize(10);
    label_->setFont(font);

    resize(75, picture_size + 36);
    place_label();
}

void GuidanceArrowWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_label();
}

void GuidanceArrowWindow::place_label() {
    // The label spans the window's width so two-line names wrap inside it.
    label_->setGeometry(0, picture_size + 2, width(), height() - picture_size - 2);
}

}  // namespace tessaline::shell

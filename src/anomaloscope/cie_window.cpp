#include "anomaloscope/cie_window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

#include "canvas/jpeg_codec.h"
#include "core/file_error.h"

namespace tessaline::anomaloscope {

CieWindow::CieWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      message_hook_([](QWidget* owner, const QString& title, const QString& text) {
          QMessageBox::warning(owner, title, text);
      }) {
    setObjectName(QStringLiteral("Form_cie"));
    setWindowTitle(QStringLiteral("Form_cie"));
    resize(design_width, design_height);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->move(0, 0);
}

bool CieWindow::load_diagram(const QString& jpeg_file) {
    QImage decoded;
    try {
        decoded = canvas::decode_jpeg(jpeg_file);
    } catch (const FileError& e) {
        if (message_hook_)
            message_hook_(parentWidget(), QStringLiteral("Diagramme CIE"),
                          QString::fromUtf8("Le diagramme CIE n'a pas pu être chargé.\n") +
                              QString::fromStdString(e.what()));
        return false;
    }
    diagram_ = std::move(decoded);
    set_display_mode(DisplayMode::natural);
    return true;
}

void CieWindow::set_display_mode(DisplayMode mode) {
    mode_ = mode;
    show_diagram();
    if (mode == DisplayMode::natural && has_diagram()) resize(diagram_.size());
}

void CieWindow::show_diagram() {
    Image1->setPixmap(has_diagram() ? QPixmap::fromImage(diagram_) : QPixmap());
    const bool stretched = mode_ == DisplayMode::stretched;
    Image1->setScaledContents(stretched);
    Image1->setGeometry(stretched || !has_diagram() ? rect()
                                                    : QRect(QPoint(0, 0), diagram_.size()));
}

void CieWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mode_ == DisplayMode::stretched || !has_diagram()) Image1->setGeometry(rect());
}

}  // namespace tessaline::anomaloscope

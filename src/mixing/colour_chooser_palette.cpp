/*
 * Builds a frameless modal palette of two rows of eight outlined colour squares and a close
 * button. A left press on any square calls choose_column for its column, which stores that
 * column's upper colour in couleur_choisie_ as an int and accepts the dialog. The close button
 * rejects it and leaves couleur_choisie_ as the caller set it.
 */
#include "mixing/colour_chooser_palette.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <functional>

#include "mixing/afterimage_questionnaire.h"

namespace tessaline::mixing {

namespace {

using colour::colour_value;
using colour::ColourValue;

// Left edges of the eight columns inside the group box, with gaps of 19 or 20 pixels.
constexpr std::array<int, ColourChooserPalette::columns> square_lefts = {8,  28,  48,  68,
                                                                         87, 107, 126, 146};
constexpr int square_tops[2] = {17, 36};
constexpr int square_size = 16;

QColor to_qcolor(ColourValue c) {
    return QColor(colour::red_of(c), colour::green_of(c), colour::blue_of(c));
}

// A plain filled square with a thin black outline that reports presses.
class ColourSquare : public QWidget {
public:
    ColourSquare(QWidget* parent, ColourValue fill, std::function<void()> on_press)
        : QWidget(parent), on_press_(std::move(on_press)) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, to_qcolor(fill));
        setPalette(palette);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Only the left button reports a press; other buttons are ignored.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) on_press_();
    }
    // The fill is the Window palette colour that autoFillBackground paints before this runs; the
    // outline ends at width-1 and height-1 so it stays on the widget's last pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    std::function<void()> on_press_;
};

}  // namespace

ColourValue ColourChooserPalette::upper_colour(int column) {
    return palette_upper_colour(column);
}

ColourValue ColourChooserPalette::lower_colour(int column) {
    return palette_lower_colour(column);
}

ColourChooserPalette::ColourChooserPalette(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      group_(new QGroupBox(QStringLiteral("Choisissez la couleur"), this)),
      close_button_(new QToolButton(group_)) {
    setObjectName(QStringLiteral("TForm_coul"));
    setWindowTitle(QStringLiteral("Choix couleur"));
    setModal(true);
    setFixedSize(172, 61);

    group_->setObjectName(QStringLiteral("GroupBox1"));
    group_->setGeometry(0, 0, 172, 61);
    group_->setAutoFillBackground(true);
    QPalette palette = group_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    group_->setPalette(palette);

    // Both squares of a column call choose_column with the same column, so either one hands out
    // the upper colour. Names run Shape1..Shape8 on top and Shape9..Shape16 below; for example row
    // 1, column 3 is Shape11 at index 10 of squares_.
    for (int row = 0; row < 2; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const ColourValue fill =
                row == 0 ? palette_upper_colour(column) : palette_lower_colour(column);
            auto* square =
                new ColourSquare(group_, fill, [this, column] { choose_column(column); });
            square->setObjectName(QStringLiteral("Shape%1").arg(row * columns + column));
            square->setGeometry(square_lefts[column - 1], square_tops[row], square_size,
                                square_size);
            squares_[row * columns + column - 1] = square;
        }
    }

    close_button_->setObjectName(QStringLiteral("SpeedButton1"));
    close_button_->setText(QStringLiteral("x"));
    close_button_->setAutoRaise(true);
    // 15 pixels in from the right edge of the 172-wide dialog, at x 157.
    close_button_->setGeometry(172 - 15, 1, 14, 14);
    connect(close_button_, &QToolButton::clicked, this, &QDialog::reject);
}

QWidget* ColourChooserPalette::square(int column, int row) const {
    // Rows are 1-based here, unlike the loop in the constructor, so row 2, column 1 maps to index
    // 8; anything out of range gives nullptr.
    if (column < 1 || column > columns || row < 1 || row > 2) return nullptr;
    return squares_[(row - 1) * columns + column - 1];
}

void ColourChooserPalette::choose_column(int column) {
    // An out-of-range column returns without closing the dialog.
    if (column < 1 || column > columns) return;
    couleur_choisie_ = static_cast<int>(palette_upper_colour(column));
    accept();
}

}  // namespace tessaline::mixing

/*
 * Builds the help palette: a raised, coloured panel with the arrow button at the left and four
 * document buttons laid out after it, each placed at a running left edge. The panel starts hidden
 * and the window is sized to it; document_button maps rows 1..4 onto the buttons.
 */
#include "shell/help_palette_window.h"

#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include "shell/guidance_arrow_window.h"

namespace tessaline::shell {

namespace {

constexpr int button_top = 2;
constexpr int button_height = 22;

}  // namespace

HelpPaletteWindow::HelpPaletteWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      pan_aide_(new QFrame(this)),
      arrow_button_(new QToolButton(pan_aide_)) {
    setObjectName(QStringLiteral("TForm_hlp"));
    // Clicking a document must leave the keyboard with the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    pan_aide_->setObjectName(QStringLiteral("Pan_aide"));
    pan_aide_->setFrameShape(QFrame::Panel);
    pan_aide_->setFrameShadow(QFrame::Raised);
    pan_aide_->setAutoFillBackground(true);
    QPalette palette = pan_aide_->palette();
    // Unpacks the low, middle and high bytes as red, green and blue: 16766421 gives red 213, green
    // 213, blue 255.
    palette.setColor(QPalette::Window, QColor(panel_colour & 255, (panel_colour >> 8) & 255,
                                              (panel_colour >> 16) & 255));
    pan_aide_->setPalette(palette);

    arrow_button_->setObjectName(QStringLiteral("SpeedButton25"));
    arrow_button_->setAutoRaise(true);
    arrow_button_->setIcon(QIcon(GuidanceArrowWindow::arrow_picture(18)));
    arrow_button_->setIconSize(QSize(18, 18));
    arrow_button_->setToolTip(QString::fromUtf8("Où trouver l'aide ?"));
    arrow_button_->setGeometry(2, button_top, 24, button_height);

    struct ButtonSpec {
        const char* name;
        const char* caption;
        int width;
    };
    const ButtonSpec buttons[4] = {{"Speed_util", "Util", 34},
                                   {"Speed_peda", "Peda", 38},
                                   {"Speed_sci", "Sci", 30},
                                   {"Speed_eleve", "Eleve", 40}};
    // The arrow button spans 2..26, so the first document button begins at 28 and each later one
    // at the previous left plus that button's width: 28, 62, 100, 130, ending at 170.
    int left = 28;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(pan_aide_);
        button->setObjectName(QString::fromLatin1(buttons[i].name));
        button->setText(QString::fromLatin1(buttons[i].caption));
        button->setGeometry(left, button_top, buttons[i].width, button_height);
        left += buttons[i].width;
        document_buttons_[i] = button;
    }
    document_buttons_[3]->setEnabled(false);

    // The width is the final left edge plus a 2-pixel margin (172); the height is 2 pixels above
    // and below the 22-pixel buttons (26).
    pan_aide_->setGeometry(0, 0, left + 2, button_top * 2 + button_height);
    pan_aide_->hide();
    resize(pan_aide_->size());
}

QToolButton* HelpPaletteWindow::document_button(int row) const {
    // Rows are 1-based while the array is 0-based.
    if (row < 1 || row > 4) return nullptr;
    return document_buttons_[row - 1];
}

}  // namespace tessaline::shell

/*
 * Builds the receptive-field page: a read-only instruction memo, a group box holding the grid
 * picture, and a vertical bar that sets the magnification. Every bar change goes through
 * Scroll_grilleChange, which takes the size from the bar and base_size_, redraws the grid at
 * exactly that size and resizes the group to keep its margins.
 */
#include "mixing/receptive_field_page.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "mixing/receptive_field.h"
#include "ui/picture_control.h"

namespace tessaline::mixing {

ReceptiveFieldPage::ReceptiveFieldPage(core::AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), base_size_(grid_design_size) {
    setObjectName(QStringLiteral("page_champ_recepteur"));
    const QSize largest = grid_group_size(grid_picture_size(0));
    // The minimum fits the group at bar position 0, its largest size, plus its offset and a
    // 10-pixel margin: 202x105 gives a picture of 808x420, a group of 903x500, so a page of at
    // least 963x580.
    setMinimumSize(50 + largest.width() + 10, 70 + largest.height() + 10);

    Memo4 = new QPlainTextEdit(this);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setGeometry(20, 10, 300, 44);
    Memo4->setReadOnly(true);
    Memo4->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo4->setPlainText(
        QString::fromUtf8("Regardez à l'intersection entre les \n"
                          "travées à différents grandissements."));
    Memo4->setProperty("tag", 4);

    GroupBox11 = new QGroupBox(QString::fromUtf8("Champ récepteur inhibition latérale"), this);
    GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
    GroupBox11->setProperty("tag", 12);
    GroupBox11->move(50, 70);
    Ima_grille = new ui::PictureControl(GroupBox11, true);
    Ima_grille->setObjectName(QStringLiteral("Ima_grille"));
    Ima_grille->move(grid_place);

    Scroll_grille = new QScrollBar(Qt::Vertical, this);
    Scroll_grille->setObjectName(QStringLiteral("Scroll_grille"));
    Scroll_grille->setGeometry(20, 70, 17, 420);
    Scroll_grille->setRange(0, grid_bar_maximum);
    Scroll_grille->setPageStep(10);
    // The value is set before the connection exists, so it triggers no redraw; that is why the
    // slot is called explicitly below.
    Scroll_grille->setValue(grid_bar_start);
    connect(Scroll_grille, &QScrollBar::valueChanged, this, [this] { Scroll_grilleChange(); });
    // The picture matches the bar from the start.
    Scroll_grilleChange();
}

void ReceptiveFieldPage::startup_record_base_size() {
    base_size_ = grid_design_size;
    Scroll_grilleChange();
}

void ReceptiveFieldPage::Scroll_grilleChange() {
    const QSize size = grid_picture_size(Scroll_grille->value(), base_size_);
    Ima_grille->resize(size);
    Ima_grille->set_image(grid_picture(size));
    GroupBox11->resize(grid_group_size(size));
}

}  // namespace tessaline::mixing

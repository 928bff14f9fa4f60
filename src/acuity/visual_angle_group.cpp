/*
 * Builds the floating viewing-distance group and keeps its angle captions in step with the
 * distance box, the size under study and the resolution held in AppState. A distance change first
 * chooses the size to measure, either the test panel's single pixel or the grid step. It then
 * recomputes through acuity::calcul_angle_foucault. An accepted resolution correction, typed in an
 * edit revealed by double-clicking the resolution label, recomputes too. An event filter keeps
 * that label's clicks and the edit's Enter and Escape keys inside the group.
 */
#include "acuity/visual_angle_group.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "acuity/visual_angle.h"
#include "core/app_state.h"
#include "ui/container_drag.h"
#include "ui/controls.h"

namespace tessaline::acuity {
namespace {

using ui::make_label;

}  // namespace

VisualAngleGroup::VisualAngleGroup(core::AppState& state, QWidget* parent)
    : QGroupBox(parent), state_(state) {
    setObjectName(QStringLiteral("GroupBox12"));
    setGeometry(20, 330, 170, 190);
    setAutoFillBackground(true);

    Label67 = make_label(this, "Label67",
                         QString::fromUtf8("Distance de l'utilisateur à l'écran (en cm)"),
                         {6, 6, 158, 32});
    Label67->setWordWrap(true);
    combo_dist_util = new QComboBox(this);
    combo_dist_util->setObjectName(QStringLiteral("combo_dist_util"));
    combo_dist_util->setProperty("tag", 0);
    // Editable without inserting, so a typed distance is used but the list keeps its own entries.
    combo_dist_util->setEditable(true);
    combo_dist_util->setInsertPolicy(QComboBox::NoInsert);
    // The last entry is empty: choosing it yields no number, so the captions stay as they are.
    for (const char* d :
         {"10",  "20",  "25",  "30",  "35",  "40",  "45",  "50",  "55",  "70", "100",
          "150", "200", "250", "300", "350", "400", "450", "500", "550", ""})
        combo_dist_util->addItem(QLatin1String(d));
    // Set before the change signal is connected, so construction computes no angle and the angle
    // captions start empty.
    combo_dist_util->setCurrentText(QStringLiteral("30"));
    combo_dist_util->setGeometry(6, 40, 70, 22);
    connect(combo_dist_util, &QComboBox::currentTextChanged, this,
            [this] { combo_dist_utilChange(); });

    Label68 =
        make_label(this, "Label68", QStringLiteral("Angle entre les traits="), {6, 66, 158, 16});
    Lab_angle = make_label(this, "Lab_angle", {}, {6, 82, 158, 16});
    Label69 = make_label(this, "Label69", QStringLiteral("soit:"), {6, 98, 30, 16});
    lab_angle_minute = make_label(this, "lab_angle_minute", {}, {36, 98, 128, 16});
    Lab_fond_oeil = make_label(this, "Lab_fond_oeil", QStringLiteral("soit:"), {6, 114, 158, 16});
    Label72 = make_label(this, "Label72", QStringLiteral("Diam oeil :                (mm)"),
                         {6, 138, 158, 18});
    // The angle computation takes the eye diameter from state_.eye_diameter_text, not from this
    // edit's text.
    Edit_taille_oeil = new QLineEdit(QStringLiteral("23"), this);
    Edit_taille_oeil->setObjectName(QStringLiteral("Edit_taille_oeil"));
    Edit_taille_oeil->setGeometry(72, 136, 34, 20);
    dpi_ecran = make_label(this, "dpi_ecran", QString::fromUtf8("DPI écran:"), {6, 162, 70, 18});
    // Shows the resolution AppState holds at this point; show_screen_dpi rewrites it once the main
    // window has read the screen's.
    Lab_dpi = make_label(this, "Lab_dpi", QString::number(state_.screen_dpi), {78, 162, 50, 18});
    Lab_dpi->setToolTip(QString::fromUtf8("Double-cliquer pour corriger la résolution"));
    // Filtered so a double-click opens the resolution edit and single clicks do not start dragging
    // the group.
    Lab_dpi->installEventFilter(this);
    Edit_dpi = new QLineEdit(this);
    Edit_dpi->setObjectName(QStringLiteral("Edit_dpi"));
    Edit_dpi->setGeometry(78, 160, 50, 22);
    Edit_dpi->installEventFilter(this);
    Edit_dpi->hide();

    // The group's frame and its fixed labels are drag handles; Lab_dpi, the combo box and the
    // edits are left out so they keep their own clicks.
    ui::install_container_drag(this, this);
    for (QLabel* l : {Label67, Label68, Lab_angle, Label69, lab_angle_minute, Lab_fond_oeil,
                      Label72, dpi_ecran})
        ui::install_container_drag(this, l);
}

void VisualAngleGroup::place_on(QWidget* page) {
    // Reparenting hides a widget, hence the show that follows; when the parent is already the page
    // the group keeps its place.
    if (parentWidget() != page) setParent(page);
    show();
    raise();
}

void VisualAngleGroup::show_screen_dpi() {
    Lab_dpi->setText(QString::number(state_.screen_dpi));
}

void VisualAngleGroup::calcul_angle_foucault() {
    const auto captions =
        acuity::calcul_angle_foucault(visual_size_px_, state_.screen_dpi,
                                      combo_dist_util->currentText(), state_.eye_diameter_text);
    if (!captions) return;
    Lab_angle->setText(captions->degrees);
    lab_angle_minute->setText(captions->minutes);
    // An eye size that is not a number leaves the fundus caption as it was.
    if (captions->fundus) Lab_fond_oeil->setText(*captions->fundus);
}

void VisualAngleGroup::combo_dist_utilChange() {
    // The panel counts only if it still exists (the QPointer empties when it is deleted), has not
    // been hidden, and lies on the page holding the group.
    const bool test_shown = test_panel_ && !test_panel_->isHidden() && parentWidget() &&
                            parentWidget()->isAncestorOf(test_panel_);
    if (test_shown)
        visual_size_px_ = 2;
    else if (grid_step_)
        visual_size_px_ = grid_step_();
    calcul_angle_foucault();
}

void VisualAngleGroup::Lab_dpiDblClick() {
    Edit_dpi->setText(Lab_dpi->text());
    Edit_dpi->show();
    Edit_dpi->raise();
    Edit_dpi->setFocus();
    Edit_dpi->selectAll();
}

void VisualAngleGroup::Edit_dpiKeyDown(int key) {
    if (key == Qt::Key_Escape) {
        Edit_dpi->hide();
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    bool ok = false;
    // Only a base-10 whole number passes: "96.5" or "abc" fails and the previous resolution comes
    // back.
    const int dpi = Edit_dpi->text().trimmed().toInt(&ok);
    if (ok && dpi > 0) {
        state_.screen_dpi = dpi;
        show_screen_dpi();
        // The angle shown depends on the resolution: it follows the correction at once.
        calcul_angle_foucault();
    } else {
        Edit_dpi->setText(QString::number(state_.screen_dpi));
    }
    Edit_dpi->hide();
}

bool VisualAngleGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Lab_dpi) {
        // The label's own clicks stay here: passed to the group they would start dragging it.
        if (event->type() == QEvent::MouseButtonDblClick) {
            event->accept();
            Lab_dpiDblClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease) {
            event->accept();
            return true;
        }
    }
    if (watched == Edit_dpi && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only these three keys are taken here; any other key reaches the edit for typing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            Edit_dpiKeyDown(key);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace tessaline::acuity

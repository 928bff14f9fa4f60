// Cone curve editor: the cone buttons, the mouse on the cone image, its pop-up menu and the
// reading lines.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include "canvas/bmp_io.h"
#include "canvas/painter.h"
#include "retina/image_view.h"
#include "retina/retina_page.h"

namespace tessaline::retina {
namespace {

// Maps the editor's cursor kind to a Qt cursor; the hand kind falls through to the pointing hand,
// which is also returned for any value the switch does not list.
Qt::CursorShape cursor_shape(EditorCursor c) {
    switch (c) {
        case EditorCursor::move_point:
            return Qt::SizeAllCursor;
        case EditorCursor::stretch:
            return Qt::SizeHorCursor;
        case EditorCursor::hand:
            break;
    }
    return Qt::PointingHandCursor;
}

}  // namespace

// Selects the first cone for editing; the floating label names it and its "tag" property keeps the
// 1-based number, while the editor takes the 0-based index.
void RetinaPage::SpeedButton1Click() {
    Lab_cone->setText(QStringLiteral("cone1"));
    Lab_cone->setProperty("tag", 1);
    editor_.set_cone(0);
}

void RetinaPage::SpeedButton2Click() {
    Lab_cone->setText(QStringLiteral("cone2"));
    Lab_cone->setProperty("tag", 2);
    editor_.set_cone(1);
}

void RetinaPage::SpeedButton3Click() {
    Lab_cone->setText(QStringLiteral("cone3"));
    Lab_cone->setProperty("tag", 3);
    editor_.set_cone(2);
}

// Sorting can reorder the points, so the image is restored from the clean copy before the curves
// are drawn again; drawing without the restore would leave the old lines under the new ones.
void RetinaPage::SpeedButton4Click() {
    model_.sort_points();
    reset_cone_image();
    affiche_ligne();
}

// Copies cone_curve_copy_ back over the displayed image, erasing every ring and line drawn since
// that copy was taken.
void RetinaPage::reset_cone_image() {
    cone_curve_image_->image() = cone_curve_copy_;
}

// For each cone, draws a ring of radius 5 around every point the editor gives for that cone's gain
// and joins the points with lines; the first point only moves the pen, so no line runs from the
// previous cone's last point.
void RetinaPage::affiche_ligne() {
    canvas::Canvas cv(cone_curve_image_->image());
    cv.pen = {colour::black, 1};
    // The rings take the plain background colour, or white over a picture.
    cv.brush = {picture_background_ ? colour::white : background_, false};
    for (int c = 0; c < cone_count; ++c) {
        const std::vector<QPoint> points = editor_.drawn_points(model_, c, gains_.cone[c]);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPoint p = points[i];
            if (i == 0) cv.move_to(p.x(), p.y());
            cv.ellipse(p.x() - 5, p.y() - 5, p.x() + 5, p.y() + 5);
            cv.line_to(p.x(), p.y());
        }
    }
    cone_curve_image_->update();
}

void RetinaPage::ImaMouseDown(Qt::MouseButton button, int x, int y, ShiftState) {
    if (button == Qt::RightButton) {
        PopupMenu2->popup(cone_curve_image_->mapToGlobal(QPoint(x, y)));
        return;
    }
    if (button != Qt::LeftButton) return;
    // A left press is passed to the editor with the "place points" check state; when it reports
    // that the points changed, the curves are sorted and redrawn as after the sort button.
    if (editor_.press_left(model_, x, y, Placerdespoints1->isChecked())) SpeedButton4Click();
}

void RetinaPage::ImaMouseMove(int x, int y, ShiftState s) {
    // With no button held, the cone label follows the cursor 15 pixels right of and 20 pixels
    // below it, and the cursor shape shows what a press at that spot would do.
    if (!editor_.bouton_enfonce()) {
        Lab_cone->move(cone_curve_image_->x() + x + 15, cone_curve_image_->y() + y + 20);
        Lab_cone->show();
        Lab_cone->raise();
        cone_curve_image_->setCursor(cursor_shape(editor_.hover(model_, x, y, s)));
        return;
    }
    // Only a drag that the editor reports as changing the curve costs a full restore and redraw.
    if (editor_.drag(model_, x, y, s)) {
        reset_cone_image();
        affiche_ligne();
    }
}

void RetinaPage::ImaMouseUp() {
    editor_.release(model_);
}

void RetinaPage::FormMouseMove() {
    Lab_cone->hide();
}

// The check mark is flipped by hand, and the left-press handler reads it to choose whether a press
// places points.
void RetinaPage::Placerdespoints1Click() {
    Placerdespoints1->setChecked(!Placerdespoints1->isChecked());
}

void RetinaPage::raithorizontal1Click() {
    raithorizontal1->setChecked(!raithorizontal1->isChecked());
}

// A cancelled or unreadable file leaves the background as it is; otherwise the picture becomes the
// background and the intensity handler refreshes the display.
void RetinaPage::Chargerimage1Click() {
    std::optional<QImage> picture =
        ask_and_read_bmp(QStringLiteral("Charger image"), QStringLiteral("*.bmp"));
    if (!picture) return;
    cree_image(&*picture);
    Scroll_intensiteChange();
}

void RetinaPage::Imageblanche1Click() {
    // A null picture asks cree_image for a plain background instead of a picture.
    cree_image(nullptr);
    Scroll_intensiteChange();
}

// Records the press position in the shared drag state, which the horizontal line's move handler
// and the decorrelation slider's handlers both read.
void RetinaPage::panelMouseDown(int x, int y) {
    state_.drag.dragging = true;
    state_.drag.drag_start_x = x;
    state_.drag.drag_start_y = y;
}

void RetinaPage::Panel_horizMouseMove(int y) {
    if (!state_.drag.dragging) return;
    // 64-bit: the line and the press that started the drag may both lie far off the page.
    const long long top = static_cast<long long>(Panel_horiz->y()) + y - state_.drag.drag_start_y;
    // The line may move only while its top stays above 60 pixels from the parent's bottom and its
    // bottom edge stays below 15 pixels; with a parent 600 pixels high, a top of 545 is refused
    // because the limit is 540.
    const int limit = window_parent()->height() - 60;
    if (top < limit && top + Panel_horiz->height() > 15)
        Panel_horiz->move(Panel_horiz->x(), static_cast<int>(top));
}

// Ends the drag so that later mouse moves no longer shift the line.
void RetinaPage::Panel_horizMouseUp() {
    state_.drag.dragging = false;
}

}  // namespace tessaline::retina

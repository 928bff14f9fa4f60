/*
 * Shows a CIE diagram decoded from a JPEG in a stay-on-top window, either at its own size or
 * stretched to the window, and draws confusion axes straight into the decoded image when their
 * boxes are ticked. Numbered disc markers are placed on pixels matching given colours, can be
 * dragged (taking the colour of the pixel they land on) and their colours saved to a caps file.
 * Because axes are painted into diagram_ itself, removing one means restoring the plain image
 * first, by result_redrawer_ or by reloading the file. Pen, brush and font persist between paints.
 */
#include "anomaloscope/cie_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "canvas/colour_labels.h"
#include "canvas/fonts.h"
#include "canvas/jpeg_codec.h"
#include "canvas/pixels.h"
#include "core/file_error.h"
#include "farnsworth/caps_file.h"
#include "ui/controls.h"
#include "ui/shape_widget.h"

namespace tessaline::anomaloscope {
namespace {

// Background of the axes panel.
constexpr colour::ColourValue panel_blue = colour::colour_value(204, 224, 247);

// One confusion axis: its pen, its letter and where the letter and the line go. The D and P
// lines start where their letter ends; the T line has its own start.
struct Axis {
    colour::ColourValue pen;
    const char* letter;
    QPoint letter_at;
    bool starts_after_letter;
    QPoint start;
    QPoint end;
};
// Coordinates are image pixels of the diagram; start is only read for T, so the D and P starts
// stay empty.
constexpr Axis deuteranope{colour::colour_value(0, 128, 0), "D", {74, 228}, true, {}, {522, 498}};
constexpr Axis protanope{colour::colour_value(128, 0, 0), "P", {70, 321}, true, {}, {508, 391}};
constexpr Axis tritanope{
    colour::colour_value(0, 0, 255), "T", {340, 232}, false, {352, 232}, {173, 545}};

// Returns the first chosen path, or an empty string when the dialog is cancelled; a name typed
// without a suffix gets ".txt".
QString default_save_dialog(QWidget* parent, const QString& title, const QString& directory) {
    QFileDialog dialog(parent, title, directory,
                       QString::fromUtf8("Fichiers de pastilles (*.txt);;Tous les fichiers (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

// The warning and save-dialog hooks default to real dialogs; setting them replaces those dialogs,
// and an empty message hook silences reports.
CieWindow::CieWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      font_(canvas::program_font(QStringLiteral("MS Sans Serif"), 11)),
      message_hook_(ui::show_warning),
      save_dialog_hook_(default_save_dialog) {
    setObjectName(QStringLiteral("Form_cie"));
    setWindowTitle(QStringLiteral("Form_cie"));
    resize(design_width, design_height);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->move(0, 0);
    // Right-clicks on the image pop PopupMenu1 at the matching screen position.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* save = PopupMenu1->addAction(QStringLiteral("Sauver"));
    save->setObjectName(QStringLiteral("Sauver1"));
    connect(save, &QAction::triggered, this, &CieWindow::Sauver1Click);
    // Reading markers back was never offered: the item shows what exists but stays off.
    QAction* read = PopupMenu1->addAction(QStringLiteral("Lire"));
    read->setObjectName(QStringLiteral("Lire1"));
    read->setEnabled(false);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });
    build_axes_panel();
}

CieWindow::~CieWindow() = default;

void CieWindow::build_axes_panel() {
    Pan_axes = new QFrame(this);
    Pan_axes->setObjectName(QStringLiteral("Pan_axes"));
    Pan_axes->setAutoFillBackground(true);
    QPalette palette = Pan_axes->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(canvas::to_qrgb(panel_blue)));
    Pan_axes->setPalette(palette);
    Pan_axes->setFrameShape(QFrame::Panel);
    Pan_axes->setFrameShadow(QFrame::Raised);
    Pan_axes->setGeometry(476, 8, 170, 92);
    auto* title = new QLabel(QStringLiteral("Axes des erreurs"), Pan_axes);
    title->setObjectName(QStringLiteral("Label1"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(8, 4, 156, 18);
    auto make_box = [this](const char* name, const QString& caption, int top) {
        auto* box = new QCheckBox(caption, Pan_axes);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(8, top, 156, 20);
        // All three boxes share one handler, which redraws every ticked axis, not only the one
        // clicked.
        connect(box, &QCheckBox::clicked, this, &CieWindow::Check_anomalclick);
        return box;
    };
    Check_prot = make_box("Check_prot", QStringLiteral("Axe protanope"), 24);
    Check_deut = make_box("Check_deut", QString::fromUtf8("Axe deutéranope"), 45);
    Check_trit = make_box("Check_trit", QStringLiteral("Axe tritanope"), 66);
}

void CieWindow::report(const QString& title, const QString& text) {
    if (message_hook_) message_hook_(this, title, text);
}

// The file name is kept even when decoding fails, so a later reload tries the same file; on
// failure diagram_ keeps its previous image. Success always switches to natural mode, which
// resizes the window to the image.
bool CieWindow::load_diagram(const QString& jpeg_file) {
    diagram_file_ = jpeg_file;
    QImage decoded;
    try {
        decoded = canvas::decode_jpeg(jpeg_file);
    } catch (const FileError& e) {
        report(QStringLiteral("Diagramme CIE"),
               QString::fromUtf8("Le diagramme CIE n'a pas pu être chargé.\n") +
                   QString::fromStdString(e.what()));
        return false;
    }
    diagram_ = std::move(decoded);
    set_display_mode(DisplayMode::natural);
    return true;
}

// Reloading discards whatever was drawn on the image. The mode and window size are taken before
// load_diagram because it forces natural mode and resizes; a stretched window is put back in
// stretched mode at its former size. False when no file was ever given or decoding fails.
bool CieWindow::lec_ima_cie() {
    if (diagram_file_.isEmpty()) return false;
    const DisplayMode mode = mode_;
    const QSize size = this->size();
    if (!load_diagram(diagram_file_)) return false;
    // A reload draws afresh in the mode the window is in.
    if (mode == DisplayMode::stretched) {
        set_display_mode(mode);
        resize(size);
    }
    return true;
}

// Only natural mode with an image resizes the window; stretched mode keeps the current size.
void CieWindow::set_display_mode(DisplayMode mode) {
    mode_ = mode;
    show_diagram();
    if (mode == DisplayMode::natural && has_diagram()) resize(diagram_.size());
}

// Stretched mode, or no image, makes the label fill the window; lower() keeps it beneath the axes
// panel and the markers.
void CieWindow::show_diagram() {
    Image1->setPixmap(has_diagram() ? QPixmap::fromImage(diagram_) : QPixmap());
    const bool stretched = mode_ == DisplayMode::stretched;
    Image1->setScaledContents(stretched);
    Image1->setGeometry(stretched || !has_diagram() ? rect()
                                                    : QRect(QPoint(0, 0), diagram_.size()));
    Image1->lower();
}

// Keeps the label covering the whole window as it is resized in stretched mode.
void CieWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mode_ == DisplayMode::stretched || !has_diagram()) Image1->setGeometry(rect());
}

// A missing image is loaded first. From the cap test page the window shows at the image's own
// size; otherwise it shows stretched.
void CieWindow::DiagrammeCIE1Click(bool from_cap_test_page) {
    if (!has_diagram()) lec_ima_cie();
    if (from_cap_test_page) {
        hide();
        set_display_mode(DisplayMode::natural);
        show();
        return;
    }
    set_display_mode(DisplayMode::stretched);
    show();
}

// Does nothing without an image. Pen, brush and font are copied back after draw, so changes the
// callback makes, such as the width of 2 set for axes, carry over to later paints.
void CieWindow::paint(const std::function<void(canvas::Canvas&)>& draw) {
    if (!has_diagram()) return;
    canvas::Canvas canvas(diagram_);
    canvas.pen = pen_;
    canvas.brush = brush_;
    canvas.font = font_;
    draw(canvas);
    pen_ = canvas.pen;
    brush_ = canvas.brush;
    font_ = canvas.font;
    Image1->setPixmap(QPixmap::fromImage(diagram_));
}

// result_redrawer_ returning true means it has already repainted the base image; otherwise the
// file is reloaded, which wipes previously drawn axes before the ticked ones are drawn again.
void CieWindow::Check_anomalclick() {
    if (!(result_redrawer_ && result_redrawer_())) lec_ima_cie();
    paint([this](canvas::Canvas& canvas) { draw_axes(canvas); });
}

// Order is D, P, T; for D and P the line continues from the pen position the letter leaves, so
// text_out must run before line_to.
void CieWindow::draw_axes(canvas::Canvas& canvas) {
    canvas.pen.width = 2;
    const std::pair<const QCheckBox*, const Axis*> axes[] = {
        {Check_deut, &deuteranope}, {Check_prot, &protanope}, {Check_trit, &tritanope}};
    for (const auto& [box, axis] : axes) {
        if (!box->isChecked()) continue;
        canvas.pen.colour = axis->pen;
        canvas.text_out(axis->letter_at.x(), axis->letter_at.y(), QLatin1String(axis->letter));
        if (!axis->starts_after_letter) canvas.move_to(axis->start.x(), axis->start.y());
        canvas.line_to(axis->end.x(), axis->end.y());
    }
}

// setChecked does not emit clicked, so the handler is called by hand after each box is cleared;
// the redraw after the last one leaves an image without axes.
void CieWindow::untick_axes() {
    for (QCheckBox* box : {Check_prot, Check_deut, Check_trit}) {
        if (!box->isChecked()) continue;
        box->setChecked(false);
        Check_anomalclick();
    }
}

// The widgets are deleted and the lists emptied so no deleted pointer stays in them.
void CieWindow::remove_markers() {
    qDeleteAll(markers_);
    qDeleteAll(labels_);
    markers_.clear();
    labels_.clear();
}

// Always makes marker_count markers: extra colours are ignored and missing ones become black. Each
// marker is then moved so its 10-pixel disc centres on the pixel found for its colour, e.g. a
// match at (200, 300) puts the disc at (195, 295) and its label at (189, 289); markers with no
// match stay at (0, 0).
void CieWindow::creation_pastilles_cie(const std::vector<colour::ColourValue>& colours) {
    remove_markers();
    const QFont small = canvas::program_font(QStringLiteral("Small Fonts"), 7);
    for (int k = 1; k <= marker_count; ++k) {
        const colour::ColourValue c = k <= int(colours.size()) ? colours[k - 1] : colour::black;
        // A 10-pixel disc with the hand cursor, dragged by this window.
        auto* marker = new ui::ShapeWidget(ui::ShapeWidget::Kind::circle, c, this);
        marker->resize(10, 10);
        marker->setCursor(Qt::PointingHandCursor);
        marker->set_drag_handlers({[this, k](QPoint at) { shape6mousedown(k, at.x(), at.y()); },
                                   [this, k](QPoint at) { Shape6MouseMove(k, at.x(), at.y()); },
                                   [this, k] { shape6mouseup(k); }});
        marker->setObjectName(QStringLiteral("pastille_cie%1").arg(k));
        auto* label = new QLabel(QString::number(k), this);
        label->setObjectName(QStringLiteral("etiquette_cie%1").arg(k));
        label->setFont(small);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setGeometry(0, 0, 10, 10);
        markers_.append(marker);
        labels_.append(label);
    }
    if (has_diagram()) {
        canvas::Canvas canvas(diagram_);
        std::vector<colour::ColourValue> wanted;
        for (const ui::ShapeWidget* marker : markers_) wanted.push_back(marker->brush());
        const auto found = canvas::label_colour_matches(canvas, wanted, false);
        for (int i = 0; i < marker_count; ++i) {
            if (!found[i]) continue;
            markers_[i]->move(found[i]->x() - 5, found[i]->y() - 5);
            labels_[i]->move(found[i]->x() - 11, found[i]->y() - 11);
        }
    }
    for (int i = 0; i < marker_count; ++i) {
        markers_[i]->show();
        labels_[i]->show();
    }
    show();
}

// Records the press point, in the marker's own coordinates, as the reference for later moves.
void CieWindow::shape6mousedown(int, int x, int y) {
    *drag_ = {true, x, y};
}

// k is 1-based. The marker moves by the offset from the press point, and its label sits 6 pixels
// up and left. The pixel sampled is 6 pixels down and right of the new position, e.g. a marker
// moved to (100, 100) takes the colour at (106, 106), but only inside the image.
void CieWindow::Shape6MouseMove(int k, int x, int y) {
    if (!drag_->dragging || k < 1 || k > markers_.size()) return;
    ui::ShapeWidget* marker = markers_[k - 1];
    const QPoint moved = marker->pos() + QPoint(x - drag_->drag_start_x, y - drag_->drag_start_y);
    marker->move(moved);
    labels_[k - 1]->move(moved - QPoint(6, 6));
    const QPoint under = moved + QPoint(6, 6);
    if (has_diagram() && diagram_.rect().contains(under))
        marker->set_brush(canvas::pixel(diagram_, under.x(), under.y()));
}

void CieWindow::shape6mouseup(int) {
    drag_->dragging = false;
}

// Nothing happens without markers or when no file is chosen; the current brush of each of the
// marker_count markers is written, and a write failure is reported rather than thrown.
void CieWindow::Sauver1Click() {
    if (markers_.isEmpty()) return;
    const QString file =
        save_dialog_hook_
            ? save_dialog_hook_(this, QStringLiteral("Sauver les pastilles"), data_folder_)
            : QString();
    if (file.isEmpty()) return;
    farnsworth::CapColours colours{};
    for (int i = 0; i < marker_count; ++i) colours[i] = markers_[i]->brush();
    try {
        farnsworth::write_caps_file(file, colours);
    } catch (const FileError& e) {
        report(QStringLiteral("Sauver les pastilles"),
               QString::fromUtf8("Les pastilles n'ont pas été sauvées.\n") +
                   QString::fromStdString(e.what()));
    }
}

}  // namespace tessaline::anomaloscope

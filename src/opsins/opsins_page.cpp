/*
 * Builds and runs the opsins notebook page, which holds up to two CLUSTAL alignments: slot 1 for
 * proteins and slot 2 for genes. Each alignment gets a sequence grid with movable rows, a distance
 * matrix the student fills in and has graded, and a tree picture whose name labels are dragged
 * into boxes and checked against the answers of the tree table. A slot's widgets are rebuilt on
 * every load and placed by layout_page, which also runs on each resize of the scrolled content.
 * eventFilter sends the mouse events of child widgets on according to each widget's role property.
 * Matricedesdistances1Click and lecture_image act on current_alignment_, so callers set it first.
 * A difference read from the pointed row can be carried by the cursor window and dropped into a
 * matrix cell.
 */
#include "opsins/opsins_page.h"

#include <QAction>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "canvas/bmp_io.h"
#include "canvas/flood_fill.h"
#include "canvas/fonts.h"
#include "canvas/jpeg_codec.h"
#include "colour/colour_value.h"
#include "core/app_state.h"
#include "core/file_error.h"
#include "opsins/comparison_message_window.h"
#include "opsins/cursor_label_window.h"
#include "opsins/external_programs.h"
#include "opsins/opsin_tree.h"
#include "opsins/sequence_grid_model.h"
#include "ui/controls.h"

namespace tessaline::opsins {
namespace {

// Name buttons and the file label fill the 100 pixels left of the grids; rows of both grids are 20
// pixels high and distance columns 70 pixels wide.
constexpr int grid_left = 100;
constexpr int row_height = 20;
constexpr int dist_column_width = 70;
// Dynamic property names. eventFilter dispatches on the role text, the slot property carries the
// alignment 1 or 2, and the sequence property carries the 1-based file index of a tree label.
constexpr const char* role = "opsins_role";
constexpr const char* slot_property = "opsins_slot";
constexpr const char* row_property = "opsins_row";
constexpr const char* sequence_property = "opsins_sequence";

// Grey marks a locked tree exercise (labels, verdict, picture background); silver is the colour of
// the locked picture's tree lines.
const QColor grey(128, 128, 128);
const QColor silver(192, 192, 192);

void set_colours(QWidget* w, const QColor& background, const QColor& text) {
    // The disabled colours are set too, so locked (disabled) labels keep the grey chosen here
    // instead of the style's own.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Disabled, QPalette::Window, background);
    p.setColor(QPalette::Disabled, QPalette::WindowText, text);
    w->setPalette(p);
}

colour::ColourValue value_of(const QColor& c) {
    return colour::colour_value(c.red(), c.green(), c.blue());
}

// Fills the area of colour `from` around (x, y) with `to`; nothing when (x, y) is another
// colour, so locking or unlocking twice changes nothing.
void fill_area(QImage& image, int x, int y, const QColor& from, const QColor& to) {
    // Only the RGB bytes are compared, so the alpha of the pixel and of `from` plays no part.
    if (!image.valid(x, y) || (image.pixel(x, y) & 0xFFFFFF) != (from.rgb() & 0xFFFFFF)) return;
    canvas::flood_fill_surface(image, x, y, value_of(to));
}

QString without_extension(const QString& path) {
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix: "data/a.b.aln" gives "data/a.b".
    return info.path() + QLatin1Char('/') + info.completeBaseName();
}

}  // namespace

OpsinsPage::OpsinsPage(core::AppState& state, ExternalPrograms& externals,
                       CursorLabelWindow* curseur, ComparisonMessageWindow* message,
                       QWidget* parent)
    : QWidget(parent),
      state_(state),
      externals_(externals),
      curseur_(curseur),
      message_window_(message),
      message_hook_(ui::show_warning) {
    setObjectName(QStringLiteral("Opsines"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    layout->addWidget(scroll_);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("opsins_content"));
    content_->setMouseTracking(true);
    // Its resize events run layout_page through eventFilter.
    content_->installEventFilter(this);
    scroll_->setWidget(content_);

    // Each arrow acts on slot `a` and stays hidden until create_slot_widgets shows the arrows of a
    // loaded alignment.
    auto arrow = [&](const char* name, Qt::ArrowType type, int tag, int a, bool up) {
        auto* b = new QToolButton(content_);
        b->setObjectName(QLatin1String(name));
        b->setArrowType(type);
        b->setProperty("tag", tag);
        b->setAutoRaise(true);
        b->setFixedSize(22, 22);
        b->setToolTip(up ? QStringLiteral("Monter la séquence choisie")
                         : QStringLiteral("Descendre la séquence choisie"));
        b->hide();
        connect(b, &QToolButton::clicked, this,
                [this, a, up] { up ? Speed_hautClick(a) : Speed_BasClick(a); });
        return b;
    };
    Speed_haut1 = arrow("Speed_haut1", Qt::UpArrow, 1111, 1, true);
    Speed_Bas1 = arrow("Speed_Bas1", Qt::DownArrow, 2222, 1, false);
    Speed_haut2 = arrow("Speed_haut2", Qt::UpArrow, 3333, 2, true);
    Speed_Bas2 = arrow("Speed_Bas2", Qt::DownArrow, 4444, 2, false);

    auto grading = [&](const char* name, int tag, const QString& caption) {
        auto* b = new QPushButton(caption, content_);
        b->setObjectName(QLatin1String(name));
        b->setProperty("tag", tag);
        b->setFlat(true);
        b->resize(200, 24);
        b->hide();
        // Speed_41Click takes the slot from the tag: 41 or 42 minus 40.
        connect(b, &QPushButton::clicked, this, [this, tag] { Speed_41Click(tag); });
        return b;
    };
    Speed_41 = grading("Speed_41", 41, QStringLiteral("Corriger la matrice des distances 1"));
    Speed_42 = grading("Speed_42", 42, QStringLiteral("Corriger la matrice des distances 2"));
    // Labels 71 and 72 receive the grading message; page_shown hides them again while their text
    // is 10 characters or fewer.
    auto result = [&](const char* name, int tag) {
        auto* l = new QLabel(content_);
        l->setObjectName(QLatin1String(name));
        l->setProperty("tag", tag);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->resize(193, 54);
        l->hide();
        return l;
    };
    Label_71 = result("Label_71", 71);
    Label_72 = result("Label_72", 72);
    // Never shown: their texts are the captions of the verdict and of the deletions selector, read
    // back by create_slot_widgets, show_verdict and refresh_language_captions.
    auto carrier = [&](const char* name, int tag, const QString& caption) {
        auto* l = new QLabel(caption, content_);
        l->setObjectName(QLatin1String(name));
        l->setProperty("tag", tag);
        l->hide();
        return l;
    };
    Label50 = carrier("Label50", 50, QStringLiteral("Bien placés"));
    Label51 = carrier("Label51", 51, QStringLiteral("Mal placés"));
    Label52_55 = {carrier("Label52", 52, QStringLiteral("Délétions...")),
                  carrier("Label53", 53, QStringLiteral("Comptées")),
                  carrier("Label54", 54, QStringLiteral("Ignorées dans une paire")),
                  carrier("Label55", 55, QStringLiteral("Ignorées pour l'ensemble"))};

    SpeedButton19 = new QPushButton(QStringLiteral("Rasmol 2.6"), content_);
    SpeedButton19->setObjectName(QStringLiteral("SpeedButton19"));
    SpeedButton19->setToolTip(
        QStringLiteral("La rhodopsine en trois dimensions dans le visualiseur RasMol"));
    connect(SpeedButton19, &QPushButton::clicked, this, &OpsinsPage::Rasmol1Click);
    SpeedButton20 = new QPushButton(QStringLiteral("Informations sur\nla rhodopsine"), content_);
    SpeedButton20->setObjectName(QStringLiteral("SpeedButton20"));
    SpeedButton20->setProperty("tag", 20);
    connect(SpeedButton20, &QPushButton::clicked, this, &OpsinsPage::SpeedButton20Click);

    Popup_info_ligne_pointee = new QMenu(this);
    Popup_info_ligne_pointee->setObjectName(QStringLiteral("Popup_info_ligne_pointee"));
    Informationsurlalignepointe1 =
        Popup_info_ligne_pointee->addAction(QStringLiteral("Information sur la ligne pointée"));
    Informationsurlalignepointe1->setObjectName(QStringLiteral("Informationsurlalignepointe1"));
    connect(Informationsurlalignepointe1, &QAction::triggered, this,
            &OpsinsPage::Informationsurlalignepointe1Click);
    // Each slot's distance matrix gets its own menu, whose one item writes the computed values
    // into the cells.
    for (int a = 1; a <= 2; ++a) {
        QMenu* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("Popup_matrice%1").arg(a));
        QAction* item = menu->addAction(QStringLiteral("Mettre les bonnes valeurs"));
        item->setObjectName(QStringLiteral("Mettrelesbonnesvaleurs%1").arg(a));
        connect(item, &QAction::triggered, this, [this, a] { mettre_les_bonnes_valeurs(a); });
        Popup_matrice[a - 1] = menu;
    }
    // No slot is loaded yet, so this only places the two program buttons and sets the minimum
    // size.
    layout_page();
}

OpsinsPage::~OpsinsPage() = default;

void OpsinsPage::message(const QString& title, const QString& text) {
    // A cleared hook makes failures silent.
    if (message_hook_) message_hook_(this, title, text);
}

bool OpsinsPage::loaded(int a) const {
    // The range check lets callers pass any slot number; a number outside 1..2 simply counts as
    // not loaded.
    return a >= 1 && a <= 2 && slot(a).loaded;
}

void OpsinsPage::page_shown() {
    if (!state_.alignments_loaded) {
        // Set first: a file that fails is reported once, not at every visit.
        state_.alignments_loaded = true;
        // data_folder is joined without a separator, so it is expected to end with one.
        read_alignment(1, state_.data_folder + QLatin1String(protein_file));
        read_alignment(2, state_.data_folder + QLatin1String(gene_file));
    }
    for (QLabel* l : {Label_71, Label_72})
        if (l->text().size() <= 10) l->hide();
    // Each call locks both tree exercises again, so the unlocking earned by a perfect matrix lasts
    // only until the next call.
    matrice_distance_accessible(1, false);
    matrice_distance_accessible(2, false);
}

void OpsinsPage::Lecturemolculesaa1Click() {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Lecture molécules (ADN pro)"), state_.data_folder,
        QStringLiteral("Alignements CLUSTAL (*.aln);;Tous les fichiers (*)"));
    if (file.isEmpty()) return;
    // Files from the dialog go to slots 1 and 2 in turn, since read_alignment alternates
    // next_slot_.
    read_alignment(next_slot_, file);
}

bool OpsinsPage::read_alignment(int a, const QString& file) {
    if (a < 1 || a > 2) return false;
    Alignment alignment;
    try {
        // The file is parsed before anything is removed, so a failed read leaves the slot and its
        // widgets as they were.
        alignment = read_clustal(file);
    } catch (const FileError& e) {
        message(QStringLiteral("Opsines"), QStringLiteral("L'alignement %1 n'a pas pu être lu.\n%2")
                                               .arg(a)
                                               .arg(QString::fromStdString(e.what())));
        return false;
    }
    delete_slot_widgets(a);
    Slot& s = slot(a);
    s.alignment = std::move(alignment);
    // The grid, the row selection, the deletions mode (0), the answer and all placements restart
    // for the new file; placement holds one zero per shown sequence.
    s.grid = SequenceGrid(s.alignment);
    s.mode = 0;
    s.selected_row = 0;
    s.answer.clear();
    s.placement.assign(static_cast<std::size_t>(s.alignment.shown_count()), 0);
    s.tree_image = QImage();
    s.loaded = true;
    // Matricedesdistances1Click and lecture_image act on current_alignment_, so it must name this
    // slot before they run.
    current_alignment_ = a;
    next_slot_ = a == 1 ? 2 : 1;
    create_slot_widgets(a);
    layout_page();
    Matricedesdistances1Click();
    lecture_image();
    shuffle_tree_labels(a);
    // lecture_image locks only when it loaded a picture; this call also greys the labels and the
    // verdict when there is none.
    if (!s.unlocked) matrice_distance_accessible(a, false);
    return true;
}

void OpsinsPage::delete_slot_widgets(int a) {
    Slot& s = slot(a);
    // Deleting a null pointer does nothing, so this also runs for a slot that was never filled.
    delete s.file_label;
    delete s.view;
    delete s.model;
    qDeleteAll(s.buttons);
    s.buttons.clear();
    delete s.dist;
    delete s.picture;
    qDeleteAll(s.tree_labels);
    s.tree_labels.clear();
    delete s.verdict;
    delete s.selector;
    s.file_label = nullptr;
    s.view = nullptr;
    s.model = nullptr;
    s.dist = nullptr;
    s.picture = nullptr;
    s.verdict = nullptr;
    s.selector = nullptr;
    // The button group is a child of the selector and is deleted with it, so here it is only
    // forgotten.
    s.modes = nullptr;
    // With unlocked false, lecture_image greys the next white picture.
    s.unlocked = false;
}

void OpsinsPage::create_slot_widgets(int a) {
    Slot& s = slot(a);
    const int n = s.alignment.shown_count();
    const QFont small = canvas::program_font_points(QStringLiteral("Small Fonts"), 7);

    s.file_label = new QLabel(QFileInfo(s.alignment.file).fileName(), content_);
    s.file_label->setObjectName(QStringLiteral("file_label%1").arg(a));
    s.file_label->setFont(small);
    set_colours(s.file_label, Qt::blue, Qt::white);
    s.file_label->setToolTip(s.alignment.file);

    // The model gets the address of the slot's grid, which read_alignment refills in place rather
    // than moving.
    s.model = new SequenceGridModel(&s.grid, this);
    s.view = new QTableView(content_);
    s.view->setObjectName(QStringLiteral("StringGrid_grille"));
    s.view->setProperty("tag", a);
    s.view->setModel(s.model);
    s.view->horizontalHeader()->hide();
    s.view->verticalHeader()->hide();
    s.view->horizontalHeader()->setDefaultSectionSize(16);
    s.view->horizontalHeader()->setMinimumSectionSize(4);
    s.view->verticalHeader()->setDefaultSectionSize(row_height);
    s.view->verticalHeader()->setMinimumSectionSize(4);
    s.view->setFont(small);
    s.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s.view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    s.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    s.view->setWordWrap(false);
    s.view->viewport()->setMouseTracking(true);
    s.view->viewport()->setProperty(role, QStringLiteral("sequence_grid"));
    s.view->viewport()->setProperty(slot_property, a);
    s.view->viewport()->installEventFilter(this);

    for (int j = 1; j <= n; ++j) {
        auto* b = new QToolButton(content_);
        b->setObjectName(QStringLiteral("Speed_mol%1_%2").arg(a).arg(j));
        // Tags start at 21 for slot 1 and at 31 for slot 2. Speed_molMouseDown reads 21..29 as
        // slot 1, so the scheme holds for up to nine sequences.
        b->setProperty("tag", (a == 1 ? 20 : 30) + j);
        b->setProperty(role, QStringLiteral("name_button"));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->installEventFilter(this);
        s.buttons.append(b);
    }
    show_name_buttons(a);

    s.dist = new QTableWidget(n + 1, n + 1, content_);
    s.dist->setObjectName(QStringLiteral("StringGrid_dist"));
    s.dist->setProperty("tag", a);
    s.dist->horizontalHeader()->hide();
    s.dist->verticalHeader()->hide();
    s.dist->horizontalHeader()->setDefaultSectionSize(dist_column_width);
    s.dist->verticalHeader()->setDefaultSectionSize(row_height);
    s.dist->verticalHeader()->setMinimumSectionSize(4);
    s.dist->setFont(canvas::program_font_points(QStringLiteral("Arial"), 8));
    s.dist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s.dist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // There is no single-click editing, so a left click stays free to drop a carried number into a
    // cell.
    s.dist->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Row 0 and column 0 hold the names and can be neither selected nor edited.
            if (r == 0 || c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(QColor(212, 208, 200));
            }
            s.dist->setItem(r, c, item);
        }
    s.dist->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(s.dist, &QWidget::customContextMenuRequested, this, [this, a](const QPoint& p) {
        Popup_matrice[a - 1]->popup(slot(a).dist->viewport()->mapToGlobal(p));
    });
    s.dist->viewport()->setMouseTracking(true);
    s.dist->viewport()->setProperty(role, QStringLiteral("distance_grid"));
    s.dist->viewport()->setProperty(slot_property, a);
    s.dist->viewport()->installEventFilter(this);

    // Hidden until lecture_image sizes it to the tree JPEG and shows the bitmap.
    s.picture = new QLabel(content_);
    s.picture->setObjectName(QStringLiteral("tree_picture%1").arg(a));
    s.picture->resize(105, 105);
    s.picture->hide();

    for (int j = 1; j <= n; ++j) {
        auto* l = new QLabel(s.alignment.shown_name(j - 1), content_);
        l->setObjectName(QStringLiteral("tree_label%1_%2").arg(a).arg(j));
        // The sequence property is the file index j, so placements stay in file order whatever the
        // order of the grid rows.
        l->setProperty("tag", 100 * a);
        l->setProperty(role, QStringLiteral("tree_label"));
        l->setProperty(slot_property, a);
        l->setProperty(sequence_property, j);
        l->setFont(small);
        set_colours(l, Qt::white, Qt::black);
        l->setCursor(Qt::PointingHandCursor);
        l->adjustSize();
        l->installEventFilter(this);
        l->hide();
        s.tree_labels.append(l);
    }

    s.verdict = new QLabel(QStringLiteral("Mal placées "), content_);
    s.verdict->setObjectName(QStringLiteral("verdict%1").arg(a));
    set_colours(s.verdict, Qt::red, Qt::white);

    // The titles come from the carrier labels. Button ids 0..2 are the DeletionsMode values that
    // Matricedesdistances1Click casts from the slot's mode.
    s.selector = new QGroupBox(Label52_55[0]->text(), content_);
    s.selector->setObjectName(QStringLiteral("RadioGroup%1").arg(a));
    s.selector->setProperty("tag", a);
    s.modes = new QButtonGroup(s.selector);
    auto* box = new QVBoxLayout(s.selector);
    box->setContentsMargins(6, 2, 6, 2);
    box->setSpacing(0);
    for (int m = 0; m < 3; ++m) {
        auto* r = new QRadioButton(Label52_55[m + 1]->text(), s.selector);
        r->setObjectName(QStringLiteral("RadioGroup%1_%2").arg(a).arg(m));
        s.modes->addButton(r, m);
        box->addWidget(r);
    }
    s.modes->button(0)->setChecked(true);
    connect(s.modes, &QButtonGroup::idClicked, this, [this, a](int m) { RadioGroup1Click(a, m); });

    for (QWidget* w :
         std::initializer_list<QWidget*>{s.file_label, s.view, s.dist, s.verdict, s.selector})
        w->show();
    for (QToolButton* b : s.buttons) b->show();
    (a == 1 ? Speed_haut1 : Speed_haut2)->show();
    (a == 1 ? Speed_Bas1 : Speed_Bas2)->show();
    (a == 1 ? Speed_41 : Speed_42)->show();
}

void OpsinsPage::layout_page() {
    int top = 2;
    int bottom = 2;
    const int width = content_->width();
    for (int a = 1; a <= 2; ++a) {
        Slot& s = slot(a);
        if (!s.loaded) continue;
        const int n = s.alignment.shown_count();
        const int frame = s.view->frameWidth();
        // The height covers the header row plus n rows, the horizontal scroll bar and both frames:
        // for n = 4, a 17-pixel bar and 1-pixel frames, 100 + 17 + 2 = 119.
        const int grid_height =
            row_height * (n + 1) + s.view->horizontalScrollBar()->sizeHint().height() + 2 * frame;
        s.view->setGeometry(grid_left, top, std::max(200, width - grid_left - 4), grid_height);
        // The file label stands beside header row 0, and name button j beside grid row j.
        s.file_label->setGeometry(0, top + frame, grid_left, row_height);
        for (int j = 1; j <= n; ++j)
            s.buttons[j - 1]->setGeometry(0, top + frame + row_height * j, grid_left, row_height);
        const int arrows_top = top + frame + row_height * (n + 1) + 2;
        (a == 1 ? Speed_haut1 : Speed_haut2)->move(2, arrows_top);
        (a == 1 ? Speed_Bas1 : Speed_Bas2)->move(27, arrows_top);
        const int grid_bottom = top + grid_height;
        const int dist_top = grid_bottom + 2;
        // The table is exactly as wide and tall as its cells plus frames, since its scroll bars
        // are off.
        const int dist_width = dist_column_width * (n + 1) + 2 * s.dist->frameWidth();
        const int dist_height = row_height * (n + 1) + 2 * s.dist->frameWidth();
        s.dist->setGeometry(grid_left, dist_top, dist_width, dist_height);
        const int dist_bottom = dist_top + dist_height;
        const int picture_left = grid_left + dist_width + 5;
        // Once shown, the picture keeps the place lecture_image gave it. The tree labels below
        // likewise move only while hidden, so labels the student dragged stay put.
        if (!s.picture->isVisible()) s.picture->move(picture_left, dist_top);
        s.verdict->adjustSize();
        s.verdict->move(picture_left + 110, dist_top + 10);
        s.selector->setGeometry(picture_left + tree_width + 100, dist_top, 200, 80);
        for (int j = 1; j <= n; ++j) {
            QLabel* l = s.tree_labels[j - 1];
            if (!l->isVisible()) l->move(width - 300, grid_bottom + row_height * j + 5);
        }
        QPushButton* grade = a == 1 ? Speed_41 : Speed_42;
        grade->setGeometry(2, dist_bottom + 6, grade->sizeHint().width(), 24);
        result_label(a)->move(grade->geometry().right() + 8, dist_bottom + 4);
        // bottom ends as that of the last loaded slot. A next slot starts at least 95 pixels below
        // this distance table and tree_height + 8 below its top. Continuing n = 4: dist_top = top
        // + 121 and dist_bottom = top + 223, so slot 2 starts at top + max(318, 329).
        bottom = std::max({dist_bottom + 60, dist_top + tree_height + 2});
        top = std::max(dist_bottom + 95, dist_top + tree_height + 8);
    }
    SpeedButton19->setGeometry(0, bottom + 8, 120, 40);
    SpeedButton20->setGeometry(130, bottom + 8, 150, 40);
    // The width floor of 1200 makes the scroll area scroll sideways in narrower windows.
    content_->setMinimumSize(1200, bottom + 56);
}

void OpsinsPage::show_name_buttons(int a) {
    Slot& s = slot(a);
    for (int j = 1; j <= s.buttons.size(); ++j) {
        QToolButton* b = s.buttons[j - 1];
        // Row j shows the name of the sequence now in that row, since rows can be moved.
        b->setText(s.alignment.names[s.grid.sequence_in_row(j)]);
        // The raised button is the selection.
        b->setAutoRaise(j != s.selected_row);
    }
}

void OpsinsPage::Speed_molMouseDown(int tag, Qt::MouseButton button) {
    // Tags 21..29 decode to slot 1, rows 1..9; any other tag goes to slot 2 minus 30, so tag 33 is
    // slot 2, row 3.
    const int a = tag >= 21 && tag <= 29 ? 1 : 2;
    const int row = tag - (a == 1 ? 20 : 30);
    if (!loaded(a) || row < 1 || row > slot(a).alignment.shown_count()) return;
    current_alignment_ = a;
    slot(a).selected_row = row;
    pointed_row_ = row;
    show_name_buttons(a);
    // A right click selects the row too before its menu opens 15 pixels right of the button, so
    // the information refers to that row.
    if (button == Qt::RightButton) {
        QToolButton* b = slot(a).buttons[row - 1];
        Popup_info_ligne_pointee->popup(b->mapToGlobal(QPoint(b->width() + 15, 0)));
    }
}

void OpsinsPage::StringGrid_grilleMouseDown(int a, int row, Qt::MouseButton button,
                                            const QPoint& global) {
    if (!loaded(a)) return;
    current_alignment_ = a;
    // row may be -1 for a click outside the cells, or 0 on the header row;
    // Informationsurlalignepointe1Click ignores both.
    pointed_row_ = row;
    if (button == Qt::RightButton) Popup_info_ligne_pointee->popup(global + QPoint(20, 0));
}

void OpsinsPage::move_row(int a, int from, int to) {
    Slot& s = slot(a);
    current_alignment_ = a;
    // The grid decides whether the move is allowed, and a refused move changes nothing; `to` only
    // gives the direction and the new selection.
    const bool moved = to < from ? s.grid.move_up(from) : s.grid.move_down(from);
    if (!moved) return;
    s.selected_row = to;
    show_name_buttons(a);
    s.model->refresh();
}

void OpsinsPage::Speed_hautClick(int a) {
    if (!loaded(a)) return;
    current_alignment_ = a;
    const int s = slot(a).selected_row;
    // Row 1 cannot go up, and neither can row 0 (nothing selected).
    if (s > 1) move_row(a, s, s - 1);
}

void OpsinsPage::Speed_BasClick(int a) {
    if (!loaded(a)) return;
    current_alignment_ = a;
    const int s = slot(a).selected_row;
    // Only rows 1..n-1 can go down.
    if (s >= 1 && s < slot(a).alignment.shown_count()) move_row(a, s, s + 1);
}

void OpsinsPage::Informationsurlalignepointe1Click() {
    const int a = current_alignment_;
    if (!loaded(a)) return;
    const Slot& s = slot(a);
    if (pointed_row_ < 1 || pointed_row_ > s.alignment.shown_count()) return;
    // The reference is whichever sequence is in row 1 now, so moving rows changes what the
    // difference is counted against.
    const QString reference = s.alignment.names[s.grid.sequence_in_row(1)];
    const QString pointed = s.alignment.names[s.grid.sequence_in_row(pointed_row_)];
    const int r = s.table.find(reference), p = s.table.find(pointed);
    QString d = s.table.entry(r, p);
    // The table may hold the entry in one triangle only, hence the second look-up with the indexes
    // swapped; a 0 from either find clears the text.
    if (d.isEmpty()) d = s.table.entry(p, r);
    if (r == 0 || p == 0) d.clear();
    if (!message_window_) return;
    const QPoint origin = window()->mapToGlobal(QPoint(0, 0));
    message_window_->move(origin.x() + 190, s.view->mapToGlobal(QPoint(0, 0)).y() + 75);
    message_window_->Memo1()->clear();
    message_window_->Memo1()->appendPlainText(pointed + QStringLiteral(" avec"));
    message_window_->Memo1()->appendPlainText(reference + QStringLiteral(" en référence "));
    message_window_->Memo1()->appendPlainText(QStringLiteral("Différences= ") + d);
    // The carried text is cleared first; it is set and shown only when the dialog is accepted.
    if (curseur_) curseur_->lab_curseur_grille()->clear();
    if (message_window_->exec() == QDialog::Accepted && curseur_) {
        curseur_->lab_curseur_grille()->setText(d);
        const int w = curseur_->lab_curseur_grille()->fontMetrics().horizontalAdvance(d) + 6;
        // The window is at least 20 pixels wide, otherwise the text width plus 6.
        curseur_->resize(std::max(20, w), curseur_->height());
        curseur_->move(QCursor::pos() + QPoint(-15, 5));
        curseur_->show();
        // Activation returns to the main window after the modal dialog and the cursor window.
        window()->activateWindow();
    }
}

void OpsinsPage::StringGrid1MouseMove(const QPoint& global) {
    // The same offset as when the number was first shown keeps it beside the pointer.
    if (curseur_ && curseur_->isVisible()) curseur_->move(global + QPoint(-15, 5));
}

void OpsinsPage::cancel_carried_number() {
    if (curseur_) curseur_->hide();
}

void OpsinsPage::StringGrid_distMouseDown(int a, Qt::MouseButton button) {
    if (!loaded(a) || !curseur_ || !curseur_->isVisible() || button != Qt::LeftButton) return;
    QTableWidget* dist = slot(a).dist;
    const int r = dist->currentRow(), c = dist->currentColumn();
    // Header cells (row or column 0) never receive the number; the carried number is dropped
    // either way.
    if (r >= 1 && c >= 1) dist->item(r, c)->setText(curseur_->lab_curseur_grille()->text());
    curseur_->hide();
}

void OpsinsPage::Matricedesdistances1Click() {
    const int a = current_alignment_;
    if (!loaded(a)) return;
    Slot& s = slot(a);
    // The table is recomputed from the alignment with the slot's deletions mode; the cells the
    // student typed stay as they are.
    s.table = DistanceTable(s.alignment, static_cast<DeletionsMode>(s.mode));
    // Headers in file order, the order of the table and of the tree answers, whatever the
    // order of the rows above.
    for (int j = 1; j <= s.table.size(); ++j) {
        const QString name = s.alignment.shown_name(j - 1).trimmed();
        s.dist->item(0, j)->setText(name);
        s.dist->item(j, 0)->setText(name);
    }
}

void OpsinsPage::Speed_41Click(int tag) {
    const int a = tag - 40;
    if (!loaded(a)) return;
    Slot& s = slot(a);
    const int n = s.table.size();
    // cells is indexed [column][row], the reverse of the table widget, and is written back the
    // same way.
    std::vector<std::vector<QString>> cells(n + 1, std::vector<QString>(n + 1));
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) cells[c][r] = s.dist->item(r, c)->text();
    const Grading g = grade_matrix(std::move(cells), s.table);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) s.dist->item(r, c)->setText(g.cells[c][r]);
    QLabel* label = result_label(a);
    const QString caption = label->text();
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    // Keeps the caption up to and including its first ":" as the message prefix, or nothing when
    // there is no colon: "X: old" gives "X:".
    const QString prefix = colon < 0 ? QString() : caption.left(colon + 1);
    label->setText(grading_message(prefix, a, g, n));
    if (g.perfect)
        set_colours(label, Qt::yellow, Qt::black);
    else
        set_colours(label, Qt::red, Qt::white);
    label->show();
    // A failed grading leaves the lock as it was; grading never locks.
    if (g.perfect) matrice_distance_accessible(a, true);
}

void OpsinsPage::mettre_les_bonnes_valeurs(int a) {
    if (!loaded(a)) return;
    Slot& s = slot(a);
    for (int i = 1; i <= s.table.size(); ++i)
        for (int j = 1; j <= s.table.size(); ++j) s.dist->item(j, i)->setText(s.table.entry(i, j));
}

void OpsinsPage::RadioGroup1Click(int a, int mode) {
    if (!loaded(a) || mode < 0 || mode > 2) return;
    current_alignment_ = a;
    slot(a).mode = mode;
    // Syncs the radio buttons when called from code; a click has already checked the button.
    if (slot(a).modes->checkedId() != mode) slot(a).modes->button(mode)->setChecked(true);
    Matricedesdistances1Click();
    // The picture follows the mode, since each mode has its own tree files.
    lecture_image();
}

void OpsinsPage::lecture_image() {
    const int a = current_alignment_;
    if (!loaded(a)) return;
    Slot& s = slot(a);
    const QString base =
        without_extension(s.alignment.file) + QStringLiteral("_%1").arg(s.mode + 1);
    const QString jpeg = base + QStringLiteral(".jpg");
    if (!QFileInfo(jpeg).isFile()) return;  // no tree for this alignment: nothing to do
    QImage size_source, bitmap;
    try {
        // The JPEG only gives the size of the picture label; the bitmap is what is shown and
        // recoloured.
        size_source = canvas::decode_jpeg(jpeg);
        bitmap = canvas::read_bmp(base + QStringLiteral(".bmp"));
    } catch (const FileError& e) {
        message(QStringLiteral("Opsines"),
                QStringLiteral("L'arbre de l'alignement %1 n'a pas pu être lu.\n%2")
                    .arg(a)
                    .arg(QString::fromStdString(e.what())));
        return;
    }
    s.tree_image = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = s.tree_image.width();
    // The name boxes, stacked at the right edge 61 pixels apart.
    for (int k = 1; k <= s.alignment.shown_count(); ++k) {
        // Each box outline runs from x = w - 79 to w - 2 and from y0 to y0 + 12; labelMouseUp uses
        // the same spans to snap a label into it.
        const int y0 = tree_box_pitch * (k - 1), y1 = y0 + 12;
        for (int x = w - 79; x <= w - 2; ++x)
            for (const int y : {y0, y1})
                if (s.tree_image.valid(x, y)) s.tree_image.setPixel(x, y, qRgb(0, 0, 0));
        for (int y = y0; y <= y1; ++y)
            for (const int x : {w - 79, w - 2})
                if (s.tree_image.valid(x, y)) s.tree_image.setPixel(x, y, qRgb(0, 0, 0));
    }
    const int left = grid_left + s.dist->width() + 5;
    s.picture->setGeometry(left, s.dist->y(), size_source.width(), size_source.height());
    s.picture->setPixmap(QPixmap::fromImage(s.tree_image));
    s.picture->show();
    // Lowered so that the dragged labels stay above it.
    s.picture->lower();
    for (int j = 0; j < s.tree_labels.size(); ++j) {
        QLabel* l = s.tree_labels[j];
        // The labels move beside the picture but keep their shuffled heights, and every placement
        // is reset.
        l->move(s.picture->x() + s.picture->width() + 5, l->y());
        l->show();
        s.placement[j] = 0;
    }
    const QString table = state_.data_folder + QStringLiteral("arbres.txt");
    if (QFileInfo(table).isFile()) {
        try {
            const QString answer = read_tree_answer(table, jpeg);
            // An answer is replaced only when one is found, so after a mode change without an
            // answer line the previous answer stays.
            if (!answer.isEmpty()) s.answer = answer;
        } catch (const FileError& e) {
            message(QStringLiteral("Opsines"), QString::fromStdString(e.what()));
        }
    }
    if (!s.unlocked) {
        s.unlocked = true;  // the fresh picture is white; lock it like the one it replaces
        matrice_distance_accessible(a, false);
    }
}

void OpsinsPage::shuffle_tree_labels(int a) {
    Slot& s = slot(a);
    const int n = static_cast<int>(s.tree_labels.size());
    if (n < 2) return;
    // A hundred random swaps of heights, so the labels' order says nothing about file order;
    // swapping a label with itself does nothing.
    for (int i = 0; i < 100; ++i) {
        QLabel* u = s.tree_labels[state_.random(n)];
        QLabel* v = s.tree_labels[state_.random(n)];
        const int top = u->y();
        u->move(u->x(), v->y());
        v->move(v->x(), top);
    }
}

void OpsinsPage::matrice_distance_accessible(int a, bool enabled) {
    if (!loaded(a)) return;
    Slot& s = slot(a);
    for (QLabel* l : s.tree_labels) {
        l->setEnabled(enabled);
        set_colours(l, enabled ? Qt::white : grey, Qt::black);
    }
    s.verdict->setEnabled(enabled);
    if (enabled)
        set_colours(s.verdict, Qt::red, Qt::white);
    else
        set_colours(s.verdict, grey, Qt::white);
    // The picture is recoloured only when the state changes; a second pass of fill_area would have
    // no effect anyway.
    if (!s.tree_image.isNull() && s.unlocked != enabled) {
        QImage& image = s.tree_image;
        const int w = image.width();
        const QColor background_from = enabled ? grey : QColor(Qt::white);
        const QColor background_to = enabled ? QColor(Qt::white) : grey;
        // Fills the background from (1, 1), the inside of the four name boxes at x = w - 77, and
        // the tree lines from (33, 33). Four boxes are filled whatever the number of sequences.
        fill_area(image, 1, 1, background_from, background_to);
        for (int k = 0; k < 4; ++k)
            fill_area(image, w - 77, tree_box_pitch * k + 2, background_from, background_to);
        fill_area(image, tree_root_x, 33, enabled ? silver : QColor(Qt::black),
                  enabled ? QColor(Qt::black) : silver);
        s.picture->setPixmap(QPixmap::fromImage(image));
    }
    s.unlocked = enabled;
}

QString OpsinsPage::placement(int a) const {
    // One digit per sequence in file order, 0 while its label sits in no box.
    return placement_text(slot(a).placement);
}

void OpsinsPage::labelMouseDown(QLabel* label, const QPoint& pos) {
    const int a = label->property(slot_property).toInt();
    if (!loaded(a)) return;
    // The press point is kept in label coordinates, and picking a label up takes its sequence out
    // of any box.
    state_.drag.drag_start_x = pos.x();
    state_.drag.drag_start_y = pos.y();
    state_.drag.dragging = true;
    slot(a).placement[label->property(sequence_property).toInt() - 1] = 0;
}

void OpsinsPage::labelMousemove(QLabel* label, const QPoint& pos) {
    const int a = label->property(slot_property).toInt();
    if (!loaded(a) || !state_.drag.dragging) return;
    const Slot& s = slot(a);
    // The label follows the pointer's travel since the press, but each axis moves only inside its
    // band. x must stay right of the distance table and 20 pixels short of the page edge; y must
    // stay below the table top and 10 pixels above the picture bottom.
    const int left = label->x() + pos.x() - state_.drag.drag_start_x;
    const int top = label->y() + pos.y() - state_.drag.drag_start_y;
    int x = label->x(), y = label->y();
    if (left > s.dist->geometry().right() && left < content_->width() - 20) x = left;
    if (top > s.dist->y() && top < s.picture->geometry().bottom() - 10) y = top;
    label->move(x, y);
}

void OpsinsPage::labelMouseUp(QLabel* label) {
    const int a = label->property(slot_property).toInt();
    if (!loaded(a)) return;
    Slot& s = slot(a);
    const int j = label->property(sequence_property).toInt();
    const QPoint centre(label->x() + label->width() / 2, label->y() + label->height() / 2);
    const QRect pic = s.picture->geometry();
    for (int k = 1; k <= s.alignment.shown_count(); ++k) {
        const int box_top = pic.y() + tree_box_pitch * (k - 1);
        // A centre strictly inside box k (the 79 right-hand pixels, 14 high from the box top)
        // snaps the label just inside the box and places the sequence there; boxes are 61 pixels
        // apart, so at most one matches.
        if (centre.x() > pic.x() + pic.width() - 79 && centre.x() < pic.x() + pic.width() &&
            centre.y() > box_top && centre.y() < box_top + 14) {
            label->move(pic.x() + pic.width() - 77, box_top + 1);
            s.placement[j - 1] = k;
        }
    }
    // The answers follow the key and its "."; only a whole placement counts.
    const QStringList answers =
        s.answer.section(QLatin1Char('.'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Answer "k.1234 2134" gives "1234" and "2134"; with one label still outside, the placement
    // "1230" matches neither.
    show_verdict(a, answers.contains(placement(a)));
    state_.drag.dragging = false;
}

void OpsinsPage::show_verdict(int a, bool right) {
    QLabel* v = slot(a).verdict;
    // The texts come from the carrier labels 50 and 51.
    v->setText(right ? Label50->text() : Label51->text());
    if (right)
        set_colours(v, Qt::yellow, Qt::black);
    else
        set_colours(v, Qt::red, Qt::white);
    v->adjustSize();
    v->show();
}

void OpsinsPage::refresh_language_captions() {
    for (int a = 1; a <= 2; ++a) {
        if (!loaded(a)) continue;
        Slot& s = slot(a);
        for (int j = 1; j <= s.alignment.shown_count(); ++j) {
            const QString name = s.alignment.shown_name(j - 1);
            // Headers get trimmed names and the tree labels get the names as they are, as at
            // creation.
            s.dist->item(0, j)->setText(name.trimmed());
            s.dist->item(j, 0)->setText(name.trimmed());
            s.tree_labels[j - 1]->setText(name);
        }
        s.selector->setTitle(Label52_55[0]->text());
        for (int m = 0; m < 3; ++m) s.modes->button(m)->setText(Label52_55[m + 1]->text());
    }
}

void OpsinsPage::Rasmol1Click() {
    const QString problem = externals_.start_viewer();
    if (!problem.isEmpty()) message(QStringLiteral("Rasmol"), problem);
}

void OpsinsPage::SpeedButton20Click() {
    const QString problem = externals_.open_rhodopsin_page();
    if (!problem.isEmpty()) message(QStringLiteral("Informations sur la rhodopsine"), problem);
}

void OpsinsPage::keyPressEvent(QKeyEvent* event) {
    // Escape only cancels a carried number; otherwise the key goes to the default handler.
    if (event->key() == Qt::Key_Escape && curseur_ && curseur_->isVisible()) {
        cancel_carried_number();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool OpsinsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_) {
        // Returning false lets the resize go on as usual.
        if (event->type() == QEvent::Resize) layout_page();
        return false;
    }
    const QString kind = watched->property(role).toString();
    // Widgets without the role property pass through untouched.
    if (kind.isEmpty()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    if (kind == QLatin1String("name_button")) {
        // Only presses are taken and consumed, so a name button never gets pressed and never emits
        // its own click.
        if (type != QEvent::MouseButtonPress) return false;
        Speed_molMouseDown(watched->property("tag").toInt(), mouse->button());
        mouse->accept();
        return true;
    }
    if (kind == QLatin1String("tree_label")) {
        auto* label = static_cast<QLabel*>(watched);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            labelMouseDown(label, pos);
        else if (type == QEvent::MouseMove)
            labelMousemove(label, pos);
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            labelMouseUp(label);
        // Every mouse event of a tree label is consumed, including those of other buttons.
        mouse->accept();
        return true;
    }
    const int a = watched->property(slot_property).toInt();
    if (type == QEvent::MouseMove) {
        // Moving over either grid carries the number along, and the event still reaches the grid.
        StringGrid1MouseMove(mouse->globalPosition().toPoint());
        return false;
    }
    if (type != QEvent::MouseButtonPress || !loaded(a)) return false;
    if (kind == QLatin1String("sequence_grid")) {
        QTableView* view = slot(a).view;
        const QModelIndex index = view->indexAt(pos);
        if (mouse->button() == Qt::LeftButton && index.isValid()) view->setCurrentIndex(index);
        // A left click takes the row under the pointer and makes it current. Another button uses
        // the current row when there is one, so a right click elsewhere still refers to the chosen
        // row.
        const int row = mouse->button() == Qt::LeftButton || !view->currentIndex().isValid()
                            ? index.row()
                            : view->currentIndex().row();
        StringGrid_grilleMouseDown(a, row, mouse->button(), mouse->globalPosition().toPoint());
        mouse->accept();
        return true;
    }
    if (kind == QLatin1String("distance_grid")) {
        // Without a carried number, or with another button, the click goes to the table for its
        // normal selection and editing.
        if (mouse->button() != Qt::LeftButton || !curseur_ || !curseur_->isVisible()) return false;
        QTableWidget* dist = slot(a).dist;
        const QModelIndex index = dist->indexAt(pos);
        // The cell under the pointer is made current first, since StringGrid_distMouseDown writes
        // into the current cell.
        if (index.isValid()) dist->setCurrentCell(index.row(), index.column());
        StringGrid_distMouseDown(a, mouse->button());
        mouse->accept();
        return true;
    }
    return false;
}

}  // namespace tessaline::opsins

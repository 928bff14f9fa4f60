/*
 * Builds the fixed-size Options tool window by hand, placing each control at absolute pixel
 * coordinates, and wires the signals to the handler methods. The Auto/User radio pair enables the
 * saturation and lightness bars. options() reads those bars back as raw 0..100 positions, and
 * their labels show (100 - position) / 100 in the current locale. Both ambiguity groups are
 * created disabled and nothing here enables them; ScrollBar1 still updates its percent label when
 * its value changes. OK only closes the window, and the controls keep their values for later calls
 * to options().
 */
#include "retina/cone_sheet_options_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/controls.h"

namespace tessaline::retina {
namespace {

using ui::named;

// Every option bar runs 0..100 with 0 at the top. The sheet reads position p as (100 - p) / 100,
// so the starting position 50 means 0.5.
QScrollBar* option_bar(QWidget* parent, const char* name, int position, QRect geometry) {
    auto* bar = named(new QScrollBar(Qt::Vertical, parent), name);
    bar->setRange(0, 100);
    bar->setValue(position);
    bar->setGeometry(geometry);
    return bar;
}

}  // namespace

ConeSheetOptionsWindow::ConeSheetOptionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TForm_options"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(330, 230);

    RadioGroup1 = named(new QGroupBox(QStringLiteral("Luminance/saturation"), this), "RadioGroup1");
    RadioGroup1->setGeometry(8, 8, 150, 170);
    radio_auto = new QRadioButton(QStringLiteral("Auto"), RadioGroup1);
    radio_auto->setGeometry(10, 22, 60, 20);
    // Auto is the starting mode, which is why both bars are disabled below; RadioGroup1Click keeps
    // them in step afterwards.
    radio_auto->setChecked(true);
    radio_user = new QRadioButton(QStringLiteral("User"), RadioGroup1);
    radio_user->setGeometry(10, 44, 60, 20);
    auto* lab_s = new QLabel(QStringLiteral("Sat."), RadioGroup1);
    lab_s->setGeometry(80, 20, 30, 16);
    auto* lab_l = new QLabel(QStringLiteral("Lum."), RadioGroup1);
    lab_l->setGeometry(112, 20, 30, 16);
    ScrollBar2 = option_bar(RadioGroup1, "ScrollBar2", 50, {84, 38, 14, 100});
    ScrollBar3 = option_bar(RadioGroup1, "ScrollBar3", 50, {116, 38, 14, 100});
    Lab_sat = named(new QLabel(QStringLiteral("0.50"), RadioGroup1), "Lab_sat");
    Lab_sat->setGeometry(78, 142, 32, 16);
    Lab_lum = named(new QLabel(QStringLiteral("0.50"), RadioGroup1), "Lab_lum");
    Lab_lum->setGeometry(112, 142, 32, 16);
    // Only meaningful when the user imposes the values.
    ScrollBar2->setEnabled(false);
    ScrollBar3->setEnabled(false);

    Group_luminosite =
        named(new QGroupBox(QStringLiteral("Luminosite ambiguite (%)"), this), "Group_luminosite");
    Group_luminosite->setGeometry(166, 8, 156, 80);
    ScrollBar1 = named(new QScrollBar(Qt::Horizontal, Group_luminosite), "ScrollBar1");
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setValue(100);
    ScrollBar1->setGeometry(8, 24, 140, 14);
    Lab_luminosite = named(new QLabel(QStringLiteral("100 %"), Group_luminosite), "Lab_luminosite");
    Lab_luminosite->setGeometry(8, 46, 80, 16);
    // The whole group is disabled, so the user cannot move ScrollBar1; its label changes only when
    // code sets the value.
    Group_luminosite->setEnabled(false);

    Radio_sup =
        named(new QGroupBox(QString::fromUtf8("Couleur dans l'ambiguité"), this), "Radio_sup");
    Radio_sup->setGeometry(166, 94, 156, 84);
    // The two choices are not kept as members, so options() cannot report which one is checked.
    auto* inf = new QRadioButton(QString::fromUtf8("Inférieure"), Radio_sup);
    inf->setGeometry(10, 24, 120, 20);
    inf->setChecked(true);
    auto* sup = new QRadioButton(QString::fromUtf8("Supérieure"), Radio_sup);
    sup->setGeometry(10, 48, 120, 20);
    Radio_sup->setEnabled(false);

    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn1->setGeometry(125, 192, 80, 26);

    // Only radio_auto is connected. The two buttons are auto-exclusive in one group box, so
    // toggled fires on either click, and the handler rereads radio_user.
    connect(radio_auto, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Reads the controls at call time. The positions are raw 0..100; recolour_pixel converts them as
// (100 - p) / 100.
SheetOptions ConeSheetOptionsWindow::options() const {
    SheetOptions o;
    o.user_mode = radio_user->isChecked();
    o.saturation_position = ScrollBar2->value();
    o.lightness_position = ScrollBar3->value();
    return o;
}

void ConeSheetOptionsWindow::RadioGroup1Click() {
    const bool user = radio_user->isChecked();
    ScrollBar2->setEnabled(user);
    ScrollBar3->setEnabled(user);
}

void ConeSheetOptionsWindow::ScrollBar1Change() {
    Lab_luminosite->setText(QString::number(ScrollBar1->value()) + QStringLiteral(" %"));
}

void ConeSheetOptionsWindow::ScrollBar2Change() {
    // QLocale() is the default locale, so the decimal separator follows it: position 25 shows 0.75
    // or 0,75.
    Lab_sat->setText(option_value_text(ScrollBar2->value(), QLocale()));
}

void ConeSheetOptionsWindow::ScrollBar3Change() {
    Lab_lum->setText(option_value_text(ScrollBar3->value(), QLocale()));
}

void ConeSheetOptionsWindow::BitBtn1Click() {
    // Only hides the window; the controls keep their values for the next options() call.
    close();
}

}  // namespace tessaline::retina

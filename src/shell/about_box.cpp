/*
 * Builds the modal about dialog in its constructor: a sunken panel holding the scaled program icon
 * beside a name and version grid with three word-wrapped credit lines below, and an OK button
 * under the panel that accepts the dialog. Every widget is parented to the panel or the dialog, so
 * Qt deletes them with it; the name, version and OK button are kept as members for callers.
 */
#include "shell/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/splash_art.h"

namespace tessaline::shell {

namespace {

// Gives each label an object name as well as its text; ownership goes to parent, and the caller
// places the label in a layout.
QLabel* make_label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("A propos"));
    setModal(true);
    setFixedSize(420, 250);  // wide enough that no credit line ends on a lone word

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);

    auto* picture = make_label(panel, "ProgramIcon", QString());
    // The icon is scaled to fit 64x64 while keeping its proportions, and the label is fixed to
    // that size so the layout cannot stretch it.
    picture->setPixmap(QPixmap::fromImage(application_icon())
                           .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(64, 64);

    product_name_ = make_label(panel, "ProductName", QStringLiteral("TESSALINE"));
    // Starts from the label's own font so that only the weight changes.
    QFont bold = product_name_->font();
    bold.setBold(true);
    product_name_->setFont(bold);
    version_ = make_label(panel, "Version", QStringLiteral("2.0"));

    auto* identity = new QGridLayout;
    identity->addWidget(make_label(panel, "Label_produit", QStringLiteral("Nom du  produit:")), 0,
                        0);
    identity->addWidget(product_name_, 0, 1);
    identity->addWidget(make_label(panel, "Label_version", QStringLiteral("Version:")), 1, 0);
    identity->addWidget(version_, 1, 1);
    // Only the value column stretches, so the captions keep their width and the values take the
    // rest.
    identity->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(identity, 1);

    auto* publisher = make_label(
        panel, "Copyright",
        QString::fromUtf8("Édité par le projet Tessaline — vision des couleurs en classe"));
    auto* authors = make_label(panel, "Auteurs",
                               QString::fromUtf8("Auteurs : l'équipe de développement Tessaline"));
    auto* advisers = make_label(
        panel, "Comments",
        QString::fromUtf8("Conseillers scientifiques : professeurs de sciences de la vie et "
                          "chercheurs en neurosciences de la vision"));
    // Wrapping lets the long credit lines fit inside the dialog's fixed width.
    for (QLabel* label : {publisher, authors, advisers}) label->setWordWrap(true);

    // Constructing the layout with panel installs it on the panel.
    auto* panel_layout = new QVBoxLayout(panel);
    panel_layout->addLayout(top);
    panel_layout->addSpacing(8);
    panel_layout->addWidget(publisher);
    panel_layout->addWidget(authors);
    panel_layout->addWidget(advisers);
    panel_layout->addStretch(1);

    ok_button_ = new QPushButton(QStringLiteral("OK"), this);
    ok_button_->setObjectName(QStringLiteral("OKButton"));
    // As the default button it is triggered by Enter.
    ok_button_->setDefault(true);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addWidget(ok_button_, 0, Qt::AlignHCenter);
}

}  // namespace tessaline::shell

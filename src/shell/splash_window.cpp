/*
 * Builds a frameless splash from the drawn picture, the logo and styled labels. It fades in on a
 * 10 ms timer and then starts a 6 s timer. Either the end of that timer or a press on the picture
 * or a label leads to affiche_fiche1, which emits dismissed once and closes the window.
 */
#include "shell/splash_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "shell/splash_art.h"

namespace tessaline::shell {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("TForm3");
    setWindowTitle(QStringLiteral("Tessaline"));
    setFixedSize(design_width, design_height);
    // Opacity starts at 0, so the window is invisible when first shown and the fade begins from
    // nothing.
    set_alpha(0);

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setGeometry(rect());
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(splash_picture()));
    // The filter turns any press on the picture into a dismissal; add_label gives each label the
    // same filter.
    picture->installEventFilter(this);

    auto* logo = new QLabel(this);
    logo->setObjectName("Image2");
    logo->setGeometry(586, 20, 138, 88);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap::fromImage(splash_logo()));
    // Presses on the logo pass through to the picture beneath it, so they still dismiss the
    // splash.
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QColor aqua(0, 255, 255), white(235, 238, 255), soft(190, 196, 230);
    add_label("Label1", QStringLiteral("Tessaline"), {40, 36, 420, 48}, 32, true, aqua);
    add_label("Label5", QStringLiteral("Auteurs"), {40, 96, 300, 20}, 14, true, white);
    add_label("Label2",
              QStringLiteral("L'équipe Tessaline : vision des couleurs\n"
                             "pour l'enseignement de la biologie"),
              {40, 116, 330, 36}, 12, false, soft);
    add_label("Label4", QStringLiteral("Conseillers scientifiques"), {390, 96, 330, 20}, 14, true,
              white);
    add_label("Label3",
              QStringLiteral("Professeurs de sciences de la vie et\n"
                             "chercheurs en neurosciences de la vision"),
              {390, 116, 330, 36}, 12, false, soft);
    QLabel* address = add_label("Label6", QStringLiteral("Version 2.0 — logiciel d'enseignement"),
                                {40, 420, 400, 20}, 12, false, soft);
    address->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer_voir.setObjectName("Timer_voir");
    Timer_voir.setInterval(10);
    connect(&Timer_voir, &QTimer::timeout, this, &SplashWindow::Timer_voirTimer);
    Timer_voir.start();
    Timer_debut.setObjectName("Timer_debut");
    Timer_debut.setInterval(6000);
    connect(&Timer_debut, &QTimer::timeout, this, &SplashWindow::Timer_debutTimer);
}

QLabel* SplashWindow::add_label(const char* name, const QString& text, QRect geometry,
                                int pixel_size, bool bold, QColor colour) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    label->setFont(font);
    // The colour is set through a style sheet with a transparent background, so the picture shows
    // around the text.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->installEventFilter(this);
    return label;
}

void SplashWindow::set_alpha(int alpha) {
    alpha_ = alpha;
    // Maps alpha 0..255 onto window opacity 0.0..1.0.
    setWindowOpacity(alpha / 255.0);
}

void SplashWindow::Timer_voirTimer() {
    // Alpha rises by 5 each 10 ms tick and reaches 250 after 50 ticks, about half a second. It is
    // then pinned at 255 and the display timer starts.
    set_alpha(alpha_ + 5);
    if (alpha_ >= 250) {
        Timer_voir.stop();
        set_alpha(255);
        repaint();
        Timer_debut.start();
    }
}

void SplashWindow::Timer_debutTimer() {
    affiche_fiche1();
}

void SplashWindow::Image1MouseDown() {
    affiche_fiche1();
}

void SplashWindow::affiche_fiche1() {
    // Both the display timer and presses can arrive here; once the flag is set, later calls return
    // at once.
    if (handed_over_) return;
    handed_over_ = true;
    Timer_voir.stop();
    Timer_debut.stop();
    emit dismissed();
    close();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        Image1MouseDown();
        // Returning true consumes the press, so the picture or label does not also handle it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tessaline::shell

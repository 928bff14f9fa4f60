/*
 * Wires the genetics page's button and a one-second poll timer to ExternalPrograms, and builds the
 * retina page's two buttons for the sibling programs. A click asks for a start, and only an empty
 * answer (success) starts the timer. Each tick counts the running copies, disables the button at
 * two and stops the timer once none is left. Failures go through a replaceable message hook that
 * defaults to ui::show_warning.
 */
#include "opsins/genetics_page.h"

#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "opsins/external_programs.h"
#include "ui/controls.h"

namespace tessaline::opsins {

GeneticsPage::GeneticsPage(ExternalPrograms& externals, QWidget* parent)
    : QWidget(parent),
      externals_(externals),
      message_hook_(ui::show_warning),
      SpeedButton18(new QPushButton(QStringLiteral("Logiciel génétique"), this)),
      Timer_test_genet(new QTimer(this)) {
    setObjectName(QStringLiteral("Genetique"));
    SpeedButton18->setObjectName(QStringLiteral("SpeedButton18"));
    SpeedButton18->setProperty("tag", 18);
    SpeedButton18->setGeometry(40, 40, 220, 40);
    connect(SpeedButton18, &QPushButton::clicked, this, &GeneticsPage::SpeedButton18Click);
    Timer_test_genet->setObjectName(QStringLiteral("Timer_test_genet"));
    // The timer is only configured here; SpeedButton18Click starts it after a successful start.
    Timer_test_genet->setInterval(1000);
    connect(Timer_test_genet, &QTimer::timeout, this, &GeneticsPage::Timer_test_genetTimer);
}

void GeneticsPage::SpeedButton18Click() {
    const QString problem = externals_.start_genetics();
    if (!problem.isEmpty()) {
        if (message_hook_) message_hook_(this, QStringLiteral("Génétique"), problem);
        return;
    }
    // QTimer::start restarts a timer that already runs, so a second start only restarts its
    // one-second interval.
    Timer_test_genet->start();
}

void GeneticsPage::Timer_test_genetTimer() {
    const int running = externals_.genetics_count();
    if (running == 0) Timer_test_genet->stop();
    // Two or more running copies disable the button. When the count falls back to one or zero it
    // is enabled again, and zero also ends the polling.
    SpeedButton18->setEnabled(running < 2);
}

void create_sibling_buttons(QWidget* parent, int x, int y, ExternalPrograms& externals,
                            const GeneticsPage::MessageHook& message) {
    const struct {
        const char* name;
        ExternalPrograms::Sibling which;
        const char* tip;
    } siblings[] = {
        {"SpeedButton23", ExternalPrograms::Sibling::capteur,
         "Simulateur de champ récepteur (programme « capteur »)"},
        {"SpeedButton24", ExternalPrograms::Sibling::reflexe,
         "Test de temps de réaction (programme « reflexe »)"},
    };
    for (const auto& s : siblings) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(s.name));
        b->setAutoRaise(true);
        b->setGeometry(x, y, 12, 12);
        b->setToolTip(QString::fromUtf8(s.tip));
        const ExternalPrograms::Sibling which = s.which;
        // `which` is copied for each button and `message` is captured by value, but `externals` is
        // captured by reference, so it must outlive the buttons.
        QObject::connect(b, &QToolButton::clicked, parent, [parent, &externals, message, which] {
            const QString problem = externals.start_sibling(which);
            if (!problem.isEmpty() && message)
                message(parent, QStringLiteral("Tessaline"), problem);
        });
        b->show();
        // The buttons are 12 pixels wide and x advances by 14, leaving a 2-pixel gap: with x = 100
        // they sit at 100 and 114.
        x += 14;
    }
}

}  // namespace tessaline::opsins

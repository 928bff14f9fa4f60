#pragma once
#include <QWidget>
#include <functional>

class QPushButton;
class QTimer;
class QToolButton;

namespace tessaline::opsins {

class ExternalPrograms;

// The notebook page "Génétique": starts the companion genetics program and, once a second
// while any runs, allows a second one but not a third.
class GeneticsPage : public QWidget {
    Q_OBJECT
public:
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;

    explicit GeneticsPage(ExternalPrograms& externals, QWidget* parent = nullptr);

    // `SpeedButton18` and the menu item `Gntique1`.
    void SpeedButton18Click();
    void Gntique1Click() { SpeedButton18Click(); }
    // Every 1000 ms while the timer runs: counts the genetics programs; stops when none runs.
    void Timer_test_genetTimer();

    QPushButton* button() const { return SpeedButton18; }
    QTimer* timer() const { return Timer_test_genet; }
    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }

private:
    ExternalPrograms& externals_;
    MessageHook message_hook_;
    QPushButton* SpeedButton18;
    QTimer* Timer_test_genet;
};

// The two small buttons of the retina page that start the sibling programs: SpeedButton23
// (receptive-field simulator) and SpeedButton24 (reaction-time test), 12 x 12 pixels side
// by side at (x, y) of `parent`. A failure is shown through `message`.
void create_sibling_buttons(QWidget* parent, int x, int y, ExternalPrograms& externals,
                            const GeneticsPage::MessageHook& message);

}  // namespace tessaline::opsins

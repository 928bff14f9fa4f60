#pragma once
#include <QTimer>
#include <QWidget>

class QLabel;

namespace tessaline::shell {

// The splash screen: fades in, stays six seconds or until a click on its picture or titles,
// then asks the main window to take over (dismissed) and closes.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int design_width = 744;
    static constexpr int design_height = 467;

    explicit SplashWindow(QWidget* parent = nullptr);

    QTimer Timer_voir;   // 10 ms fade-in tick, running from creation
    QTimer Timer_debut;  // 6 s display time, started when fully shown

    void Timer_voirTimer();
    void Timer_debutTimer();
    void Image1MouseDown();
    // Hands over to the main window once, however many clicks or ticks ask for it.
    void affiche_fiche1();

    int alpha() const { return alpha_; }
    bool handed_over() const { return handed_over_; }

signals:
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* add_label(const char* name, const QString& text, QRect geometry, int pixel_size,
                      bool bold, QColor colour);
    void set_alpha(int alpha);

    int alpha_ = 0;
    bool handed_over_ = false;
};

}  // namespace tessaline::shell

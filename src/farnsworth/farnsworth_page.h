#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "farnsworth/cap_board.h"
#include "farnsworth/caps_file.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tessaline::core {
class AppState;
}
namespace tessaline::anomaloscope {
class CieWindow;
}
namespace tessaline::platform {
class DesktopOpener;
}
namespace tessaline::canvas {
class Canvas;
}
namespace tessaline::ui {
class ShapeWidget;
}

namespace tessaline::farnsworth {

// The notebook page "Farnsworth-Munsell ": the D-15 cap-arrangement test. The pupil drags
// fifteen caps into the row after the pilot in the order of their colours; "Résultats" draws
// the arrangement on the CIE diagram, where its direction can be compared with the confusion
// axes, and shows the arrangement's Vingrys and King-Smith scores under the board.
class FarnsworthPage : public QWidget {
    Q_OBJECT
public:
    // parent window, title, text
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;

    // An open page about the cap-arrangement test, with an on-line version of it.
    static constexpr const char* web_address =
        "https://www.color-blindness.com/color-arrangement-test/";

    FarnsworthPage(core::AppState& state, anomaloscope::CieWindow& cie,
                   platform::DesktopOpener& opener, QWidget* parent = nullptr);
    ~FarnsworthPage() override;

    // Builds the board: strip redrawn, cap colours read from data folder + `name` (a missing
    // file keeps the colours silently, a damaged one is reported and keeps them too), sixteen
    // new caps, the fifteen movable ones at random places.
    void lecture_pastilles(const QString& name);

    // Mouse handlers of every cap; (x, y) is the point inside cap `k` (1..16).
    void Shape5MouseDown(int k, int x, int y);
    void Shape5MouseMove(int k, int x, int y);
    void Shape5MouseUp(int k);

    void Speed_correctionClick() { correction(); }
    // Draws the arrangement on the CIE diagram and shows the scores.
    void correction();
    void Speed_annulerClick();
    void SpeedButton21Click();

    bool resultats_affiches() const { return resultats_affiches_; }
    const CapColours& couleurs_pastilles() const { return couleurs_pastilles_; }
    const CapBoard& board() const { return board_; }
    QPoint position_diagramme(int cap) const { return position_diagramme_[cap - 1]; }
    ui::ShapeWidget* cap(int k) const { return caps_.value(k - 1); }
    QFrame* board_panel() const { return Panel4; }
    QLabel* scores_label() const { return Label_scores; }
    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }

private:
    void draw_strip();
    void create_caps();
    void draw_arrangement(canvas::Canvas& canvas) const;
    void show_scores();

    core::AppState& state_;
    anomaloscope::CieWindow& cie_;
    platform::DesktopOpener& opener_;
    CapBoard board_;
    CapColours couleurs_pastilles_{};  // black until a caps file is read
    std::array<QPoint, cap_count> position_diagramme_{};
    bool resultats_affiches_ = false;
    QList<ui::ShapeWidget*> caps_;
    MessageHook message_hook_;

    QLabel* Label64 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Ima_farn = nullptr;
    QPushButton* Speed_correction = nullptr;
    QPushButton* Speed_annuler = nullptr;
    QPushButton* SpeedButton21 = nullptr;
    QLabel* Label59 = nullptr;
    QLabel* Label58 = nullptr;
    QLabel* Label_scores = nullptr;
};

}  // namespace tessaline::farnsworth

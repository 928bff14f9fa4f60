#pragma once

#include <QWidget>

class QLabel;

namespace tessaline::opsins {

// `TForm_curseur`: a borderless, always-on-top strip that carries a number next to the mouse
// pointer over the alignment and distance grids, until it is dropped in a cell or Escape is
// pressed. It shows one line, `lab_curseur_grille`.
class CursorLabelWindow : public QWidget {
    Q_OBJECT
public:
    explicit CursorLabelWindow(QWidget* parent = nullptr);

    QLabel* lab_curseur_grille() const { return label_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
};

}  // namespace tessaline::opsins

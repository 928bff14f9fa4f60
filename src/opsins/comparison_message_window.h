#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tessaline::opsins {

// `TForm_message` ("Comparaison de..."): shows which sequence was compared with which and the
// number of differences; closing it with OK lets the pupil carry that number with the mouse.
class ComparisonMessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit ComparisonMessageWindow(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return memo_; }
    QLabel* Label1() const { return label_; }
    QPushButton* OKButton() const { return ok_button_; }

private:
    QPlainTextEdit* memo_;
    QLabel* label_;
    QPushButton* ok_button_;
};

}  // namespace tessaline::opsins

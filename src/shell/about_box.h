#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessaline::shell {

// `TAboutBox` ("A propos"): the program's picture, name, version and credits, closed by "OK".
// The main window shows it modally from the "A propos" command.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* ProductName() const { return product_name_; }
    QLabel* Version() const { return version_; }
    QPushButton* OKButton() const { return ok_button_; }

private:
    QLabel* product_name_;
    QLabel* version_;
    QPushButton* ok_button_;
};

}  // namespace tessaline::shell

#pragma once

#include <QWidget>

class QTextEdit;

namespace tessaline::shell {

// `TForm_aide`: a tool window showing rich help text in a read-only box that follows the
// window's size. It is created with the other windows at start-up and kept for the whole run.
class HelpViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewerWindow(QWidget* parent = nullptr);

    QTextEdit* RichEdit1() const { return rich_edit_; }

private:
    QTextEdit* rich_edit_;
};

}  // namespace tessaline::shell

#include "shell/help_viewer_window.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tessaline::shell {

HelpViewerWindow::HelpViewerWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), rich_edit_(new QTextEdit(this)) {
    setObjectName(QStringLiteral("TForm_aide"));
    setWindowTitle(QString::fromUtf8("Aide pour le logiciel cônes"));
    resize(520, 420);

    rich_edit_->setObjectName(QStringLiteral("RichEdit1"));
    rich_edit_->setReadOnly(true);
    rich_edit_->setAcceptRichText(true);
    rich_edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // A layout rather than a fixed geometry so the text is re-flowed whenever the window is
    // resized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rich_edit_);
}

}  // namespace tessaline::shell

/*
 * Builds the modal tool dialog that reports a comparison: a read-only memo, a wrapping label and a
 * default OK button stacked vertically, OK accepting the dialog. Its size is fixed at 300 pixels
 * wide and as tall as that content needs.
 */
#include "opsins/comparison_message_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaline::opsins {

ComparisonMessageWindow::ComparisonMessageWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool),
      memo_(new QPlainTextEdit(this)),
      label_(new QLabel(QStringLiteral("OK pour capturer ce nombre au bout de la souris."), this)),
      ok_button_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("TForm_message"));
    setWindowTitle(QStringLiteral("Comparaison de..."));
    setModal(true);

    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly three lines: the pointed sequence, the reference and the count.
    const QFontMetrics metrics(memo_->font());
    // Three line spacings plus the frame and the document margin on both sides make the memo hold
    // exactly three lines with no scroll bar.
    memo_->setFixedHeight(3 * metrics.lineSpacing() + 2 * memo_->frameWidth() +
                          2 * static_cast<int>(memo_->document()->documentMargin()));

    label_->setObjectName(QStringLiteral("Label1"));
    label_->setWordWrap(true);

    ok_button_->setObjectName(QStringLiteral("OKButton"));
    ok_button_->setDefault(true);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addWidget(label_);
    layout->addWidget(ok_button_, 0, Qt::AlignHCenter);

    constexpr int width = 300;
    // The wrapping label makes the layout's height depend on its width, so the height is asked for
    // at 300 pixels; otherwise the size hint is used.
    setFixedSize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                    : sizeHint().height());
}

}  // namespace tessaline::opsins

#pragma once
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace tessaline::ui {

// Every control carries its documented name as its object name (tests, the language table and
// the page switching find controls by it).
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The numeric tag the language table matches.
inline void set_tag(QObject* o, int tag) {
    o->setProperty("tag", tag);
}

// A named label or push button at a fixed place of its parent.
inline QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect at) {
    auto* label = named(new QLabel(text, parent), name);
    label->setGeometry(at);
    return label;
}

inline QPushButton* make_button(QWidget* parent, const char* name, const QString& caption,
                                QRect at) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(at);
    return button;
}

// The default way pages report a problem: a warning box over `owner`. Pages keep it behind
// a hook so tests can read the message instead.
inline void show_warning(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::warning(owner, title, text);
}

}  // namespace tessaline::ui

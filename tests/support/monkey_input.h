#pragma once
#include <QList>
#include <QPoint>
#include <random>

class QAbstractButton;
class QWidget;

namespace tessaline::test {

// Seeded random user input for the pages' monkey tests: the same seed replays the same
// sequence, so a sanitizer report can be reproduced.
class MonkeyInput {
public:
    explicit MonkeyInput(unsigned seed) : rng_(seed) {}

    int roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return roll(0, 99) < percent; }
    template <class T>
    T pick_of(const QList<T>& v) {
        return v.isEmpty() ? T{} : v[roll(0, static_cast<int>(v.size()) - 1)];
    }

    // A position on or beside a control, sometimes far outside it or absurdly far.
    QPoint position_for(const QWidget* w);
    Qt::KeyboardModifiers modifiers();
    Qt::MouseButton button();
    // A press, a release, a double click, or a drag of a few moves, at random points of `w`.
    void mouse_gesture(QWidget* w);
    // One to six key presses among `keys` on `w`, with random modifiers.
    void key_presses(QWidget* w, const QList<Qt::Key>& keys);
    // Clicks the button through its signal or through a real mouse click.
    void click(QAbstractButton* b);

private:
    std::mt19937 rng_;
};

}  // namespace tessaline::test

/*
 * Turns the seeded generator into mouse and keyboard events sent to a widget, through QTest or by
 * direct event delivery. Positions, modifiers, buttons and gesture kinds are each drawn from roll
 * and chance. The order of calls therefore decides which numbers each draw consumes, and a seed
 * replays only when the calls come in the same order.
 */
#include "support/monkey_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace tessaline::test {

QPoint MonkeyInput::position_for(const QWidget* w) {
    // A roll of 0 gives a point anywhere within ±100000, and a roll of 1 a point up to 50 pixels
    // outside the widget. Rolls 2 to 9 give a point inside; max keeps a zero-sized widget at 0.
    switch (roll(0, 9)) {
        case 0:
            return {roll(-100000, 100000), roll(-100000, 100000)};
        case 1:
            return {roll(-50, w->width() + 50), roll(-50, w->height() + 50)};
        default:
            return {roll(0, std::max(0, w->width() - 1)), roll(0, std::max(0, w->height() - 1))};
    }
}

Qt::KeyboardModifiers MonkeyInput::modifiers() {
    Qt::KeyboardModifiers m;
    // The two are drawn independently, so Shift and Control come together about 30% x 15% = 4.5%
    // of the time.
    if (chance(30)) m |= Qt::ShiftModifier;
    if (chance(15)) m |= Qt::ControlModifier;
    return m;
}

Qt::MouseButton MonkeyInput::button() {
    const int r = roll(0, 9);
    // Rolls 0 to 6 give left (70%), 7 and 8 give right (20%), and 9 gives middle (10%).
    return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
}

void MonkeyInput::mouse_gesture(QWidget* w) {
    const QPoint p = position_for(w);
    const Qt::KeyboardModifiers m = modifiers();
    // Rolls 0 to 2 have one chance in five each; 3 and 4 both fall to the drag, two in five.
    switch (roll(0, 4)) {
        case 0:
            QTest::mousePress(w, button(), m, p);
            break;
        case 1:
            QTest::mouseRelease(w, button(), m, p);
            break;
        case 2:
            QTest::mouseDClick(w, button(), m, p);
            break;
        default: {
            const Qt::MouseButton b = button();
            QTest::mousePress(w, b, m, p);
            for (int k = roll(1, 6); k > 0; --k) {
                // The move holds the pressed button in its buttons state and has no button of its
                // own; each step draws a fresh point.
                QMouseEvent move(QEvent::MouseMove, position_for(w), w->mapToGlobal(QPoint()),
                                 Qt::NoButton, b, m);
                QApplication::sendEvent(w, &move);
            }
            QTest::mouseRelease(w, b, m, position_for(w));
        }
    }
}

void MonkeyInput::key_presses(QWidget* w, const QList<Qt::Key>& keys) {
    // With an empty list, pick_of returns a default-constructed key each time.
    for (int k = roll(1, 6); k > 0; --k) QTest::keyClick(w, pick_of(keys), modifiers());
}

void MonkeyInput::click(QAbstractButton* b) {
    if (!b) return;
    // Half the time the button's click() is used, otherwise a real left click at (2,2) inside it.
    if (chance(50))
        b->click();
    else
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(2, 2));
}

}  // namespace tessaline::test

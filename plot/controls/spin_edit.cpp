/*
 * Corrects typed text through two of Qt's hooks: too large a number while it is typed, unfinished
 * text when the box is left.
 */
#include "plot/controls/spin_edit.h"

namespace tarvone {

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setLocale(QLocale::c());
    setRange(minimum, maximum);
}

QValidator::State SpinEdit::validate(QString& text, int& cursor) const {
    bool isNumber = false;
    if (const int typed = text.toInt(&isNumber); isNumber && typed > maximum()) {
        // With wrapping and a range of 0 to 359, 725 becomes 0 + 725 % 360 = 5.
        const int span = maximum() - minimum() + 1;
        text = textFromValue(wrapping() ? minimum() + (typed - minimum()) % span : maximum());
        cursor = static_cast<int>(text.size());
    }
    return QSpinBox::validate(text, cursor);
}

void SpinEdit::fixup(QString& text) const {
    text = textFromValue(minimum());
}

}  // namespace tarvone

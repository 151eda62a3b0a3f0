#pragma once

#include <QSpinBox>

namespace tarvone {

/// A spin box for numbers from 0 up that swallows no digit. A typed number above the maximum
/// becomes the maximum at once (with wrapping on, it wraps around); one below the minimum, and an
/// empty box, become the minimum when the box is left.
class SpinEdit : public QSpinBox {
    Q_OBJECT

public:
    SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& cursor) const override;
    void fixup(QString& text) const override;
};

}  // namespace tarvone

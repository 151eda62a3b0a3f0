#pragma once

#include <initializer_list>
#include <variant>

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

// Lets a dialog state its layout as one nested expression.

namespace tarvone {

/// Empty room that takes up what its row or column has to spare.
struct Stretch {};

using LayoutPart = std::variant<QWidget*, QLayout*, Stretch>;

QBoxLayout* Row(std::initializer_list<LayoutPart> parts);
QBoxLayout* Column(std::initializer_list<LayoutPart> parts);

/// A field without a caption spans the form.
struct FormRow {
    QString caption;
    QWidget* field;
};
QFormLayout* Form(std::initializer_list<FormRow> rows);

QGroupBox* Group(const char* name, const QString& title, LayoutPart content);

/// A notebook page with its content at the top.
QWidget* Page(LayoutPart content);

}  // namespace tarvone

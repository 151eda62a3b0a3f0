/*
 * Turns nested lists of widgets, layouts and stretches into Qt layouts. The results have no parent
 * yet: they, and the widgets in them, get an owner once the outermost layout is set on a widget or
 * added to another layout.
 */
#include "plot/dialogs/layouts.h"

#include "plot/controls/named.h"

namespace tarvone {
namespace {

QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<LayoutPart> parts) {
    auto* box = new QBoxLayout(direction);
    for (const LayoutPart& part : parts) {
        if (auto* const* widget = std::get_if<QWidget*>(&part)) {
            box->addWidget(*widget);
        } else if (auto* const* layout = std::get_if<QLayout*>(&part)) {
            box->addLayout(*layout);
        } else {
            box->addStretch();
        }
    }
    return box;
}

}  // namespace

QBoxLayout* Row(std::initializer_list<LayoutPart> parts) {
    return Box(QBoxLayout::LeftToRight, parts);
}

QBoxLayout* Column(std::initializer_list<LayoutPart> parts) {
    return Box(QBoxLayout::TopToBottom, parts);
}

QFormLayout* Form(std::initializer_list<FormRow> rows) {
    auto* form = new QFormLayout;
    for (const auto& [caption, field] : rows) {
        if (caption.isEmpty()) {
            form->addRow(field);
        } else {
            // With a caption, Qt creates a label and makes the field its buddy, which is how Offer
            // later finds the caption of a control.
            form->addRow(caption, field);
        }
    }
    return form;
}

QGroupBox* Group(const char* name, const QString& title, LayoutPart content) {
    auto* group = Named<QGroupBox>(name, title);
    // The column lets the content be a bare widget as well as a layout, whereas setLayout takes
    // only a layout.
    group->setLayout(Column({content}));
    return group;
}

QWidget* Page(LayoutPart content) {
    auto* page = new QWidget;
    page->setLayout(Column({content, Stretch()}));
    return page;
}

}  // namespace tarvone

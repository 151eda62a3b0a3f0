#pragma once

#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>

#include "plot/controls/named.h"

namespace tarvone {

/// A group that Tab enters at its checked button; Qt's own is entered at the first.
inline QButtonGroup* NewButtonGroup(QObject* parent) {
    auto* group = new QButtonGroup(parent);
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] {
        for (QAbstractButton* button : group->buttons()) {
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    });
    return group;
}

/// One radio button for each of some values of an enumeration; the first is checked at first.
template <class Enum>
class RadioGroup : public QWidget {
public:
    struct Option {
        Enum value;
        const char* name;
        QString caption;
    };

    explicit RadioGroup(const std::vector<Option>& options,
                        QBoxLayout::Direction direction = QBoxLayout::TopToBottom)
        : layout_(new QBoxLayout(direction, this)) {
        layout_->setContentsMargins({});
        for (const Option& option : options) {
            auto* button = Named<QRadioButton>(option.name, option.caption);
            layout_->addWidget(button);
            buttons_->addButton(button, static_cast<int>(option.value));
        }
        layout_->addStretch();
        Select(options.front().value);
    }

    Enum Value() const { return static_cast<Enum>(buttons_->checkedId()); }
    void Select(Enum value) { Button(value).setChecked(true); }
    QAbstractButton& Button(Enum value) const { return *buttons_->button(static_cast<int>(value)); }

    /// Puts a widget that belongs to one of the values right after that value's button.
    void AddBelow(Enum value, QWidget* detail) {
        auto* indented = new QHBoxLayout;
        indented->addSpacing(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                             style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
        indented->addWidget(detail);
        layout_->insertLayout(layout_->indexOf(&Button(value)) + 1, indented);
    }

    /// Runs `handler` whenever another button becomes the checked one, by the user or by Select.
    template <class Handler>
    void OnChange(Handler handler) {
        connect(buttons_, &QButtonGroup::idToggled, this,
                [handler = std::move(handler)](int, bool checked) {
                    if (checked) handler();
                });
    }

private:
    QBoxLayout* layout_;
    QButtonGroup* buttons_ = NewButtonGroup(this);
};

}  // namespace tarvone

#include "plot/controls/message_dialog.h"

#include <array>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/help.h"

namespace tarvone {
namespace {

constexpr int IconSize = 32;

struct Look {
    const char* caption;
    QStyle::StandardPixmap icon;
};

/// By MessageType; the custom type has the application's title and no icon.
constexpr std::array<Look, mtCustom> Looks{{
    {"Warning", QStyle::SP_MessageBoxWarning},
    {"Error", QStyle::SP_MessageBoxCritical},
    {"Information", QStyle::SP_MessageBoxInformation},
    {"Confirm", QStyle::SP_MessageBoxQuestion},
}};

struct ButtonLook {
    MessageButton kind;
    const char* caption;
};

/// In the order in which they stand in the row.
constexpr std::array ButtonLooks{
    ButtonLook{mbSave, "&Save"},     ButtonLook{mbDontSave, "&Don't save"},
    ButtonLook{mbYes, "&Yes"},       ButtonLook{mbNo, "&No"},
    ButtonLook{mbOK, "OK"},          ButtonLook{mbCancel, "Cancel"},
    ButtonLook{mbAbort, "&Abort"},   ButtonLook{mbRetry, "&Retry"},
    ButtonLook{mbIgnore, "&Ignore"}, ButtonLook{mbAll, "A&ll"},
    ButtonLook{mbHelp, "&Help"},
};

QLayout* MessageLines(const QStringList& lines) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addStretch();
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel;
        label->setObjectName(QString("Message%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        const int width = label->screen()->size().width() * 2 / 3;
        label->setText(ShortenLongWords(lines[i], label->fontMetrics(), width));
        if (label->text() != lines[i]) label->setToolTip(lines[i]);
        label->setWordWrap(label->sizeHint().width() > width);
        column->addWidget(label);
    }
    column->addStretch();
    return column;
}

QLayout* ButtonRow(QDialog& form, MessageButtons buttons, int helpContext) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto [kind, caption] : ButtonLooks) {
        if (!buttons.testFlag(kind)) continue;
        auto* button = new QPushButton(caption);
        button->setObjectName(button->text().remove('&'));
        QObject::connect(button, &QPushButton::clicked, &form, [&form, kind, helpContext] {
            kind == mbHelp ? ShowHelp(helpContext) : form.done(kind);
        });
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

}  // namespace

TMessageForm::TMessageForm(const QStringList& lines, MessageType type, MessageButtons buttons,
                           int helpContext)
    : QDialog(MessageParent()) {
    auto* message = new QHBoxLayout;
    if (type == mtCustom) {
        setWindowTitle(Application::Title());
    } else {
        setWindowTitle(Looks.at(type).caption);
        auto* image = new QLabel;
        image->setObjectName("Image");
        image->setPixmap(style()->standardIcon(Looks.at(type).icon).pixmap(IconSize));
        message->addWidget(image, 0, Qt::AlignTop);
    }
    message->addLayout(MessageLines(lines), 1);

    const int gap = fontMetrics().height();
    message->setSpacing(gap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(message);
    layout->addSpacing(gap / 2);
    layout->addLayout(ButtonRow(*this, buttons, helpContext));
}

MessageButton MultiLineMessageDlg(const QStringList& lines, MessageType type,
                                  MessageButtons buttons, int helpContext) {
    return MultiLineMessageDlgPos(lines, type, buttons, helpContext, -1, -1);
}

MessageButton MultiLineMessageDlgPos(const QStringList& lines, MessageType type,
                                     MessageButtons buttons, int helpContext, int x, int y) {
    const ArrowCursor arrow;
    TMessageForm form(lines, type, buttons, helpContext);
    form.adjustSize();
    const QPoint centred = form.screen()->geometry().center() - form.rect().center();
    form.move(x < 0 ? centred.x() : x, y < 0 ? centred.y() : y);
    const int result = form.exec();
    return result == QDialog::Rejected ? mbCancel : static_cast<MessageButton>(result);
}

void ShowError(const QString& line) {
    MultiLineMessageDlg({line}, mtError, mbOK);
}

}  // namespace tarvone

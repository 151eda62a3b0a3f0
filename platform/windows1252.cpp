#include "platform/windows1252.h"

#include <chrono>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include "platform/binary_file.h"

namespace tarvone {
namespace {

/// The set is Latin-1 but for these 32 codes. The five that it leaves open stand for themselves.
constexpr unsigned char FirstSpecialCode = 0x80;
constexpr QStringView SpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(SpecialCharacters.size() == 32);

bool IsSpecial(char32_t code) {
    return code >= FirstSpecialCode && code < FirstSpecialCode + SpecialCharacters.size();
}

class FileTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*cursor*/) const override {
        return FromWindows1252(ToWindows1252(text)) == text ? Acceptable : Invalid;
    }
};

/// Says below the box why it refused a character, in the look of a tooltip, until the box takes a
/// character, loses the focus or is hidden, or some seconds have passed. A tooltip itself goes
/// whenever the pointer crosses the edge of a widget, as it does at once when the tip opens under
/// it; after a click on the plot that places a text, the pointer is mostly there.
class RefusalNote : public QLabel {
public:
    explicit RefusalNote(QLineEdit& edit)
        : QLabel(FileTextRefusal, &edit, Qt::ToolTip), edit_(edit) {
        setObjectName("RefusalNote");
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        expiry_.setSingleShot(true);
        connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
        connect(&edit, &QLineEdit::textChanged, this, &QWidget::hide);
        edit.installEventFilter(this);
    }

    void Show() {
        adjustSize();
        move(edit_.mapToGlobal(QPoint(0, edit_.height())));
        show();
        raise();
        expiry_.start(ShownFor);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusOut || type == QEvent::Hide) hide();
        return false;
    }

private:
    static constexpr auto ShownFor = std::chrono::seconds(10);

    QLineEdit& edit_;
    QTimer expiry_;
};

}  // namespace

QByteArray ToWindows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code <= 0xFF && !IsSpecial(code)) {
            bytes += static_cast<char>(code);
        } else {
            const qsizetype index = SpecialCharacters.indexOf(character);
            bytes += index < 0 ? '?' : static_cast<char>(FirstSpecialCode + index);
        }
    }
    return bytes;
}

QString FromWindows1252(QByteArrayView bytes) {
    QString text;
    for (const unsigned char code : bytes) {
        text += IsSpecial(code) ? SpecialCharacters[code - FirstSpecialCode] : QChar(code);
    }
    return text;
}

void LimitToFileText(QLineEdit& edit) {
    edit.setMaxLength(MaxTextLength);
    edit.setValidator(new FileTextValidator(&edit));
    auto* note = new RefusalNote(edit);
    QObject::connect(&edit, &QLineEdit::inputRejected, note, &RefusalNote::Show);
}

}  // namespace tarvone

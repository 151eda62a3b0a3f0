#include "platform/windows1252.h"

#include <QLineEdit>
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
    QObject::connect(&edit, &QLineEdit::inputRejected, &edit, [&edit] {
        QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), FileTextRefusal, &edit);
    });
}

}  // namespace tarvone

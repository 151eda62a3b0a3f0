#pragma once

#include <QDialog>
#include <QFlags>
#include <QStringList>

namespace tarvone {

enum MessageType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum MessageButton {
    mbYes = 1 << 0,
    mbNo = 1 << 1,
    mbOK = 1 << 2,
    mbCancel = 1 << 3,
    mbAbort = 1 << 4,
    mbRetry = 1 << 5,
    mbIgnore = 1 << 6,
    mbAll = 1 << 7,
    mbHelp = 1 << 8,
    mbSave = 1 << 9,
    mbDontSave = 1 << 10,
};
using MessageButtons = QFlags<MessageButton>;
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

/// A message of several lines. Its result is the button pressed.
class TMessageForm : public QDialog {
    Q_OBJECT

public:
    TMessageForm(const QStringList& lines, MessageType type, MessageButtons buttons,
                 int helpContext);
};

/// Shows a message, centred on the screen, and gives the button pressed. Escape and the window's
/// close box give mbCancel.
MessageButton MultiLineMessageDlg(const QStringList& lines, MessageType type,
                                  MessageButtons buttons, int helpContext = 0);

/// The same with the top-left corner at (x, y); a negative coordinate stays centred.
MessageButton MultiLineMessageDlgPos(const QStringList& lines, MessageType type,
                                     MessageButtons buttons, int helpContext, int x, int y);

/// A one-line error message with an OK button.
void ShowError(const QString& line);

}  // namespace tarvone

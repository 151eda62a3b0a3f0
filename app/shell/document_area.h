#pragma once

#include <memory>

#include <QMdiArea>

#include "app/document/document_window.h"

class QActionGroup;

namespace tarvone {

/// The desk on which the document windows lie.
class DocumentArea : public QMdiArea {
    Q_OBJECT

public:
    explicit DocumentArea(QWidget* parent = nullptr);

    /// Shows the document, maximized and active. Closing the frame that is given frees both.
    QMdiSubWindow& Add(std::unique_ptr<DocumentWindow> document);

    /// Null when there is no document. It stays the same while a dialog has the focus.
    DocumentWindow* ActiveDocument() const;

    void CloseActiveDocument();

    /// Brings each document that holds unsaved work to the front and lets it offer to save. False
    /// as soon as one is kept open; the others are then left as they are.
    bool MayCloseAll();
    void ArrangeIcons();
    void MinimizeAll();

    /// Whether MinimizeAll has put the documents away, and none has come back since.
    bool AllMinimized() const { return allMinimized_; }

    /// Adds an action for each document, which brings that document to the front.
    void ListDocuments(QActionGroup& list);

signals:
    /// The active document, or the state of a frame, may have changed.
    void ActiveDocumentChanged();

private:
    void PutOnDesk(QMdiSubWindow& frame) const;

    bool allMinimized_ = false;
};

}  // namespace tarvone

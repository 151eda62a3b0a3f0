#pragma once

#include <QDir>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace tarvone {

/// A file name over a list of files, beside the directory that they are in; below them the file
/// type and the drive. It starts in the working directory.
class FileBrowser : public QWidget {
    Q_OBJECT

public:
    explicit FileBrowser(QWidget* parent = nullptr);

    /// Pairs of description and mask: "Data files (*.dat)|*.dat".
    void SetFilter(const QString& filter);

    void SetDirectory(const QString& path);
    const QDir& Directory() const { return directory_; }
    QLineEdit& NameEdit() const { return *editFileName_; }

    /// Lists the files that match `mask`, or those of the chosen type when it is empty.
    void ListFiles(const QString& mask);

    /// Goes into the directory and lists its files of the chosen type, whose mask is then the name.
    void OpenDirectory(const QString& path);

signals:
    void FileDoubleClicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void OpenCurrentDirectory();
    void ShowDirectories();
    void ShowDrives();

    QDir directory_ = QDir::current();
    QString mask_;

    QLineEdit* editFileName_;
    QListWidget* fileList_;
    QLabel* dirBinary_;
    QTreeWidget* directoryList_;
    QComboBox* comboFilter_;
    QComboBox* comboDrive_;
};

}  // namespace tarvone

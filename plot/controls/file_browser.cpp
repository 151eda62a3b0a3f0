#include "plot/controls/file_browser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

#include "plot/controls/named.h"

namespace tarvone {
namespace {

const QString AllFiles = "*.*";
constexpr int PathRole = Qt::UserRole;
constexpr QDir::SortFlags ByName = QDir::Name | QDir::IgnoreCase;

/// The directories from the root down to `path`.
QStringList Lineage(const QString& path) {
    QStringList paths{path};
    while (!QDir(paths.front()).isRoot()) paths.prepend(QFileInfo(paths.front()).path());
    return paths;
}

/// The roots of the file system and the mounted volumes that are directories.
QStringList Drives() {
    QStringList drives;
    for (const QFileInfo& root : QDir::drives()) drives << root.path();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (QFileInfo(volume.rootPath()).isDir()) drives << volume.rootPath();
    }
    drives.sort();
    drives.removeDuplicates();
    return drives;
}

}  // namespace

FileBrowser::FileBrowser(QWidget* parent)
    : QWidget(parent),
      editFileName_(Named<QLineEdit>("EditFileName", AllFiles)),
      fileList_(Named<QListWidget>("FileList")),
      dirBinary_(Named<QLabel>("DirBinary")),
      directoryList_(Named<QTreeWidget>("DirectoryList")),
      comboFilter_(Named<QComboBox>("ComboFilter")),
      comboDrive_(Named<QComboBox>("ComboDrive")) {
    // However long a path is, it does not widen the dialog.
    dirBinary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    dirBinary_->setTextFormat(Qt::PlainText);
    comboDrive_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    directoryList_->setHeaderHidden(true);
    directoryList_->setRootIsDecorated(false);
    directoryList_->setItemsExpandable(false);
    directoryList_->setIndentation(fontMetrics().height() / 2);
    directoryList_->installEventFilter(this);
    LayOut();

    connect(fileList_, &QListWidget::itemSelectionChanged, this, [this] {
        for (const auto* item : fileList_->selectedItems()) editFileName_->setText(item->text());
    });
    connect(fileList_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
        editFileName_->setText(item->text());
        emit FileDoubleClicked();
    });
    connect(directoryList_, &QTreeWidget::doubleClicked, this, &FileBrowser::OpenCurrentDirectory);
    connect(comboDrive_, &QComboBox::textActivated, this, &FileBrowser::SetDirectory);
    connect(comboFilter_, &QComboBox::activated, this, [this] { ListFiles({}); });
    SetFilter("All files (*.*)|" + AllFiles);
}

void FileBrowser::LayOut() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    const auto addCaption = [grid](const QString& caption, QWidget* buddy, int row, int column) {
        auto* label = new QLabel(caption);
        label->setBuddy(buddy);
        grid->addWidget(label, row, column);
    };
    addCaption("File &name:", editFileName_, 0, 0);
    grid->addWidget(editFileName_, 1, 0);
    grid->addWidget(fileList_, 2, 0);
    addCaption("&Directory:", directoryList_, 0, 1);
    grid->addWidget(dirBinary_, 1, 1);
    grid->addWidget(directoryList_, 2, 1);
    addCaption("List of file &type:", comboFilter_, 3, 0);
    grid->addWidget(comboFilter_, 4, 0);
    addCaption("Dri&ves:", comboDrive_, 3, 1);
    grid->addWidget(comboDrive_, 4, 1);
}

void FileBrowser::SetFilter(const QString& filter) {
    comboFilter_->clear();
    const QStringList parts = filter.split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        comboFilter_->addItem(parts[i], parts[i + 1]);
    ListFiles({});
}

void FileBrowser::SetDirectory(const QString& path) {
    directory_.setPath(QDir::cleanPath(QDir(path).absolutePath()));
    while (!directory_.exists() && !directory_.isRoot()) {
        directory_.setPath(QFileInfo(directory_.path()).path());
    }
    dirBinary_->setText(QDir::toNativeSeparators(directory_.path()));
    dirBinary_->setToolTip(dirBinary_->text());
    ShowDirectories();
    ShowDrives();
    ListFiles(mask_);
}

void FileBrowser::ListFiles(const QString& mask) {
    mask_ = mask.isEmpty() ? comboFilter_->currentData().toString() : mask;
    const QStringList patterns = mask_ == AllFiles ? QStringList("*") : mask_.split(';');
    fileList_->clear();
    fileList_->addItems(QDir(directory_.path()).entryList(patterns, QDir::Files, ByName));
}

void FileBrowser::OpenDirectory(const QString& path) {
    SetDirectory(path);
    ListFiles({});
    editFileName_->setText(mask_);
}

void FileBrowser::showEvent(QShowEvent* event) {
    SetDirectory(directory_.path());  // files have come and gone since the last time
    QWidget::showEvent(event);
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the directory list opens a directory; it must not press the dialog's OK as well.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenCurrentDirectory();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileBrowser::OpenCurrentDirectory() {
    if (const auto* item = directoryList_->currentItem()) {
        SetDirectory(item->data(0, PathRole).toString());
    }
}

void FileBrowser::ShowDirectories() {
    const auto addItem = [](QTreeWidgetItem* parent, const QString& path, const QIcon& icon) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, QDir(path).isRoot() ? path : QFileInfo(path).fileName());
        item->setIcon(0, icon);
        item->setData(0, PathRole, path);
        return item;
    };
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    directoryList_->clear();
    QTreeWidgetItem* current = directoryList_->invisibleRootItem();
    for (const QString& path : Lineage(directory_.path())) current = addItem(current, path, open);
    for (const QString& name : directory_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, ByName)) {
        addItem(current, directory_.filePath(name), closed);
    }
    directoryList_->expandAll();
    directoryList_->setCurrentItem(current);
}

void FileBrowser::ShowDrives() {
    const QStringList lineage = Lineage(directory_.path());
    comboDrive_->clear();
    for (const QString& drive : Drives()) {
        comboDrive_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), drive);
        if (lineage.contains(drive)) comboDrive_->setCurrentText(drive);
    }
}

}  // namespace tarvone

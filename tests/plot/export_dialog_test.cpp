/*
 * Works the export dialogs through their widgets, as a user would, against real files in a
 * temporary folder. Most tests type a name and press OK through the fixture, then look at whether
 * the dialog closed, which path it reports and which files it lists. Messages and questions have
 * to be registered with User before the click that brings them up.
 */
#include "plot/controls/export_dialog.h"

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "platform/files.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

// Starts each test in a folder that holds old.dat, notes.txt and inner/deep.dat, with the data
// file filter set and the question before replacing turned on.
class ExportDialogTest : public ::testing::Test {
protected:
    ExportDialogTest() {
        // Has to exist before the loop, because SaveFile fails when the folder of the path is
        // missing.
        QDir(folder.path()).mkdir("inner");
        for (const char* name : {"old.dat", "notes.txt", "inner/deep.dat"}) {
            SaveFile(folder.filePath(name), "kept");
        }
        dialog.SetDirectory(folder.path());
        dialog.SetFilterText(DataFileFilter);
        dialog.SetOverwriteCheck(true);
        Activate(dialog);
    }

    /// Whether OK takes the name.
    bool Offer(const QString& name) {
        // An accepted name has closed the dialog, so it is shown again before each offer.
        Activate(dialog);
        Type(Child<QLineEdit>(dialog, "EditFileName"), name);
        Click(dialog, "OK");
        return !dialog.isVisible();
    }

    /// Whether OK takes the name pasted, as a line end or a tab can only come in.
    bool OfferPasted(const QString& name) {
        Activate(dialog);
        auto& edit = Child<QLineEdit>(dialog, "EditFileName");
        QApplication::clipboard()->setText(name);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        // Makes sure the box kept the pasted characters, so that the refusal is one of OK and not
        // of the box.
        EXPECT_EQ(edit.text(), name);
        Click(dialog, "OK");
        return !dialog.isVisible();
    }

    QString ListedFiles() const {
        QStringList names;
        for (int i = 0; i < files.count(); ++i) names << files.item(i)->text();
        return names.join(' ');
    }

    static void DoubleClick(QAbstractItemView& list, const QRect& item) {
        // The events go to the viewport, because an item view takes its mouse input there and the
        // item rectangles are in its coordinates.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item.center());
    }

    QTemporaryDir folder;
    User user;
    TFileSepDlg dialog;
    // Both references look into the dialog, so they must stay declared after it.
    QListWidget& files = Child<QListWidget>(dialog, "FileList");
    QTreeWidget& directories = Child<QTreeWidget>(dialog, "DirectoryList");
};

/// A name that could be a mask lists the files that match it; a character that no name holds is
/// refused with the reason.
TEST_F(ExportDialogTest, RefusesWhatCanNameNoFile) {
    // No message is registered here: these names are refused without one.
    for (const char* name : {"  ", "a?.dat", ".dat", " .dat", "inner/.dat", "inner/a*"}) {
        EXPECT_FALSE(Offer(name)) << name;
    }
    const QString reason = "A file name cannot contain a tab, a line end or any of \\ : \" < > |";
    for (const char* name : {"a|b", "c:x", "inner/a<b>.dat", "a\\b"}) {
        user.ExpectMessage(reason);
        EXPECT_FALSE(Offer(name)) << name;
    }
    // Bell and delete are not named in the reason, yet they are refused with the same text.
    for (const char* name : {"two\nlines.dat", "tab\t.dat", "bell\a.dat", "del\x7f.dat"}) {
        user.ExpectMessage(reason);
        EXPECT_FALSE(OfferPasted(name)) << name;
    }
    EXPECT_TRUE(Offer("my table.dat"));
    EXPECT_EQ(dialog.GetFullPath(), folder.filePath("my table.dat"));
}

TEST_F(ExportDialogTest, RefusesAPipeAtOnceWithTheReason) {
    const QString pipe = folder.filePath("pipe.dat");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    user.ExpectMessage("Cannot write \"" + pipe + "\": Not a regular file");
    EXPECT_FALSE(Offer("pipe.dat"));
}

TEST_F(ExportDialogTest, ATypedPathNamesAFileOfItsFolder) {
    const QString outside = QDir(folder.path()).absoluteFilePath("../table");
    // The second path is still resolved against the starting folder, although inner/new.dat was
    // taken just before. Accepting a path therefore does not move the dialog into its folder. The
    // name "table" also shows that no extension is added.
    for (const QString& path : {QString("inner/new.dat"), QString("../table"), outside}) {
        EXPECT_TRUE(Offer(path)) << path.toStdString();
        EXPECT_EQ(QFileInfo(dialog.GetFullPath()).absoluteFilePath(),
                  QFileInfo(QDir(folder.path()), path).absoluteFilePath());
    }
    user.ExpectMessage(folder.filePath("inner/deep.dat") +
                           "\nThis file already exists.\nDo you want to replace it?",
                       "No");
    EXPECT_FALSE(Offer("inner/deep.dat"));
}

TEST_F(ExportDialogTest, GoesIntoATypedFolderAndSaysWhenItIsMissing) {
    const QString outer = folder.path();
    const QString inner = folder.filePath("inner");
    // Each row gives the starting folder, the typed text, the folder it should lead to and the
    // only file listed there under the filter.
    const struct {
        QString from, typed, into, listed;
    } cases[] = {{outer, "inner", inner, "deep.dat"},
                 {inner, "..", outer, "old.dat"},
                 {outer, inner + "/", inner, "deep.dat"},
                 {inner, "./", inner, "deep.dat"}};
    for (const auto& c : cases) {
        dialog.SetDirectory(c.from);
        EXPECT_FALSE(Offer(c.typed));
        // Going into a folder puts the mask back in place of a file name, so the full path ends in
        // *.dat.
        EXPECT_EQ(dialog.GetFullPath(), c.into + "/*.dat") << c.typed.toStdString();
        EXPECT_EQ(ListedFiles(), c.listed);
    }

    dialog.SetDirectory(folder.path());
    user.ExpectMessage(folder.filePath("missing") + "\nThis folder does not exist.");
    EXPECT_FALSE(Offer("missing/new.dat"));
    // A file used as a folder gets the same message as a folder that is missing.
    user.ExpectMessage(folder.filePath("old.dat") + "\nThis folder does not exist.");
    EXPECT_FALSE(Offer("old.dat/new.dat"));
    // The refused path must not have been created on the way.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
}

TEST_F(ExportDialogTest, AWildcardFiltersTheListAndABlankNameRestoresIt) {
    EXPECT_EQ(ListedFiles(), "old.dat");
    Offer("*.*");
    EXPECT_EQ(ListedFiles(), "notes.txt old.dat");
    // The blank inside the mask is ignored, so it matches like *.txt.
    Offer("*. txt");
    EXPECT_EQ(ListedFiles(), "notes.txt");
    // Returns to the filter set in the fixture, not to the mask typed last.
    Offer(" ");
    EXPECT_EQ(ListedFiles(), "old.dat");
}

TEST_F(ExportDialogTest, AsksBeforeReplacingAFile) {
    const QString question =
        folder.filePath("old.dat") + "\nThis file already exists.\nDo you want to replace it?";
    user.ExpectMessage(question, "No");
    EXPECT_FALSE(Offer("old.dat"));

    user.ExpectMessage(question, "Yes");
    // The list holds only old.dat under the filter, so item 0 is that file. A double click both
    // chooses it and presses OK, which raises the same question.
    DoubleClick(files, files.visualItemRect(files.item(0)));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExportDialogTest, WalksTheDirectoriesWithMouseAndKeys) {
    Type(Child<QLineEdit>(dialog, "EditFileName"), "new.dat");
    // The current item is the open folder, and its only subfolder is inner.
    DoubleClick(directories, directories.visualItemRect(directories.currentItem()->child(0)));
    EXPECT_EQ(ListedFiles(), "deep.dat");
    EXPECT_EQ(Child<QLabel>(dialog, "DirBinary").text(), folder.filePath("inner"));

    QTest::keyClick(&directories, Qt::Key_Up);
    // Return must open the folder above and not press OK, hence the check that the dialog is still
    // visible.
    QTest::keyClick(&directories, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // The name typed at the start survives the change of folder, unlike a mask.
    EXPECT_EQ(dialog.GetFullPath(), folder.filePath("new.dat"));

    auto& drives = Child<QComboBox>(dialog, "ComboDrive");
    // Emitted by hand, because a combo box sends this signal only for a choice made by the user,
    // not for one set from code.
    emit drives.textActivated(drives.itemText(0));
    EXPECT_EQ(dialog.GetFullPath(), "/new.dat");
}

TEST_F(ExportDialogTest, JoinsCellsWithTheChosenSeparator) {
    // Blanks are removed from the cells, so " 1 0" becomes 10. The separator follows a cell unless
    // the flag marks it as the last.
    const auto row = [this] {
        QString text;
        dialog.WriteCell(text, " 1 0", false);
        dialog.WriteCell(text, "2 ", true);
        return text;
    };
    auto& other = Child<QLineEdit>(dialog, "EditOther");
    // "Other" comes first, while its box is still empty, so the cells join without a gap as 102.
    for (const auto& [caption, expected] : {std::pair{"Other", "102"},
                                            {"Space", "10 2"},
                                            {"Comma", "10,2"},
                                            {"Semicolon", "10;2"},
                                            {"Tab", "10\t2"}}) {
        Click(dialog, caption);
        EXPECT_EQ(row(), expected);
        EXPECT_EQ(other.isEnabled(), dialog.Separator() == SeparatorKind::Other);
    }
    Click(dialog, "Other");
    // The box is enabled only while Other is chosen, so the click has to come before the typing.
    // Blanks in the separator itself are kept.
    Type(other, " & ");
    EXPECT_EQ(row(), "10 & 2");
}

TEST(CurveExportDialog, OffersANumberFormatInPlaceOfAlignedColumns) {
    TSeperatorDlg dialog;
    Activate(dialog);
    // A child of a window not yet shown is never visible, so this check means something only after
    // Activate.
    EXPECT_FALSE(Child<QWidget>(dialog, "RadioAligned").isVisible());
    Type(Child<QSpinBox>(dialog, "EditChars"), "0");
    Type(Child<QSpinBox>(dialog, "EditDecimals"), "30");
    // Numbers out of range end at the nearest limit: 0 becomes 1, and 30 becomes 21.
    EXPECT_EQ(dialog.Chars(), 1);
    EXPECT_EQ(dialog.Decimals(), 21);
}

}  // namespace
}  // namespace tarvone::testing

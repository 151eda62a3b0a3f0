#include "platform/files.h"

#include <climits>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/binary_file.h"
#include "platform/common_dialogs.h"
#include "platform/windows1252.h"
#include "tests/support/full_disk.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

TEST(Files, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("kept");
    SaveFile(path, "old");
    for (const int size : {100, 100'000}) {  // within and beyond the write buffer
        const FullDisk fullDisk;
        try {
            SaveFile(path, QByteArray(size, 'x'));
            ADD_FAILURE() << size;
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), ("Cannot write \"" + path + "\": File too large").toUtf8());
        }
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept"});
    EXPECT_THROW(SaveFile(folder.filePath("no/such/folder"), "x"), FileError);
    EXPECT_THROW(ReadFile("/dev/zero"), FileError);
}

/// The new content is written beside the old file and then takes its name. A name of the longest
/// length leaves no room for the name beside it, so only that last step fails.
TEST(Files, AFailedRenameIsNoSave) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QString(NAME_MAX, 'a'));
    SaveFile(path, "old");
    try {
        SaveFile(path, "new");
        ADD_FAILURE() << "reported as saved";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), ("Cannot write \"" + path + "\": File name too long").toUtf8());
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(Files, ASaveRefusesAPipeOrAFolderAndLeavesIt) {
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.plt");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString inner = folder.filePath("folder.plt");
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.plt"));
    for (const QString& path : {pipe, inner}) {
        try {
            SaveFile(path, "x");
            ADD_FAILURE() << path.toStdString();
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(),
                         ("Cannot write \"" + path + "\": Not a regular file").toUtf8());
        }
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(inner).isDir());
    // A link to a regular file is written through; a new name is created.
    SaveFile(folder.filePath("target"), "old");
    ASSERT_TRUE(QFile::link(folder.filePath("target"), folder.filePath("link")));
    SaveFile(folder.filePath("link"), "new");
    EXPECT_EQ(ReadFile(folder.filePath("target")), "new");
    SaveFile(folder.filePath("new name"), "x");
    EXPECT_EQ(ReadFile(folder.filePath("new name")), "x");
}

TEST(Files, TheSaveDialogAddsAMissingExtension) {
    const QTemporaryDir folder;
    User user;
    for (const auto& [typed, saved] : {std::pair{"a", "a.wmf"}, {"a.bmp", "a.bmp"}}) {
        user.ExpectFileDialog(folder.filePath(typed));
        EXPECT_EQ(AskSaveFileName(nullptr, "Metafile (*.wmf)|*.wmf|Bitmap (*.bmp)|*.bmp"),
                  folder.filePath(saved));
    }
}

/// Before any question of replacing it, with the reason, and the dialog stays for another name.
TEST(Files, TheSaveDialogRefusesAPipeAtOnce) {
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.plt");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    User user;
    user.Expect<QFileDialog>([&](QFileDialog& dialog) {
        Child<QLineEdit>(dialog, "fileNameEdit").setText(pipe);
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    user.ExpectMessage("Cannot write \"" + pipe + "\": Not a regular file");
    EXPECT_EQ(AskSaveFileName(nullptr, "Plot files (*.plt)|*.plt"), std::nullopt);
}

TEST(BinaryFile, FieldsAndTextsHaveTheirBytes) {
    BinaryWriter writer;
    writer.Write<std::int16_t>(-2);
    writer.WriteLongString("°€φ");
    writer.WriteShortString("ab", 3);
    writer.WriteShortString("abcd", 3);
    EXPECT_EQ(writer.Bytes().toHex(),
              "feff"
              "03000000b0803f"
              "02616200"
              "03616263");
}

TEST(BinaryFile, ALongTextIsCutButReadWhole) {
    BinaryWriter writer;
    writer.WriteLongString(QString(300, 'a'));
    writer.Write<std::int32_t>(-5);
    writer.Write(1.5);
    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadLongString(), QString(255, 'a'));
    EXPECT_EQ(reader.ReadLongString(), "");
    EXPECT_EQ(reader.Read<double>(), 1.5);
    EXPECT_THROW(reader.Read<std::uint8_t>(), FileError);
    EXPECT_THROW(BinaryReader(QByteArray::fromHex("ffffff7f61")).ReadLongString(), FileError);
}

/// Longer than a tooltip stays once the pointer has left its widget.
constexpr int RefusalStaysAtLeast = 500;  // ms

/// The shown window that gives the reason for a refused character.
QWidget* RefusalShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* label = qobject_cast<QLabel*>(window);
        if (label && label->isVisible() && label->text() == FileTextRefusal) return window;
    }
    return nullptr;
}

bool ShowsTheRefusal() {
    return RefusalShown() != nullptr;
}

TEST(Windows1252, EveryByteSurvivesAndAnEditTakesNothingElse) {
    QByteArray all;
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);

    QLineEdit edit;
    LimitToFileText(edit);
    edit.insert("20 °C – 5 €");
    edit.insert("φ");
    EXPECT_EQ(edit.text(), "20 °C – 5 €");

    // Typed or pasted, what is refused is explained below the box, and the pointer crossing the
    // edge of a widget, as when the note opens under it, does not take the reason away.
    Activate(edit);
    QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, QString("₂"), {});
    EXPECT_TRUE(ShowsTheRefusal());
    QTest::keyClick(&edit, Qt::Key_Space);
    EXPECT_FALSE(ShowsTheRefusal()) << "a character taken";
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QApplication::clipboard()->setText(" CO₂");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "20 °C – 5 €");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&edit, &leave);
    QTest::qWait(RefusalStaysAtLeast);
    ASSERT_TRUE(ShowsTheRefusal());
    EXPECT_GE(edit.mapFromGlobal(RefusalShown()->geometry().topLeft()).y(), edit.height());
}

}  // namespace
}  // namespace tarvone::testing

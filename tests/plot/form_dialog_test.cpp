#include "plot/controls/form_dialog.h"

#include <array>

#include <QApplication>
#include <QGridLayout>
#include <QLayout>
#include <QLoggingCategory>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "plot/controls/screen_fit.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

/// A body of one block whose size the test sets, as a dialog's fields would ask for it.
class Block : public FormDialog {
public:
    explicit Block(bool fixedSize = false)
        : FormDialog(nullptr, "Block", 0, Cancel::Offered, Fit::Screen) {
        Body().addWidget(content);
        if (fixedSize) layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    void Ask(QSize size) {
        content->setMinimumSize(size);
        // A change of size travels outward one posted layout request at a time.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    void Fit() {
        FitContent();
        QApplication::processEvents();
    }

    QScrollBar& Bar(Qt::Orientation orientation) const {
        const auto& body = Child<QScrollArea>(*this);
        return *(orientation == Qt::Vertical ? body.verticalScrollBar()
                                             : body.horizontalScrollBar());
    }

    bool Scrolls(Qt::Orientation orientation) const { return Bar(orientation).maximum() > 0; }

    QWidget* content = new QWidget;
};

/// Collects what Qt warns of while it lives, which the tests otherwise keep quiet.
class Warnings {
public:
    Warnings() {
        quieting = QLoggingCategory::installFilter([](QLoggingCategory* category) {
            if (quieting) quieting(category);
            if (qstrcmp(category->categoryName(), "default") == 0) {
                category->setEnabled(QtWarningMsg, true);
            }
        });
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& /*where*/, const QString& text) {
                if (type == QtWarningMsg) texts << text;
            });
    }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::installFilter(quieting);
        texts.clear();
    }

    static inline QStringList texts;

private:
    static inline QLoggingCategory::CategoryFilter quieting = nullptr;
    QtMessageHandler previous_;
};

QSize Screen() {
    return QApplication::primaryScreen()->availableGeometry().size();
}

TEST(ScreenFit, OpensAtTheSizeOfItsContentAndScrollsOnlyWhereTheScreenIsTooSmall) {
    const User user;
    Block small;
    small.Ask({300, 200});
    Activate(small);
    EXPECT_GE(small.width(), 300);
    EXPECT_FALSE(small.Scrolls(Qt::Vertical));
    EXPECT_FALSE(small.Scrolls(Qt::Horizontal));
    small.close();

    // Too tall for the screen: it scrolls up and down, and its width has room for the scroll bar.
    Block tall;
    tall.Ask({300, 2 * Screen().height()});
    Activate(tall);
    EXPECT_LE(tall.frameGeometry().height(), Screen().height());
    EXPECT_TRUE(tall.Scrolls(Qt::Vertical));
    EXPECT_FALSE(tall.Scrolls(Qt::Horizontal));

    // Shown again after it was scrolled, it opens at its top.
    tall.Bar(Qt::Vertical).setValue(tall.Bar(Qt::Vertical).maximum());
    tall.hide();
    tall.show();
    EXPECT_EQ(tall.Bar(Qt::Vertical).value(), 0);
}

TEST(ScreenFit, FittingTheContentGrowsAndShrinksAShownDialog) {
    const User user;
    Block dialog;
    dialog.Ask({300, 200});
    Activate(dialog);
    const QSize opened = dialog.size();

    dialog.Ask({400, 300});
    dialog.Fit();
    EXPECT_EQ(dialog.size(), opened + QSize(100, 100));
    EXPECT_FALSE(dialog.Scrolls(Qt::Vertical));
    dialog.Ask({300, 200});
    dialog.Fit();
    EXPECT_EQ(dialog.size(), opened);
}

/// A dialog that fixes its own size keeps following its content, without being asked, but only as
/// far as the screen allows: beyond that its body scrolls.
TEST(ScreenFit, AFixedSizeFollowsTheContentWithinTheScreen) {
    const User user;
    Block dialog(true);
    dialog.Ask({300, 200});
    {
        const Warnings warnings;
        Activate(dialog);
        // The offscreen platform warns of its own limits, which are no fault of the dialog's.
        EXPECT_FALSE(Warnings::texts.join('\n').contains("QWidget"))
            << Warnings::texts.join('\n').toStdString();
    }
    const QSize opened = dialog.size();

    dialog.Ask({400, 300});
    EXPECT_EQ(dialog.size(), opened + QSize(100, 100));
    dialog.Ask({300, 200});
    EXPECT_EQ(dialog.size(), opened);

    // Its size is no longer fixed: made smaller by hand, its body scrolls.
    dialog.resize(opened - QSize(0, 100));
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), opened - QSize(0, 100));
    EXPECT_TRUE(dialog.Scrolls(Qt::Vertical));

    dialog.Ask({300, 2 * Screen().height()});
    EXPECT_LE(dialog.frameGeometry().height(), Screen().height());
    EXPECT_TRUE(dialog.Scrolls(Qt::Vertical));
    EXPECT_FALSE(dialog.Scrolls(Qt::Horizontal));
}

/// Two parts side by side as long as the screen is wide enough for both, else one below the other.
class Columns : public FormDialog {
public:
    explicit Columns(int partWidth)
        : FormDialog(nullptr, "Columns", 0, Cancel::Offered, Fit::Screen) {
        auto* grid = new QGridLayout;
        Body().addLayout(grid);
        for (QWidget* part : parts) part->setMinimumSize(partWidth, 50);
        ArrangeColumnsToFit(2, [this, grid](int columns) {
            ArrangeInColumns(*grid, {{parts[0]}, {parts[1]}}, columns);
        });
    }

    bool SideBySide() const { return parts[0]->y() == parts[1]->y(); }

    std::array<QWidget*, 2> parts{new QWidget, new QWidget};
};

TEST(ScreenFit, PartsInColumnsStandOneBelowTheOtherWhereTheScreenIsTooNarrow) {
    const User user;
    for (const auto& [share, sideBySide] : {std::pair{0.3, true}, {0.6, false}}) {
        Columns dialog(Round(share * Screen().width()));
        Activate(dialog);
        EXPECT_EQ(dialog.SideBySide(), sideBySide) << share;
        EXPECT_LE(dialog.frameGeometry().width(), Screen().width()) << share;
        EXPECT_FALSE(Child<QScrollArea>(dialog).horizontalScrollBar()->maximum() > 0) << share;
    }
}

}  // namespace
}  // namespace tarvone::testing

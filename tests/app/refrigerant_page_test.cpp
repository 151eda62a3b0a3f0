/*
 * Drives the refrigerant page as a user would and checks that the chosen fluid, the list on show
 * and the Picked signal agree. The spies are attached before any action, so a signal sent by
 * filtering or by a selection made in code would be counted.
 */
#include "app/common/refrigerant_page.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

TEST(RefrigerantPage, ACategoryChangesTheNamesOnOfferButNotTheFluid) {
    TRefrig page;
    const QSignalSpy picks(&page, &TRefrig::Picked);
    Activate(page);
    EXPECT_EQ(page.RefrigList().selectedItems().at(0)->text(),
              "R11, CCl3F, Trichlorofluoromethane");

    // The first three counts add up to the last: 6 + 6 + 12 = 24.
    const std::pair<QString, int> categories[] = {
        {"Natural", 6}, {"Fluoronated, pure", 6}, {"Mixtures", 12}, {"All", 24}};
    for (const auto& [category, count] : categories) {
        Child<TRefrigCombo>(page).setFocus();
        Child<TRefrigCombo>(page).setCurrentText(category);
        page.RefrigList().setFocus();
        EXPECT_EQ(page.RefrigList().count(), count);
        // R11 is not highlighted again even under All, so the page holds its fluid apart from the
        // list's selection.
        EXPECT_TRUE(page.RefrigList().selectedItems().isEmpty());
    }
    EXPECT_EQ(page.RNumber(), "R11");
    EXPECT_TRUE(picks.isEmpty());
}

TEST(RefrigerantPage, OnlyTheUsersChoiceCountsAsAPick) {
    TRefrig page;
    const QSignalSpy picks(&page, &TRefrig::Picked);
    page.Refrigerant().SetRNumber("R717");
    page.SelectCurrentRefrigerant();
    EXPECT_TRUE(picks.isEmpty());

    QTest::keyClick(&page.RefrigList(), Qt::Key_Down);
    EXPECT_EQ(picks.size(), 1);
    EXPECT_EQ(page.RNumber(), "R718");
    EXPECT_EQ(Child<QLabel>(page, "RefrigLabel").text().toStdString(),
              page.Refrigerant().GetFullName());
}

}  // namespace
}  // namespace tarvone::testing

// The About dialog: its layout, its look, its links and its modal showing.
#include "about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "fakes.h"
#include "window_probe.h"

namespace vorn {
namespace {

using test::Control;
using test::PlaceIn;

// operator[] finds a child control by object name and flags a failed lookup, but it still returns
// null, so a caller that goes on with a missing control crashes there.
struct AboutTest : ::testing::Test {
    test::RecordingBrowser browser;
    // Built with version "1.5", which the version label shows as "Version: 1.5".
    TfrmAbout about{browser, "1.5"};
    QWidget* operator[](const char* name) {
        QWidget* control = Control(about, name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Text(const char* name) { return qobject_cast<QLabel*>((*this)[name])->text(); }
};

TEST_F(AboutTest, EveryControlSitsAtItsPlace) {
    struct Place {
        const char* name;
        QRect rect;
    };
    // Rectangles are relative to the dialog's client area, as PlaceIn gives them.
    const Place places[] = {
        {"Image1", {0, 0, 334, 65}},   {"EsGradient1", {0, 65, 334, 166}},
        {"Label1", {24, 71, 255, 39}}, {"JvXPButton1", {123, 127, 73, 21}},
        {"Label2", {8, 165, 223, 16}}, {"JvBehaviorLabel1", {253, 165, 73, 16}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(PlaceIn(about, (*this)[p.name]), p.rect);
    }
    auto* logo = qobject_cast<QLabel*>((*this)["JvPoweredByJVCL1"]);
    // The logo's size comes from its pixmap, so only its top-left corner is fixed. Its last pixel
    // row and column must lie inside the fixed 334 × 231 dialog (at most 230 and 333).
    EXPECT_EQ(PlaceIn(about, logo), QRect(QPoint(62, 192), logo->pixmap().size()));
    EXPECT_LE(PlaceIn(about, logo).bottom(), 230);
    EXPECT_LE(PlaceIn(about, logo).right(), 333);

    EXPECT_EQ(about.windowTitle(), "About Updater");
    EXPECT_EQ(about.minimumSize(), QSize(334, 231));
    EXPECT_EQ(about.maximumSize(), QSize(334, 231));
    EXPECT_EQ(about.font().pixelSize(), 11);
}

TEST_F(AboutTest, ShowsItsVersionAndTextsInYellow) {
    EXPECT_EQ(Text("JvBehaviorLabel1"), "Version: 1.5");
    EXPECT_EQ(Text("Label2"), TfrmAbout::kWebSite);
    EXPECT_TRUE(qobject_cast<QLabel*>((*this)["Label1"])->wordWrap());
    for (const char* name : {"Label1", "Label2", "JvBehaviorLabel1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ((*this)[name]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    }
    for (const char* name : {"Label2", "JvBehaviorLabel1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ((*this)[name]->font().pixelSize(), 13);
        EXPECT_TRUE((*this)[name]->font().bold());
    }
    for (const char* link : {"Label2", "JvPoweredByJVCL1"}) {
        EXPECT_EQ((*this)[link]->cursor().shape(), Qt::PointingHandCursor) << link;
    }
}

// Unnamed internal widgets are skipped; every named one except the Close button refuses focus.
// Since no button is a default, Return does not press Close.
TEST_F(AboutTest, OnlyCloseTakesTheFocusAndNoButtonIsDefault) {
    for (QWidget* w : about.findChildren<QWidget*>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (!w->objectName().isEmpty() && w->objectName() != "JvXPButton1") {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
        }
    }
    auto* close = qobject_cast<QPushButton*>((*this)["JvXPButton1"]);
    EXPECT_FALSE(close->isDefault());
    EXPECT_FALSE(close->autoDefault());
}

// The bottom row, y = 230, runs from maroon at its left edge to black at its right edge. The pixel
// near the top-left lies in the banner image, so it must differ from the gradient.
TEST_F(AboutTest, DrawsTheBannerAndTheMaroonToBlackGradient) {
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QImage shot = test::Shot(about, "about_dialog_offscreen.png");
    EXPECT_EQ(shot.pixelColor(0, 230), QColor(128, 0, 0));
    EXPECT_EQ(shot.pixelColor(333, 230), QColor(0, 0, 0));
    EXPECT_NE(shot.pixelColor(2, 2), shot.pixelColor(0, 230));  // the banner, not the gradient
}

// The recording browser keeps the order of the clicks: the web-site label first, then the logo.
TEST_F(AboutTest, LinksOpenTheirAddresses) {
    about.show();
    QTest::mouseClick((*this)["Label2"], Qt::LeftButton);
    QTest::mouseClick((*this)["JvPoweredByJVCL1"], Qt::LeftButton);
    EXPECT_EQ(browser.urls,
              (std::vector<std::string>{TfrmAbout::kWebSite, TfrmAbout::kProjectPage}));
}

// exec runs a modal event loop; the zero-delay timer fires inside it, reads the version label and
// clicks Close, which ends exec. A second pass shows that the same dialog can be shown again after
// closing and keeps its version text.
TEST_F(AboutTest, CloseEndsTheModalShowingAndTheSameDialogShowsAgain) {
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QString version;
        QTimer::singleShot(0, &about, [&] {
            version = Text("JvBehaviorLabel1");
            QTest::mouseClick((*this)["JvXPButton1"], Qt::LeftButton);
        });
        about.exec();
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(version, "Version: 1.5");
    }
}

}  // namespace
}  // namespace vorn

// The handler for errors that nothing else catches: a critical box with the application
// title, the "." rule, and the same text in the log.
#include "error_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

namespace vorn {
namespace {

// Collects each written text so that the log can be compared with what the box showed.
struct LogSpy : Log {
    std::vector<std::string> lines;
    void Write(std::string_view text) override { lines.emplace_back(text); }
};

TEST(ErrorDialog, ShowsTheErrorInACriticalBoxAndLogsIt) {
    struct Case {
        const char* error;
        const char* shown;
    };
    // A "." is added after a text that ends in a letter, and not after one that ends in ".", "-",
    // a blank, or after an empty text.
    const Case cases[] = {
        {"Cannot create: /home/u/.local/share/VORN/", "Cannot create: /home/u/.local/share/VORN/."},
        {"Unable to write to /opt/atlas/versions.ini",
         "Unable to write to /opt/atlas/versions.ini."},
        {"Failed.", "Failed."},
        {"a text that ends in a dash -", "a text that ends in a dash -"},  // '-' sorts before '.'
        {"a text that ends in a blank ", "a text that ends in a blank "},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogSpy log;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // RunHandler blocks in the modal box, so this zero-delay timer fires inside the box's
        // event loop. It records the box and accepts it so that RunHandler can return. A failed
        // ASSERT_NE only leaves the lambda.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->accept();
        });
        bool restRan = false;
        // The throw skips the assignment, so restRan shows that the rest of the handler never ran.
        RunHandler(nullptr, log, [&] {
            throw std::runtime_error(c.error);
            restRan = true;
        });
        EXPECT_FALSE(restRan);
        EXPECT_EQ(title, kApplicationTitle);
        EXPECT_EQ(text.toStdString(), c.shown);
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_EQ(buttons, QMessageBox::Ok);
        // The log must receive exactly one line, the same text the box showed.
        EXPECT_EQ(log.lines, std::vector<std::string>{c.shown});
    }
}

TEST(ErrorDialog, AHandlerThatSucceedsShowsNothing) {
    LogSpy log;
    bool ran = false;
    RunHandler(nullptr, log, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.lines.empty());
    // With no exception, no modal box is left open afterwards.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace vorn

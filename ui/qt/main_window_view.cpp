// The main window as a view of the status display: what each element shows, and when it
// is drawn.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "block_progress_bar.h"
#include "link_label.h"
#include "main_window.h"

namespace vorn {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Lists every Element except Window, whose Sync calls SyncAll; putting Window here would make
// SyncAll recurse without end.
constexpr Element kAllElements[] = {Element::StatusLB,         Element::JvStatusBar1,
                                    Element::JvHTLabel1,       Element::JvXPProgressBar1,
                                    Element::JvXPProgressBar2, Element::UpdateLB,
                                    Element::UpdateLabel,      Element::UpdateWebSiteLabel,
                                    Element::UpdateBtn,        Element::Caption};

void SyncList(QListWidget* widget, const TextList& list, bool appendOnly) {
    // The status list is only ever appended to or cleared whole: adding what is new keeps a
    // long list cheap. The item list is short and rewritten whole.
    if (!appendOnly || static_cast<size_t>(widget->count()) > list.lines.size()) widget->clear();
    for (size_t i = static_cast<size_t>(widget->count()); i < list.lines.size(); ++i) {
        widget->addItem(Q(list.lines[i]));
    }
    widget->setCurrentRow(list.selected);
}

}  // namespace

QWidget* MainWindow::WidgetOf(Element element) {
    switch (element) {
        case Element::StatusLB:
            // Lists hand back their viewport, the widget their lines are painted in.
            return statusLB_->viewport();
        case Element::JvStatusBar1:
            return statusBar_;
        case Element::JvHTLabel1:
            return activity_;
        case Element::JvXPProgressBar1:
            return transferBar_;
        case Element::JvXPProgressBar2:
            return overallBar_;
        case Element::UpdateLB:
            return updateLB_->viewport();
        case Element::UpdateLabel:
            return updateLabel_;
        case Element::UpdateWebSiteLabel:
            return webSiteLabel_;
        case Element::UpdateBtn:
            return updateBtn_;
        case Element::Caption:
        case Element::Window:
            return this;
    }
    // Reached only by a value outside the listed enumerators.
    return this;
}

void MainWindow::Sync(Element element) {
    switch (element) {
        case Element::StatusLB:
            SyncList(statusLB_, status_.StatusLB(), true);
            break;
        case Element::UpdateLB:
            SyncList(updateLB_, status_.UpdateLB(), false);
            break;
        case Element::JvStatusBar1:
            for (int i = 0; i < 3; ++i)
                panels_[static_cast<size_t>(i)]->setText(Q(status_.Panel(i)));
            break;
        case Element::JvHTLabel1:
            activity_->setText(Q(status_.Activity()));
            break;
        case Element::JvXPProgressBar1:
            transferBar_->SetFraction(status_.Bar(element).Fraction());
            break;
        case Element::JvXPProgressBar2:
            overallBar_->SetFraction(status_.Bar(element).Fraction());
            break;
        case Element::UpdateLabel:
            updateLabel_->setVisible(status_.UpdateNoticeVisible());
            break;
        case Element::UpdateWebSiteLabel:
            webSiteLabel_->setText(Q(status_.WebSiteLink()));
            // Resized to its text's preferred width so the clickable area follows the address,
            // with the height kept.
            webSiteLabel_->resize(webSiteLabel_->sizeHint().width(), webSiteLabel_->height());
            break;
        case Element::UpdateBtn:
            // Enabled only when the model allows an update and no run is in progress, the same
            // test UpdateBtnClick makes.
            updateBtn_->setEnabled(status_.UpdateEnabled() && !status_.RunInProgress());
            break;
        case Element::Caption:
            setWindowTitle(Q(status_.Caption()));
            break;
        case Element::Window:
            SyncAll();
            break;
    }
}

void MainWindow::SyncAll() {
    for (Element e : kAllElements) Sync(e);
    // Every element has just been synced, so nothing held back by pacing remains to be shown.
    transferPace_.dirty = statusBarPace_.dirty = false;
}

MainWindow::Paced* MainWindow::PacedOf(Element element) {
    if (element == Element::JvXPProgressBar1) return &transferPace_;
    if (element == Element::JvStatusBar1) return &statusBarPace_;
    return nullptr;
}

void MainWindow::RepaintNow(Element element) {
    QWidget* widget = WidgetOf(element);
    // repaint paints before returning, unlike update, which waits for the event loop; hidden
    // widgets are skipped.
    if (widget->isVisible()) widget->repaint();
}

void MainWindow::Changed(Element element) {
    if (Paced* paced = PacedOf(element)) {
        // Shown when the window next paints; a transfer changes these far too often to
        // follow each change.
        paced->dirty = true;
        // Not restarted while running, so a steady stream of changes is still flushed 20 ms after
        // the first one instead of being put off.
        if (!flushTimer_.isActive()) flushTimer_.start();
        return;
    }
    Sync(element);
    // Unpaced elements take the model's state now and are drawn at the next paint.
    WidgetOf(element)->update();
}

void MainWindow::RedrawNow(Element element) {
    const auto now = RedrawPacer::Clock::now();
    if (element == Element::Window) {
        SyncAll();
        // Both pacers learn of a draw at now, since the whole window, paced elements included, is
        // repainted here.
        transferPace_.pacer.Drawn(now);
        statusBarPace_.pacer.Drawn(now);
        RepaintNow(element);
    } else if (Paced* paced = PacedOf(element)) {
        // Marked dirty first, so if the pacer refuses, the timer or a later flush still draws the
        // latest state.
        paced->dirty = true;
        if (paced->pacer.Ask(now)) {
            Sync(element);
            paced->dirty = false;
            RepaintNow(element);
        } else if (!flushTimer_.isActive()) {
            flushTimer_.start();
        }
    } else {
        Sync(element);
        RepaintNow(element);
    }
    // After any redraw, paced elements whose time has come are drawn, then pending events are
    // served.
    FlushPaced(true, now);
    ServeEvents(now);
}

// Draws what the pacing held back: from the timer, all of it; from a redraw, what is due.
void MainWindow::FlushPaced(bool dueOnly, RedrawPacer::Clock::time_point now) {
    const std::pair<Paced*, Element> all[] = {{&transferPace_, Element::JvXPProgressBar1},
                                              {&statusBarPace_, Element::JvStatusBar1}};
    for (auto [paced, element] : all) {
        // Skips an element with nothing changed and no draw pending.
        if (!paced->dirty && !paced->pacer.Pending()) continue;
        if (dueOnly && !paced->pacer.Due(now)) continue;
        Sync(element);
        paced->dirty = false;
        // Pending is read before Drawn resets the pacer; a pending draw is painted at once, while
        // mere dirt only needs update.
        const bool wasPending = paced->pacer.Pending();
        paced->pacer.Drawn(now);
        if (wasPending) {
            RepaintNow(element);
        } else {
            WidgetOf(element)->update();
        }
    }
    // Re-arms the timer while anything still waits, for example an element a dueOnly pass skipped
    // as not yet due.
    if ((transferPace_.dirty || statusBarPace_.dirty || transferPace_.pacer.Pending() ||
         statusBarPace_.pacer.Pending()) &&
        !flushTimer_.isActive()) {
        flushTimer_.start();
    }
}

// Lets the window manager see a live window while the thread works: paint, expose, timer and
// other non-input events are served; clicks and keys wait for the message loop.
void MainWindow::ServeEvents(RedrawPacer::Clock::time_point now) {
    // serving_ keeps a RedrawNow reached from inside processEvents from serving events again in a
    // nested call, and servePacer_ limits serving to once per 20 ms.
    if (serving_ || !servePacer_.Ask(now)) return;
    serving_ = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    serving_ = false;
}

}  // namespace vorn

// VORNUpdater: brings one installed product up to date from its update server.
#include <QApplication>
#include <QIcon>

#include "about_dialog.h"
#include "curl_http_session.h"
#include "error_dialog.h"
#include "file_log.h"
#include "gio_browser.h"
#include "main_form.h"
#include "local_file_operations.h"
#include "main_window.h"
#include "pictures.h"
#include "qt_event_loop.h"
#include "qt_program_launcher.h"
#include "qt_trash.h"
#include "qt_user_questions.h"
#include "single_instance.h"
#include "xdg_settings_store.h"
#include "xdg_system_folders.h"

namespace {

void BringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VORNUpdater");

    // A second start from the same path only brings the first to the front: it ends
    // before it reads a setting, makes a folder or writes a log line.
    vorn::SingleInstance instance(vorn::SingleInstance::NameForThisProcess(),
                                  vorn::SingleInstance::Folder());
    if (!instance.Claim()) return 0;
    QApplication::setWindowIcon(QIcon(vorn::DrawIcon(64)));

    vorn::FileLog log(vorn::FileLog::DefaultPath());
    vorn::XdgSettingsStore settings;
    vorn::XdgSystemFolders folders;
    vorn::GioBrowser browser;
    vorn::StatusDisplay status;
    status.SetLog(&log);
    log.Write("VORN Updater started");

    vorn::CurlHttpSessionFactory http;

    // The main window first, with the services that show dialogs over it or serve its
    // events during a run; then the About dialog. The window is shown once.
    vorn::MainWindow window(status, browser);
    status.SetView(&window);
    vorn::QtUserQuestions questions(&window);
    vorn::QtTrash trash;
    vorn::LocalFileOperations files(questions, trash);
    vorn::QtProgramLauncher launcher;
    vorn::QtEventLoop events(&window);
    vorn::TMainForm1 form({settings, folders, status, log, http, files, launcher, events});
    instance.OnActivate([&] { BringToFront(window); });
    vorn::RunHandler(&window, log, [&] { form.FormCreate(); });
    vorn::TfrmAbout about(browser, vorn::TMainForm1::kUpdaterVersion, &window);
    window.SetAboutDialog(&about);

    window.OnUpdateClicked([&] { vorn::RunHandler(&window, log, [&] { form.UpdateBtnClick(); }); });
    window.OnClosing([&] { events.Terminate(); });

    vorn::RunHandler(&window, log, [&] { form.FormShow(); });
    window.show();
    const int code = QApplication::exec();
    form.FormDestroy();
    status.SetView(nullptr);
    return code;
}

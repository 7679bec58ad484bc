// VORNUpdater: brings one installed product up to date from its update server.
#include <QApplication>

#include "curl_http_session.h"
#include "error_dialog.h"
#include "file_log.h"
#include "main_form.h"
#include "main_window.h"
#include "xdg_settings_store.h"
#include "xdg_system_folders.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VORNUpdater");

    vorn::FileLog log(vorn::FileLog::DefaultPath());
    vorn::XdgSettingsStore settings;
    vorn::XdgSystemFolders folders;
    vorn::StatusDisplay status;
    status.SetLog(&log);
    log.Write("VORN Updater started");

    vorn::CurlHttpSessionFactory http;
    vorn::TMainForm1 form({settings, folders, status, log, http});
    vorn::MainWindow window(status);
    status.SetView(&window);

    vorn::RunHandler(&window, log, [&] { form.FormCreate(); });
    vorn::RunHandler(&window, log, [&] { form.FormShow(); });
    window.show();
    const int code = QApplication::exec();
    form.FormDestroy();
    status.SetView(nullptr);
    return code;
}

/*
 * Starts the program. It first checks that a graphical display is reachable, then builds the Qt
 * application, loads Qt's own Spanish texts and makes Spain's Spanish the default locale. Next it
 * records the application folder, registers the program's commands and runs the start-up sequence.
 * Finally it shows the presentation window without blocking and enters the event loop.
 */
#include "programa/ComandosPrograma.h"
#include "shell/Arranque.h"
#include "shell/Modulo.h"
#include "shell/Presentacion.h"
#include "ui/Application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would stop with a bare platform error.
bool hayPantalla() {
    // A variable counts only when it is set and not empty, so an exported but empty DISPLAY means
    // no display.
    auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 tells a missing display apart from a failed start-up, which returns 1.
    if (!hayPantalla()) {
        std::fprintf(stderr,
                     "VALDORA necesita una pantalla gráfica y no se ha encontrado ninguna (DISPLAY vacío).\n"
                     "Para ejecutarlo sin pantalla use:  xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    ui::Application app(argc, argv);
    QTranslator traduccionQt;
    // The translator has to outlive app.exec(), so it lives in main. When the qtbase catalogue is
    // not found, Qt's texts stay untranslated and start-up goes on.
    if (traduccionQt.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduccionQt);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    modulo().CarpetaAplicacion = QCoreApplication::applicationDirPath();
    programa::registrarComandos();
    if (!arranque::Main()) return 1;
    ui::mostrarNoModal<Presentacion>();
    return app.exec();
}

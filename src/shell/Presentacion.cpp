/*
 * Builds the frameless splash dialog with the program name, a motto and a version label. alCargar
 * fills the label from the session and starts a single-shot five-second timer. Its tick unloads
 * the splash and opens the login window as a modeless window.
 */
#include "shell/Presentacion.h"

#include "shell/AbrirSesion.h"
#include "shell/Modulo.h"
#include "ui/TrabajoLargo.h"

#include <QVBoxLayout>

Presentacion::Presentacion() {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(480, 260);
    setStyleSheet(QStringLiteral("QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2e5d34, stop:1 #9cc17a); }"
                                 "QLabel { color: white; }"));
    auto* layout = new QVBoxLayout(this);
    auto* nombre = new QLabel(QStringLiteral("VALDORA"), this);
    nombre->setStyleSheet(QStringLiteral("font-size: 34pt; font-weight: bold;"));
    auto* lema = new QLabel(QStringLiteral("Control técnico y sanitario de explotaciones de vacuno de carne"), this);
    lema->setWordWrap(true);
    EtVersion = new QLabel(this);
    EtVersion->setStyleSheet(QStringLiteral("font-size: 12pt;"));
    for (QLabel* l : {nombre, lema, EtVersion}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    // Single shot, and also stopped in the tick, so the login window is opened only once.
    Reloj.setSingleShot(true);
    // The login it opens reads the database: never in the middle of some work.
    connect(&Reloj, &QTimer::timeout, this, [this] { ui::fueraDelTrabajo(this, [this] { Reloj_Timer(); }); });
}

void Presentacion::alCargar() {
    EtVersion->setText(modulo().sesion.TituloVersion);
    // The interval is set and the timer restarted on every load, so a second load starts the full
    // 5000 ms again.
    Reloj.setInterval(5000);
    Reloj.start();
}

void Presentacion::Reloj_Timer() {
    Reloj.stop();
    ui::descargar<Presentacion>();
    ui::mostrarNoModal<AbrirSesion>();
}

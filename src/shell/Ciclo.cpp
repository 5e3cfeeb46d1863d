/*
 * Turns row counts into a clamped percentage and builds the borderless progress window, whose
 * label, bar and percentage text are repainted at once on each change, with the hourglass pointer
 * held from load to unload.
 */
#include "shell/Ciclo.h"

#include "ErrorApp.h"
#include "shell/Utilidades.h"
#include "ui/VentanaProgreso.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

int porcentajeProgreso(std::int32_t n, std::int32_t nReg) {
    constexpr long kDivisionPorCero = 11;
    if (nReg == 0) throw ErrorApp(kDivisionPorCero, QStringLiteral("División por cero"));
    // 64 bits: n * 100 cannot overflow.
    const std::int64_t p = cocienteRedondeadoPar(std::int64_t{n} * 100, nReg);
    // Example: row 1 of 400 gives 100 / 400, which rounds to 0 and is raised to 1; row 500 of 400
    // gives 125 and is cut to 100.
    return static_cast<int>(std::clamp<std::int64_t>(p, 1, 100));
}

Ciclo::Ciclo() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("Ciclo { border: 2px outset palette(mid); }"));
    auto* layout = new QVBoxLayout(this);
    Ct_Estandar = new QLabel(QStringLiteral("Generando informe"), this);
    PBar = new QProgressBar(this);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    Porcentaje = new QLabel(QStringLiteral("0 %"), this);
    Ct_Estandar->setAlignment(Qt::AlignCenter);
    Porcentaje->setAlignment(Qt::AlignCenter);
    layout->addWidget(Ct_Estandar);
    layout->addWidget(PBar);
    layout->addWidget(Porcentaje);
    setFixedSize(320, 110);
}

// The wait cursor lives in the optional from load to unload, so it is restored however the window
// goes.
void Ciclo::alCargar() { espera_.emplace(); }

void Ciclo::alDescargar() { espera_.reset(); }

Ciclo& Ciclo::mostrar(const QString& texto) {
    Ciclo& ciclo = ui::formulario<Ciclo>();
    // An empty text keeps whatever the label already shows, from the constructor or an earlier
    // call.
    if (!texto.isEmpty()) ciclo.Ct_Estandar->setText(texto);
    ui::mostrarProgreso(ciclo);
    return ciclo;
}

void Ciclo::ponerTexto(const QString& texto) {
    if (Ct_Estandar->text() == texto) return;
    Ct_Estandar->setText(texto);
    ui::pintarAhora(this);
}

void Ciclo::SetPBar(std::int32_t n, std::int32_t nReg) {
    const int p = porcentajeProgreso(n, nReg);
    if (p == PBar->value()) return;
    PBar->setValue(p);
    Porcentaje->setText(QString::number(p) + QStringLiteral(" %"));
    ui::pintarAhora(this);
}

// How the cow's fields take what is typed: the keys each box accepts, the
// ear-tag search and browsing, the composed name, the lost-quarter marks,
// and typing that puts a shown cow into modification.
#include "records/cows/Vacas.h"

#include "records/cows/CamposVaca.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/Listas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Leaving a box for another control (not for a message box or a list's pop-up).
}  // namespace

void Vacas::conectarCampos() {
    FiltroTeclas(CT_Estandar[kCuartosPerdidos], ui::FiltroTexto::Digitos);
    for (int i = 15; i <= 19; ++i) FiltroTeclas(CT_Estandar[i], ui::FiltroTexto::DigitosGuionComa);
    for (int i : {kFechaCompra, kFechaBaja, kFechaDesecho}) FiltroTeclas(CT_Estandar[i], ui::FiltroTexto::Fecha);
    for (int i = 1; i <= 4; ++i) FiltroTeclas(CT_Estandar[kFechaCuarto + i], ui::FiltroTexto::Fecha);

    // Any key, and Delete, put a shown cow into modification; in the genetic
    // merit of birth weight only Delete does.
    for (int i = 1; i < kCajas; ++i) {
        QWidget* caja = CT_Estandar[i] ? static_cast<QWidget*>(CT_Estandar[i]) : CT_Notas[i];
        ficha->EditarAlTeclear(caja, i == kMeritos ? Ficha::Suprimir : Ficha::Escribir | Ficha::Suprimir);
        if (CT_Estandar[i]) SeleccionarTexto(CT_Estandar[i]);
    }
    SeleccionarTexto(CT_Estandar[kCodigo]);
    for (QComboBox* l : {CD_Cularidad, CD_Desecho, CD_Raza, CD_RazaCruce}) {
        ficha->EditarAlTeclear(l, Ficha::AbrirLista | Ficha::Escribir | Ficha::Suprimir);
        BorrarEleccion(l);
    }

    alEvento(CT_Estandar[kCrotal], [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: BuscarCrotal(); return true;
            case Qt::Key_Up: RecorrerCrotales(true); return true;
            case Qt::Key_Down: RecorrerCrotales(false); return true;
            default: return false;
        }
    });
    alSalir(CT_Estandar[kNombre], [this] { componerNombreC(); });
    connect(CD_Cularidad, &QComboBox::activated, this, [this] { componerNombreC(); });
    for (int i = 1; i <= 4; ++i)
        alEvento(ImgNulo[i], [this, i](QEvent* e) {
            if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            marcar(i, !marcado(i));
            ficha->pulsarModificar();
            return true;
        });
}

void Vacas::componerNombreC() {
    ponerTexto(kNombreC, vaca::componerNombreC(texto(kNombre), textoElegido(CD_Cularidad)));
}

// Enter in the ear-tag box loads the cow of any farm that carries it. The
// window then shows a cow, unless a new cow is being added and no cow has
// that tag: the new cow stays what the save will write.
void Vacas::BuscarCrotal() {
    const QString crotal = texto(kCrotal);
    if (!crotal.isEmpty()) {
        if (const auto codigo = vaca::buscarCrotal(crotal)) {
            CargarVaca(*codigo);
        } else {
            ui::informar(QStringLiteral("Crotal no encontrado"), QStringLiteral("Información"), ui::Icono::Informacion);
            if (ficha->ModoEdicion == 1) return;
        }
    } else if (ficha->ModoEdicion == 1) {
        return;
    }
    ficha->EstadoFicha(6);
    ficha->ModoEdicion = 6;
}

// Up and Down load the cow whose ear tag comes before or after this one
// among those ending in the same four characters.
void Vacas::RecorrerCrotales(bool anterior) {
    if (const auto codigo = vaca::crotalVecino(texto(kCrotal), anterior)) CargarVaca(*codigo);
}

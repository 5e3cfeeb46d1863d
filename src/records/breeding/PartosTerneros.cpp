/*
 * Each calf panel is built from the camposTernero table. The table's per-calf indexes place the
 * controls in the shared arrays Ct_T1, Cd_T1 and Ct_Destino, which mostrarTernero and guardado
 * read back through the same table. Edits to weight and date boxes recompute the derived weaning
 * boxes through reproduccion::PonIndicesTernero, with calculando_ blocking re-entry. The twin
 * choice and the destination act on the database as soon as the user makes them; a refusal puts
 * back the choice last shown, kept in gemelarMostrado_ and destinoMostrado_.
 */
#include "Convert.h"
#include "records/breeding/FamiliaReproduccion.h"
#include "records/breeding/CamposTernero.h"
#include "records/breeding/IndicesDestete.h"
#include "records/breeding/Partos.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/Utilidades.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/Listas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// The calves of the calving window: their panels, the weaning indices, the
// twin choice that adds or removes the second calf, and the destination that
// sends a calf to fattening.

namespace {

const QString kAtencion = QStringLiteral("Atención");
const QString kDestinoCebo = QStringLiteral("CEBO");

// The comparison ignores letter case, so "Cebo" and "CEBO" both match.
bool esCebo(const QString& destino) { return destino.toUpper() == kDestinoCebo; }

}  // namespace

// Builds calf k's panel (k is 0 or 1) in a frame named Frame(k + 1).
QFrame* Partos::crearTernero(int k) {
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("Frame(%1)").arg(k + 1));
    f->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(f);
    Ct_Toro[k] = new QLineEdit(f);
    Ct_Toro[k]->setObjectName(QStringLiteral("Ct_Toro(%1)").arg(k));
    IconoBusDato[k] = new ::IconoBusDato(f);
    auto* toro = new QHBoxLayout;
    toro->addWidget(Ct_Toro[k], 1);
    toro->addWidget(IconoBusDato[k]);
    g->addWidget(new QLabel(QStringLiteral("Semental Padre"), f), 0, 0);
    g->addLayout(toro, 0, 1, 1, 3);

    // Fields fill rows 1 to 9 of a column pair, then move to the next pair: the tenth control
    // lands at row 1, column 2. Row 0 holds the sire, and rows 10 to 12 lie below the fields.
    int fila = 1, columna = 0;
    auto poner = [&](const char* titulo, QWidget* control) {
        familia::par(g, fila, columna, titulo, control);
        if (++fila == 10) {
            fila = 1;
            columna += 2;
        }
    };
    for (const CampoTernero& campo : camposTernero()) {
        const int i = campo.indice[k];
        const char* titulo = campo.titulo;
        switch (campo.control) {
            case CampoTernero::Control::Caja:
            case CampoTernero::Control::Venta: {
                auto* caja = new QLineEdit(f);
                caja->setObjectName(campo.control == CampoTernero::Control::Venta ? QStringLiteral("Ct_Destino(%1)").arg(i)
                                                                                  : QStringLiteral("Ct_T1(%1)").arg(i));
                // A length of 0 leaves the box unlimited.
                if (campo.largo[k] > 0) caja->setMaxLength(campo.largo[k]);
                if (campo.filtro) FiltroTeclas(caja, *campo.filtro);
                SeleccionarTexto(caja);
                (campo.control == CampoTernero::Control::Venta ? Ct_Destino[i] : Ct_T1[i]) = caja;
                poner(titulo, caja);
                break;
            }
            case CampoTernero::Control::Lista:
                // The items come per calf, from elementosLista.
                Cd_T1[i] = listaFija(f, elementosLista(campo, k));
                Cd_T1[i]->setObjectName(QStringLiteral("Cd_T1(%1)").arg(i));
                BorrarEleccion(Cd_T1[i]);
                poner(titulo, Cd_T1[i]);
                break;
            // Notes are not placed in the grid; they go to Obs[k], created after the fields.
            case CampoTernero::Control::Notas: break;  // below the fields
        }
    }
    // The estimated weaning weight is derived.
    familia::derivada(Ct_T1[kCajasIndices[k].pesoDestete]);
    // The lost-quarters box is not in the table. It is added after the table fields, so it takes
    // the next grid cell, and accepts up to 10 digits.
    Ct_T1[kCuartos[k]] = new QLineEdit(f);
    Ct_T1[kCuartos[k]]->setMaxLength(10);
    FiltroTeclas(Ct_T1[kCuartos[k]], ui::FiltroTexto::Digitos);
    SeleccionarTexto(Ct_T1[kCuartos[k]]);
    poner("Cuartos Perdidos", Ct_T1[kCuartos[k]]);

    B_FichaCebo[k] = new QPushButton(QStringLiteral("Ficha de Cebo"), f);
    B_FichaCebo[k]->setObjectName(k == 0 ? QStringLiteral("B_FichaCebo") : QStringLiteral("B_FichaCeboT2"));
    B_FichaCebo[k]->setAutoDefault(false);
    g->addWidget(B_FichaCebo[k], 10, 0, 1, 2);
    auto* indices = new QLabel(QStringLiteral("Indices Productivos"), f);
    g->addWidget(indices, 10, 2, 1, 2);
    AvisoIndices[k] = new QLabel(f);
    familia::letra(AvisoIndices[k], familia::kRojo, false);
    g->addWidget(AvisoIndices[k], 10, 4, 1, 2);
    Obs[k] = new QPlainTextEdit(f);
    // The object name carries the notes' indexes, 5 for calf 1 and 30 for calf 2.
    Obs[k]->setObjectName(QStringLiteral("Ct_T1(%1)").arg(k == 0 ? 5 : 30));
    g->addWidget(new QLabel(QStringLiteral("Observaciones Ternero"), f), 11, 0, 1, 2);
    g->addWidget(Obs[k], 12, 0, 1, 6);
    return f;
}

void Partos::conectarTerneros() {
    for (int k = 0; k < 2; ++k) {
        const CajasIndices& x = kCajasIndices[k];
        // The derived weaning weight is among these boxes. When PonIndicesTernero writes to it,
        // the resulting call back returns at once because of calculando_.
        for (int i : {x.pesoNacimiento, x.fechaDestete, x.fechaPeso, x.peso, x.pesoDestete})
            connect(Ct_T1[i], &QLineEdit::textChanged, this, [this, k] { PonIndicesTernero(k); });
        // A gain of 0 shows empty, and so does an age of 0 without both dates.
        connect(Ct_T1[x.ganancia], &QLineEdit::textChanged, this, [this, x](const QString& t) {
            if (t == QStringLiteral("0")) Ct_T1[x.ganancia]->clear();
        });
        connect(Ct_T1[x.edad], &QLineEdit::textChanged, this, [this, x](const QString& t) {
            // When both dates are valid, 0 is a real age (weaned on the calving day) and is kept.
            if (t == QStringLiteral("0") && !(EsFecha(Ct_G[2]->text()) && EsFecha(Ct_T1[x.fechaDestete]->text())))
                Ct_T1[x.edad]->clear();
        });
        // Lost quarters are the mother's: both panels hold them.
        connect(Ct_T1[kCuartos[k]], &QLineEdit::textChanged, this, [this, k](const QString& t) {
            // The comparison stops the echo between the two panels.
            if (Ct_T1[kCuartos[1 - k]]->text() != t) Ct_T1[kCuartos[1 - k]]->setText(t);
        });
        QComboBox* destino = Cd_T1[kDestino[k]];
        // A clear made through BorrarEleccion also runs CambiarDestino, like a user's choice does.
        connect(destino, &QComboBox::activated, this, [this, k] { ui::atrapar([this, k] { CambiarDestino(k); }); });
        BorrarEleccion(destino, [this, k] { CambiarDestino(k); });
        connect(Cd_T1[kOrigen[k]], &QComboBox::activated, this, [this, k] { ui::atrapar([this, k] { CambiarOrigen(k); }); });
        alPulsar(B_FichaCebo[k], [this, k] { FichaCebo(k); });
    }
}

void Partos::ponerPestanas(bool gemelos) {
    // Signals are blocked so that removing and adding tabs does not call mostrarPestana; the
    // panels are switched directly below.
    const QSignalBlocker bloqueo(TabGeneral);
    while (TabGeneral->count() > 1) TabGeneral->removeTab(0);
    TabGeneral->setTabText(0, gemelos ? QStringLiteral(" Ficha - Ternero 1") : QStringLiteral(" Ficha - Ternero"));
    if (gemelos) TabGeneral->addTab(QStringLiteral(" Ternero 2"));
    // With twins, the current panel is kept, so calf 2's tab stays selected when MostrarParto runs
    // again.
    if (!gemelos) PestanaActual = 1;
    TabGeneral->setCurrentIndex(PestanaActual - 1);
    Frame[PestanaActual]->show();
    // 3 - PestanaActual is the other panel: 1 becomes 2, and 2 becomes 1.
    Frame[3 - PestanaActual]->hide();
}

void Partos::mostrarPestana(int pestana) {
    // Ignores a repeat of the current panel, a click off any tab (Qt reports index -1, so pestana
    // is 0), and panel 2 when its tab does not exist.
    if (pestana == PestanaActual || pestana < 1 || pestana > TabGeneral->count()) return;
    Frame[pestana]->show();
    Frame[PestanaActual]->hide();
    PestanaActual = pestana;
}

void Partos::PonIndicesTernero(int k) {
    // The setText calls below fire textChanged on watched boxes, which would call this method
    // again.
    if (calculando_) return;
    calculando_ = true;
    const CajasIndices& x = kCajasIndices[k];
    const auto r = reproduccion::PonIndicesTernero({Ct_G[2]->text(), Ct_T1[x.pesoNacimiento]->text(),
                                                    Ct_T1[x.fechaDestete]->text(), Ct_T1[x.fechaPeso]->text(),
                                                    Ct_T1[x.peso]->text()});
    // Every result is written even when it is empty, so stale values are cleared. The handlers in
    // conectarTerneros then clear a gain of "0".
    Ct_T1[x.edad]->setText(r.edadDestete);
    Ct_T1[x.pesoDestete]->setText(r.pesoDestete);
    Ct_T1[x.ganancia]->setText(r.gananciaDestete);
    AvisoIndices[k]->setText(r.aviso);
    calculando_ = false;
}

// The twin choice: a twin kind gives the calving its second calf (saving
// first what is typed), "No" removes it after asking.
void Partos::ElegirGemelar() {
    const QString elegido = textoElegido(Cd_G[2]);
    const double vaca = modulo().enlace.Id_VacaParto;
    if (!elegido.isEmpty() && elegido != QStringLiteral("No")) {
        // The second calf already exists, so only the tabs change; the new twin kind is written at
        // the next save from Cd_G[2].
        if (IdPartos[1] != 0) {
            ponerPestanas(true);
            gemelarMostrado_ = elegido;
            return;
        }
        // Saving first lets the new row copy the calving data as typed. If the save fails, the
        // earlier choice comes back.
        if (!GuardarParto()) {
            elegirTexto(Cd_G[2], gemelarMostrado_);
            return;
        }
        // Reset before MostrarParto, since ponerPestanas keeps the current panel when there are
        // twins.
        PestanaActual = 1;
        IdPartos[1] = parto::crearSegundoTernero(IdPartos[0], vaca, elegido);
        MostrarParto();
        return;
    }
    if (IdPartos[1] == 0) {
        ponerPestanas(false);
        gemelarMostrado_ = elegido;
        return;
    }
    QString pregunta = QStringLiteral("Esta operación eliminará los datos del 2º Ternero, Desea continuar?");
    // The extra line is added only when calf 2 links to a batch.
    if (parto::loteEnlazado(IdPartos[1], vaca)) pregunta += QStringLiteral("\nTambién se eliminará su ficha de cebo.");
    if (ui::preguntar(pregunta, kAtencion, ui::Botones::SiNo, 0, ui::Icono::Exclamacion) != ui::Respuesta::Si) {
        elegirTexto(Cd_G[2], gemelarMostrado_);
        return;
    }
    parto::borrarSegundoTernero(IdPartos[1], IdPartos[0], vaca,
                                static_cast<std::int64_t>(conv::aNumero(Id_Ganadero->text()).value_or(0)));
    // The rows are gone, so the in-memory ids are cleared to match.
    IdPartos[1] = 0;
    IdCebos[1] = 0;
    ponerPestanas(false);
    gemelarMostrado_ = elegido;
}

// "Cebo" gives the calf its fattening batch; leaving "Cebo" deletes the batch
// once the user agrees, and says so when it was changed by hand.
void Partos::CambiarDestino(int k) {
    QComboBox* lista = Cd_T1[kDestino[k]];
    const QString destino = textoElegido(lista);
    // Without a calf row nothing is written, and the list keeps the new choice.
    if (IdPartos[k] <= 0) return;
    const parto::Lote l = lote(k);
    if (esCebo(destino)) {
        B_FichaCebo[k]->show();
        // The batch is written at once from the window's current, unsaved values. crearCebo does
        // nothing when the calf already has a batch.
        parto::crearCebo(l);
        destinoMostrado_[k] = destino;
        return;
    }
    // The question is asked only when a batch is found by the calf's keys; otherwise the code goes
    // straight to the delete.
    if (const auto guardado = parto::loteDelTernero(l)) {
        const QString pregunta =
            guardado->cambiado
                ? QStringLiteral("La ficha de cebo del ternero está marcada como cambiada a mano.\n"
                                 "Si cambia el destino se eliminará con todos sus datos. ¿Desea continuar?")
                : QStringLiteral("Si cambia el destino se eliminará la ficha de cebo del ternero. ¿Desea continuar?");
        if (ui::preguntar(pregunta, kAtencion, ui::Botones::SiNo, 1, ui::Icono::Exclamacion) != ui::Respuesta::Si) {
            elegirTexto(lista, destinoMostrado_[k]);
            return;
        }
    }
    B_FichaCebo[k]->hide();
    parto::borrarCebo(l);
    destinoMostrado_[k] = destino;
}

void Partos::CambiarOrigen(int k) {
    // A visible fattening button means the destination shown is Cebo. actualizarCebo leaves a
    // batch marked as changed untouched.
    if (IdPartos[k] > 0 && !B_FichaCebo[k]->isHidden()) parto::actualizarCebo(lote(k));
}

void Partos::FichaCebo(int k) {
    // Saving and reloading refresh IdCebos with the link now stored.
    if (!GuardarParto() || !MostrarParto()) return;
    EnlaceFormularios& e = modulo().enlace;
    const auto ganadero = static_cast<std::int64_t>(conv::aNumero(Id_Ganadero->text()).value_or(0));
    // The origin is 21 for calf 1 and 22 for calf 2.
    e.OrigenCebo = static_cast<std::uint8_t>(21 + k);
    e.CeboNuevo = 0;
    // A link to a batch the farm no longer has starts a new one.
    e.Id_CeboActual = parto::existeLote(IdCebos[k], ganadero) ? static_cast<double>(IdCebos[k]) : 0;
    e.Id_GanaderoCebo = static_cast<double>(ganadero);
    e.Id_PartoCebo = static_cast<double>(IdPartos[k]);
    ejecutarComando(comandos::kCebo);
    // The calving is shown again once the command returns.
    MostrarParto();
}

/*
 * Runs the dialog shared by adding a breeding cycle and adding a calving. A two-column grid of the
 * cow's existing year and calving-number lines sits above a year box and a number box, each
 * limited to four digits. Loading fills the grid from the subclass's lineas. Moving or clicking in
 * the grid copies the current line into the boxes, and typing in the year box clears the number.
 * Aceptar checks both boxes, hands the number over in the module's enlace values, lets the
 * subclass create the missing row, closes, and opens the record window on the year.
 */
#include "records/cows/AnadirCiclo.h"

#include "records/cows/Ciclos.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/RejillaLineas.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A key that changes the box's text.
bool escribe(const QKeyEvent* k) {
    // Backspace and Delete edit the text even though they produce none.
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) return true;
    // Other keys count only when they produce text. Return, Enter, Tab, Backtab and Escape are
    // excluded because they carry a control character as text without editing the box.
    return !k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter &&
           k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Escape;
}

}  // namespace

DialogoAnadirCiclo::DialogoAnadirCiclo(const Forma& forma) : forma_(forma) {
    setWindowTitle(forma.titulo);
    Grid = rejillaLineas(this, forma.rejilla);
    Grid->setFixedSize(ui::twips(3015), ui::twips(3255));
    ET_Estandar[0] = new QLabel(QStringLiteral("Año de Referencia"), this);
    ET_Estandar[1] = new QLabel(QStringLiteral("Parto"), this);
    for (QLineEdit*& c : CT_Estandar) {
        c = new QLineEdit(this);
        c->setMaxLength(4);
        FiltroTeclas(c, ui::FiltroTexto::Digitos);
    }
    CT_Estandar[0]->setFixedWidth(ui::twips(615));
    CT_Estandar[1]->setFixedWidth(ui::twips(375));
    crearAceptarCancelar(B_Aceptar, B_Cancelar);

    auto* g = new QGridLayout(this);
    g->addWidget(Grid, 0, 0, 1, 4);
    g->addWidget(ET_Estandar[0], 1, 0);
    g->addWidget(CT_Estandar[0], 1, 1);
    g->addWidget(ET_Estandar[1], 1, 2);
    g->addWidget(CT_Estandar[1], 1, 3);
    g->addWidget(B_Aceptar, 2, 0, 1, 2);
    g->addWidget(B_Cancelar, 2, 2, 1, 2);
    // The year box comes first: a list that took the focus on showing would
    // copy its first line over what the caller left in the boxes.
    for (auto [antes, despues] : {std::pair<QWidget*, QWidget*>{CT_Estandar[0], CT_Estandar[1]},
                                  {CT_Estandar[1], B_Aceptar}, {B_Aceptar, B_Cancelar}, {B_Cancelar, Grid}})
        setTabOrder(antes, despues);

    // Both signals copy the line, because a click on the line that is already current changes no
    // current cell.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this] { copiarLinea(); });
    connect(Grid, &QTableWidget::cellClicked, this, [this] { copiarLinea(); });
    // Typing another year asks for the calving number again.
    alEvento(CT_Estandar[0], [this](QEvent* e) {
        // Only keys that edit the year clear the number, so arrows and Tab keep it. Returning
        // false lets the year box still handle the key.
        if (e->type() == QEvent::KeyPress && escribe(static_cast<QKeyEvent*>(e))) CT_Estandar[1]->clear();
        return false;
    });
    alPulsar(B_Aceptar, [this] { Aceptar(); });
}

void DialogoAnadirCiclo::alCargar() {
    // Loading goes through CabeceraLista, which also clears the number box on every reload while
    // the year the caller left stays.
    CargarLista();
    CT_Estandar[0]->setFocus();
}

// Resets the grid to its two headed columns with one empty row, so a cow with no lines still shows
// a blank line.
void DialogoAnadirCiclo::CabeceraLista() {
    Grid->clear();
    Grid->setColumnCount(2);
    Grid->setRowCount(1);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Año Referencia"), QStringLiteral("Nº Parto")});
    Grid->setColumnWidth(0, ui::twips(1460));
    Grid->setColumnWidth(1, ui::twips(1470));
    CT_Estandar[1]->clear();
}

void DialogoAnadirCiclo::CargarLista() {
    CabeceraLista();
    int fila = 0;
    for (const auto& [anio, numero] : lineas(vaca())) {
        // Rows grow one at a time from row 0, so the first line overwrites the blank row the
        // header left.
        Grid->setRowCount(fila + 1);
        for (const auto& [columna, texto] : {std::pair{0, anio}, std::pair{1, numero}}) {
            auto* item = new QTableWidgetItem(texto);
            item->setTextAlignment(Qt::AlignCenter);
            Grid->setItem(fila, columna, item);
        }
        ++fila;
    }
}

void DialogoAnadirCiclo::copiarLinea() {
    const int fila = Grid->currentRow();
    for (int c = 0; c < 2; ++c) {
        // With no current row (-1) or no item in a cell, the box is emptied rather than left
        // holding its old text.
        const QTableWidgetItem* item = fila >= 0 ? Grid->item(fila, c) : nullptr;
        CT_Estandar[c]->setText(item ? item->text() : QString());
    }
}

void DialogoAnadirCiclo::Aceptar() {
    const QString anio = CT_Estandar[0]->text();
    // The year must have exactly four characters: "2021" passes, "202" is refused and the focus
    // goes back to it. The number only has to be non-empty.
    if (anio.size() != 4) {
        ui::informar(forma_.faltaAnio, QStringLiteral("Atención"), ui::Icono::Exclamacion);
        CT_Estandar[0]->setFocus();
        return;
    }
    if (CT_Estandar[1]->text().isEmpty()) {
        ui::informar(forma_.faltaNumero + anio, QStringLiteral("Atención"), ui::Icono::Exclamacion);
        CT_Estandar[1]->setFocus();
        return;
    }
    // N_PartoActual is set before the row is created and the record window opened, so that window
    // finds the typed calving number.
    modulo().enlace.N_PartoActual = CT_Estandar[1]->text();
    crearSiFalta(vaca(), anio.toInt(), CT_Estandar[1]->text().toInt());
    accept();
    abrirRegistro(anio.toInt());
}

AnadirCubricion::AnadirCubricion()
    : DialogoAnadirCiclo({QStringLiteral(" Añadir Cubrición"), QStringLiteral("GridCubri"),
                          QStringLiteral("Indique el Año de Referencia para la Cubrición"),
                          QStringLiteral("Indique el el Nº de Parto para el año ")}) {}

// The cycles list sets Id_VacaCubricion before it shows this dialog.
double AnadirCubricion::vaca() const { return modulo().enlace.Id_VacaCubricion; }

std::vector<std::pair<QString, QString>> AnadirCubricion::lineas(double vaca) const {
    std::vector<std::pair<QString, QString>> l;
    for (const ciclos::Ciclo& c : ciclos::ciclosDeLaVaca(vaca)) l.emplace_back(c.anioRef, c.nParto);
    return l;
}

void AnadirCubricion::crearSiFalta(double vaca, int anio, int numero) {
    // The date handed on is whatever FechaPartoCubricion holds, which the cycles list clears
    // before showing this dialog.
    ciclos::crearCicloSiFalta(vaca, anio, numero, modulo().enlace.FechaPartoCubricion);
}

void AnadirCubricion::abrirRegistro(int anio) {
    // The year goes into AnioRefCubricion before the command runs, so the cycles window opens on
    // it.
    modulo().enlace.AnioRefCubricion = anio;
    ejecutarComando(comandos::kCubriciones);
}

AnadirParto::AnadirParto()
    : DialogoAnadirCiclo({QStringLiteral(" Añadir Parto"), QStringLiteral("GridPartos"),
                          QStringLiteral("Indique el Año de Referencia para el Parto"),
                          QStringLiteral("Indique el Nº de Parto del año ")}) {}

double AnadirParto::vaca() const { return modulo().enlace.Id_VacaParto; }

// A cow without calvings leaves the calving number to be asked.
std::vector<std::pair<QString, QString>> AnadirParto::lineas(double vaca) const {
    std::vector<std::pair<QString, QString>> l;
    for (const ciclos::Parto& p : ciclos::partosDeLaVaca(vaca)) l.emplace_back(p.anioRef, p.nParto);
    // This runs while the list loads. Aceptar later overwrites N_PartoActual with the typed
    // number.
    if (l.empty()) modulo().enlace.N_PartoActual = QStringLiteral("-1");
    return l;
}

void AnadirParto::crearSiFalta(double vaca, int anio, int numero) {
    const EnlaceFormularios& e = modulo().enlace;
    // Whether the proposed bull is stored depends on the proposed date, as crearPartoSiFalta
    // decides.
    ciclos::crearPartoSiFalta(vaca, anio, numero, e.FechaPartoPropuesta, e.SementalPropuesto);
}

void AnadirParto::abrirRegistro(int anio) {
    // The year goes into AnioRefParto before the command runs, so the calvings window opens on it.
    modulo().enlace.AnioRefParto = anio;
    ejecutarComando(comandos::kPartos);
}

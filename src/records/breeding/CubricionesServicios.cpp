/*
 * Keeps the cycle's services in servicios_, shows them in GridServicios and edits them through one
 * entry row laid over the matching grid columns. The entry row is disabled and empty except
 * between NuevoServicio or EditarServicio and GuardarServicio or CancelarServicio. While it is
 * open, FilaServicio says which line it replaces, and 0 means a new one. Each change to the list
 * is followed, in this order, by repainting the grid, refreshing the two totals on page 1 and
 * saving the whole cycle through guardarYMostrar. Numbering, the limit and the insemination
 * proposal are all worked out from the list, not from the grid.
 */
#include "Convert.h"
#include "records/breeding/Cubriciones.h"
#include "records/breeding/FamiliaReproduccion.h"
#include "records/breeding/Servicios.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/Listas.h"
#include "shell/familias/MarcaLinea.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/selector/TiposSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

// The services of the cycle: the grid shows every stored service, one line
// each (an empty line when there is none); the entry row above it adds a
// service (Insert in the grid) or edits the line double-clicked, and Enter
// commits it, saving the cycle with its services.

namespace {

// NuevoServicio refuses a fifth service; editing and deleting stay possible at the limit.
constexpr int kMaximoServicios = 4;

// One grid column: its header text, its width in twips, and whether its cells are centred.
struct ColumnaServicio {
    const char* titulo;
    int ancho;
    bool centrada;
};
// This order is the grid's column order and matches celdas. The last, untitled column holds the
// bull's key and is hidden.
constexpr ColumnaServicio kColumnas[] = {
    {"Nº", 450, true},       {"Fecha Srv", 1150, false}, {"Toro", 1300, false},        {"Prog", 500, false},
    {"Tratam", 900, false},  {"FechaT", 1150, false},    {"Tipo Servicio", 1450, false}, {"Nº Ins", 575, true},
    {"Observaciones", 3300, false}, {"", 0, false},
};

// Cells of one grid line, in kColumnas order.
QStringList celdas(const ciclo::Servicio& s) {
    return {s.numero, s.fecha, s.toro, s.prog, s.tratam, s.fechaT, s.tipo, s.nIns, s.obs, s.idSemental};
}

bool numerico(const QString& t) { return conv::aEntero(t).has_value(); }

}  // namespace

QWidget* Cubriciones::crearServicios() {
    auto* w = new QWidget(this);
    for (int i = 0; i < 7; ++i) {
        Ct_S[i] = new QLineEdit(w);
        Ct_S[i]->setObjectName(QStringLiteral("Ct_S(%1)").arg(i));
    }
    Cb_Tto = listaFija(w, reproduccion::tratamientos());
    Cd_S0 = listaFija(w, reproduccion::tiposServicio());
    // Only the two date boxes are limited, to ten characters.
    for (int i : {1, 2}) Ct_S[i]->setMaxLength(10);
    auto* entrada = new QGridLayout;
    // Puts a title in row 0 and the control under it in row 1, so each box sits over the grid
    // column it fills.
    auto columna = [&](int col, QWidget* control) {
        entrada->addWidget(new QLabel(QString::fromUtf8(kColumnas[col].titulo), w), 0, col);
        entrada->addWidget(control, 1, col);
    };
    columna(0, Ct_S[0]);
    columna(1, Ct_S[1]);
    // The bull box shares column 2 with its search icon.
    auto* toro = new QHBoxLayout;
    toro->addWidget(Ct_S[4]);
    toro->addWidget(IconoBusDato[0]);
    entrada->addWidget(new QLabel(QStringLiteral("Toro"), w), 0, 2);
    entrada->addLayout(toro, 1, 2);
    columna(3, Ct_S[6]);
    columna(4, Cb_Tto);
    columna(5, Ct_S[2]);
    columna(6, Cd_S0);
    columna(7, Ct_S[3]);
    columna(8, Ct_S[5]);
    // Stretch factors follow the grid widths, so the entry columns keep the grid's proportions.
    for (int col = 0; col < 9; ++col) entrada->setColumnStretch(col, kColumnas[col].ancho);

    GridServicios = new QTableWidget(w);
    GridServicios->setObjectName(QStringLiteral("GridServicios"));
    GridServicios->verticalHeader()->hide();
    // The grid is never edited in place; every change goes through the entry row.
    GridServicios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridServicios->setSelectionMode(QAbstractItemView::SingleSelection);
    GridServicios->setMinimumHeight(ui::twips(1400));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(entrada);
    v->addWidget(GridServicios, 1);
    // Starts with one blank line and the entry row disabled.
    CabeceraServicios();
    return w;
}

void Cubriciones::conectarServicios() {
    FiltroTeclas({Ct_S[1], Ct_S[2]}, ui::FiltroTexto::Fecha);
    FiltroTeclas({Ct_S[0], Ct_S[3]}, ui::FiltroTexto::Digitos);
    FiltroTeclas(Ct_S[6], ui::FiltroTexto::Decimal);
    for (QLineEdit* caja : Ct_S) SeleccionarTexto(caja);
    BorrarEleccion(Cb_Tto);
    // A bull's name typed or edited has no key.
    connect(Ct_S[4], &QLineEdit::textEdited, this, [this] { Id_Toro->clear(); });
    // activated fires only on a user's choice, so filling the combo in EditarServicio does not
    // overwrite the stored Nº Ins.
    connect(Cd_S0, &QComboBox::activated, this, [this] { ui::atrapar([this] { proponerInseminacion(); }); });
    // The search fills both the bull's name and its key in Id_Toro.
    IconoBusDato[0]->alPulsar = [this] { familia::buscarToro(SEL_TORO_SERVICIO, Id_Ganadero, Ct_S[4], Id_Toro); };
    IconoBusDato[0]->caja = Ct_S[4];

    std::vector<QWidget*> entrada(Ct_S.begin(), Ct_S.end());
    entrada.insert(entrada.end(), {Cb_Tto, Cd_S0});
    // Enter in any entry control commits the service; the second action cancels it.
    for (QWidget* control : entrada)
        alIntro(control, [this] { GuardarServicio(); }, [this] { CancelarServicio(); });

    alEvento(GridServicios, [this](QEvent* e) {
        // Moving focus to the grid discards whatever the entry row held unsaved. The event is not
        // consumed.
        if (e->type() == QEvent::FocusIn) CancelarServicio();
        if (e->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Insert and Delete are consumed; other keys keep their usual behaviour in the grid.
        if (tecla == Qt::Key_Insert) NuevoServicio();
        else if (tecla == Qt::Key_Delete) BorrarServicio();
        else return false;
        return true;
    });
    // Table rows count from 0 and lines from 1, hence fila + 1.
    connect(GridServicios, &QTableWidget::cellDoubleClicked, this,
            [this](int fila) { ui::atrapar([this, fila] { EditarServicio(fila + 1); }); });
}

void Cubriciones::CabeceraServicios() {
    // clear also drops the header labels, so they are set again every time.
    GridServicios->clear();
    GridServicios->setColumnCount(10);
    GridServicios->setRowCount(1);
    QStringList titulos;
    for (const ColumnaServicio& col : kColumnas) titulos << QString::fromUtf8(col.titulo);
    GridServicios->setHorizontalHeaderLabels(titulos);
    for (int col = 0; col < 10; ++col) GridServicios->setColumnWidth(col, ui::twips(kColumnas[col].ancho));
    // Column 9 carries each line's bull key and is never shown.
    GridServicios->setColumnHidden(9, true);
    HabilitarServicio(false);
}

// Line f of the grid (numbered from 1, as the services) is row f - 1 of the table.
void Cubriciones::pintarServicios() {
    CabeceraServicios();
    // With no services one blank line is still shown, so the grid is never empty.
    GridServicios->setRowCount(std::max<int>(1, static_cast<int>(servicios_.size())));
    for (int fila = 0; fila < GridServicios->rowCount(); ++fila) {
        // Lines beyond the list get empty cells; texto.value gives an empty string for any missing
        // column.
        const QStringList texto = fila < static_cast<int>(servicios_.size()) ? celdas(servicios_[fila]) : QStringList();
        for (int col = 0; col < 10; ++col) {
            auto* item = new QTableWidgetItem(texto.value(col));
            item->setTextAlignment(kColumnas[col].centrada ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            GridServicios->setItem(fila, col, item);
        }
        pintarFila(fila + 1, false);
    }
    ensancharColumnas(GridServicios);
}

void Cubriciones::pintarFila(int fila, bool editando) {
    // Rows without items are skipped, so a line out of range changes nothing.
    for (int col = 0; col < 10; ++col)
        if (QTableWidgetItem* item = GridServicios->item(fila - 1, col))
            item->setBackground(editando ? kColorEdicion : familia::kAmarillo);
}

// TotalServicios counts the services; TotalInsem is the last service's
// insemination count, or, on display, what is stored when that is known.
void Cubriciones::ponerTotales(bool trasCambio) {
    Ct_E[28]->setText(QString::number(servicios_.size()));
    // The count is taken from the last service in list order, not the highest: Nº Ins 3 then 1
    // gives 1.
    if (trasCambio || Ct_E[29]->text().isEmpty())
        Ct_E[29]->setText(servicios_.empty() ? QString() : servicios_.back().nIns);
}

void Cubriciones::HabilitarServicio(bool habilitar) {
    for (QWidget* control : {static_cast<QWidget*>(Ct_S[0]), static_cast<QWidget*>(Ct_S[1]),
                             static_cast<QWidget*>(IconoBusDato[0]), static_cast<QWidget*>(Ct_S[4]),
                             static_cast<QWidget*>(Cb_Tto), static_cast<QWidget*>(Ct_S[2]),
                             static_cast<QWidget*>(Cd_S0), static_cast<QWidget*>(Ct_S[3]),
                             static_cast<QWidget*>(Ct_S[5]), static_cast<QWidget*>(Ct_S[6])})
        control->setEnabled(habilitar);
    // Enabling and disabling both empty the row and the bull's key, so cancelling always discards
    // what was typed.
    for (QLineEdit* caja : Ct_S) caja->clear();
    Cb_Tto->setCurrentIndex(-1);
    Cd_S0->setCurrentIndex(-1);
    Id_Toro->clear();
}

void Cubriciones::NuevoServicio() {
    // For example, with 4 services the message names 4 and no entry row is opened.
    if (servicios_.size() >= kMaximoServicios) {
        ui::informar(QStringLiteral("El ciclo ya tiene %1 servicios: modifique o elimine uno de ellos.")
                         .arg(servicios_.size()),
                     QStringLiteral("Atención"), ui::Icono::Exclamacion);
        return;
    }
    // Closes any line being edited, restoring its colour, before the row is reused.
    CancelarServicio();
    FilaServicio = 0;
    HabilitarServicio(true);
    // The proposed number is one above the highest that parses, with unparsed numbers counting as
    // 0: numbers 1 and 3 give 4, and no services give 1.
    int ultimo = 0;
    for (const ciclo::Servicio& s : servicios_)
        ultimo = std::max(ultimo, conv::aEntero(s.numero).value_or(0));
    // Widened to 64 bits so the addition cannot overflow int.
    Ct_S[0]->setText(QString::number(std::int64_t{ultimo} + 1));
    Ct_S[1]->setFocus();
}

void Cubriciones::EditarServicio(int fila) {
    // Lines outside the list, such as the blank line of an empty grid, do nothing.
    if (fila < 1 || fila > static_cast<int>(servicios_.size())) return;
    const ciclo::Servicio& s = servicios_[fila - 1];
    // A line whose number does not parse, or is 0 or less, cannot be edited.
    if (conv::aNumero(s.numero).value_or(0) <= 0) return;
    // Cancelling must come before FilaServicio changes, so that the line edited before is
    // repainted.
    CancelarServicio();
    FilaServicio = fila;
    HabilitarServicio(true);
    Ct_S[0]->setText(s.numero);
    Ct_S[1]->setText(s.fecha);
    Ct_S[4]->setText(s.toro);
    Ct_S[6]->setText(s.prog);
    elegirTexto(Cb_Tto, s.tratam);
    Ct_S[2]->setText(s.fechaT);
    elegirTexto(Cd_S0, s.tipo);
    Ct_S[3]->setText(s.nIns);
    Ct_S[5]->setText(s.obs);
    // The stored key is restored so an unchanged bull keeps it; typing over the name clears it.
    Id_Toro->setText(s.idSemental);
    pintarFila(fila, true);
    Ct_S[1]->setFocus();
}

void Cubriciones::GuardarServicio() {
    // Enter while no service is open does nothing.
    if (!Ct_S[0]->isEnabled()) return;
    const QString numero = Ct_S[0]->text().trimmed();
    const auto fallo = [this](const QString& texto) {
        ui::informar(texto, QStringLiteral("Atención"), ui::Icono::Exclamacion);
        Ct_S[0]->setFocus();
    };
    if (!numerico(numero)) return fallo(QStringLiteral("Indique el Nº del servicio."));
    // Numbers are compared as values, so 03 clashes with 3. The line being edited is skipped;
    // FilaServicio 0 skips none.
    for (int i = 0; i < static_cast<int>(servicios_.size()); ++i)
        if (i + 1 != FilaServicio && conv::aNumero(servicios_[i].numero) == conv::aNumero(numero))
            return fallo(QStringLiteral("El ciclo ya tiene un servicio con el Nº %1.").arg(numero));
    // Both dates are checked before anything changes.
    if (!ComprobarFechas({Ct_S[1], Ct_S[2]})) return;
    const ciclo::Servicio s{numero,          Ct_S[1]->text(),    Ct_S[4]->text(),         Ct_S[6]->text(),
                            textoElegido(Cb_Tto), Ct_S[2]->text(), textoElegido(Cd_S0), Ct_S[3]->text(),
                            Ct_S[5]->text(), Id_Toro->text()};
    // A line number outside the list is treated as a new service.
    if (FilaServicio > 0 && FilaServicio <= static_cast<int>(servicios_.size())) servicios_[FilaServicio - 1] = s;
    else servicios_.push_back(s);
    // The row is closed before repainting, and the services are then saved together with the whole
    // cycle.
    CancelarServicio();
    pintarServicios();
    ponerTotales(true);
    guardarYMostrar();
}

void Cubriciones::CancelarServicio() {
    HabilitarServicio(false);
    if (FilaServicio > 0) pintarFila(FilaServicio, false);
}

void Cubriciones::BorrarServicio() {
    // With no current row, currentRow is -1; that gives 0, and the method returns.
    const int fila = GridServicios->currentRow() + 1;
    if (fila < 1 || fila > static_cast<int>(servicios_.size())) return;
    if (ui::preguntar(QStringLiteral("Eliminar Servicio Nº: ") + servicios_[fila - 1].numero,
                      QStringLiteral("Confirme Eliminar"), ui::Botones::SiNo, 0,
                      ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    // The other lines keep their numbers. FilaServicio is reset so no later edit points at a
    // shifted line.
    servicios_.erase(servicios_.begin() + (fila - 1));
    FilaServicio = 0;
    pintarServicios();
    ponerTotales(true);
    guardarYMostrar();
}

void Cubriciones::proponerInseminacion() {
    // The highest Nº Ins that parses among all lines, the edited one included; left empty when
    // none parses.
    std::optional<int> ultima;
    for (const ciclo::Servicio& s : servicios_)
        if (const auto n = conv::aEntero(s.nIns)) ultima = std::max(ultima.value_or(0), *n);
    std::optional<reproduccion::LineaServicio> editada;
    // For an edited line, its stored type and count are passed too; for a new service they are
    // not.
    if (FilaServicio > 0 && FilaServicio <= static_cast<int>(servicios_.size()))
        editada = reproduccion::LineaServicio{servicios_[FilaServicio - 1].tipo, servicios_[FilaServicio - 1].nIns};
    // The proposal replaces whatever the Nº Ins box held.
    Ct_S[3]->setText(reproduccion::proponerInseminacion(textoElegido(Cd_S0), editada, ultima));
}

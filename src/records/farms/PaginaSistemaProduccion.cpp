/*
 * Shows the farm's production-system summary, recomputed by sistema_produccion::resumen under a
 * progress window on every load, with the page's note below it. The only editable value, each
 * year's type, is typed in a line edit laid over its cell; lineaTipo_ holds the line being edited,
 * 0 when none. Enter copies the text into the cell and saves every year's type together with the
 * note in one transaction, while Esc or losing focus drops it. Cancel and each load rebuild the
 * grid from scratch.
 */
#include "records/farms/PaginaSistemaProduccion.h"

#include "records/farms/NotaGanadero.h"
#include "records/farms/SistemaProduccion.h"
#include "shell/Ciclo.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/RejillaLineas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/Modulo.h"
#include "ui/HandlerTrap.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One grid column: its header and its width in twips; a width of 0 hides the column.
struct ColumnaSP {
    const char* titulo;
    int ancho;  // twips
};
// Indexed by column number, so the entries follow the grid's column order and their count must
// match sistema_produccion::kColumnas.
constexpr ColumnaSP kColumnas[sistema_produccion::kColumnas] = {
    {"", 0},          {"AñoNat", 650},   {"UGM", 525},    {"PartosAgr.", 800}, {"Abonado", 825},
    {"%HaAbon.", 850}, {"CargaGNoC", 1000}, {"DíasPC", 670}, {"AlimPC", 825},     {"%UGMenPC", 1000},
    {"DíasPI", 600},  {"AlimPI", 850},   {"TipoSP", 660},
};

const QString kObteniendo = QStringLiteral("Obteniendo Información...");

}  // namespace

PaginaSistemaProduccion::PaginaSistemaProduccion(Ganaderos& v) : ParteGanadero(v) {
    GridSP = rejillaLineas(this, QStringLiteral("GridSP"));
    GridSP->setColumnCount(sistema_produccion::kColumnas);
    mostrarLineas(GridSP, kLineasAnuales);
    // Parented to the grid's viewport, so the viewport-based rectangle from visualItemRect places
    // it exactly over the cell.
    Ct_TipoSP = new QLineEdit(GridSP->viewport());
    Ct_TipoSP->setMaxLength(15);
    Ct_TipoSP->hide();
    SeleccionarTexto(Ct_TipoSP);
    nota = new NotaGanadero(this, {QStringLiteral("ObsSP"), QStringLiteral("Ct_ObsSP"), QStringLiteral("B_GuardarSP"),
                                   QStringLiteral("B_CancelarSP")});
    nota->ganadero = [this] { return ganadero(); };
    // A key in the note while the type editor is open reloads the page, which also closes the
    // editor, and reports the entry as dropped.
    nota->abandonar = [this] {
        if (Ct_TipoSP->isHidden()) return false;
        CargarSistemaProduccion();
        return true;
    };
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(GridSP, 1);
    l->addWidget(nota);

    // The table's rows count from 0 and the page's lines from 1.
    connect(GridSP, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { EditarTipo(fila + 1); });
    // Returning true consumes Enter and Esc so the grid does not also act on them; every other
    // event passes on.
    alEvento(Ct_TipoSP, [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            // Leaving the editor drops what was typed, and a changed note waits for its next key.
            if (!Ct_TipoSP->isHidden()) {
                cerrarEditor();
                nota->botones(false);
            }
            // The focus change itself still proceeds.
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: confirmarTipo(); return true;
            case Qt::Key_Escape: cerrarEditor(); return true;
            default: return false;
        }
    });
    alPulsar(nota->B_Guardar, [this] { Guardar(); });
    alPulsar(nota->B_Cancelar, [this] { Cancelar(); });
    // The page starts with the single empty line until it is first shown.
    PrepararGridSP();
}

// Resets the grid to one empty line with headers and pixel widths from twips, and closes any open
// editor.
void PaginaSistemaProduccion::PrepararGridSP() {
    GridSP->clearContents();
    GridSP->setRowCount(1);
    QStringList titulos;
    for (int c = 0; c < sistema_produccion::kColumnas; ++c) {
        titulos << QString::fromUtf8(kColumnas[c].titulo);
        GridSP->setColumnWidth(c, ui::twips(kColumnas[c].ancho));
        GridSP->setColumnHidden(c, kColumnas[c].ancho == 0);
    }
    GridSP->setHorizontalHeaderLabels(titulos);
    ensancharColumnas(GridSP);
    cerrarEditor();
}

void PaginaSistemaProduccion::CargarSistemaProduccion() {
    // The grid is emptied first, so a failed computation leaves just the empty line.
    PrepararGridSP();
    // An error unloads the progress window first, then shows its box.
    ui::atrapar([&] {
        CicloMostrado avance(kObteniendo);
        Ciclo& ciclo = avance.ciclo;
        // The bar starts at 20 of 100 before the first line is worked out.
        ciclo.SetPBar(20, 100);
        const auto lineas = sistema_produccion::resumen(Conexion(), ganadero(), [&](int linea, int total, int anio) {
            // Called once per summary line, with the line, the total and that line's year shown in
            // the progress text.
            ciclo.SetPBar(sistema_produccion::porcentajeAvance(linea, total), 100);
            ciclo.ponerTexto(kObteniendo + QLatin1Char(' ') + QString::number(anio));
        });
        // An empty summary still keeps one empty line.
        GridSP->setRowCount(std::max<int>(1, static_cast<int>(lineas.size())));
        for (int f = 0; f < static_cast<int>(lineas.size()); ++f)
            for (int c = 0; c < sistema_produccion::kColumnas; ++c) {
                auto* item = new QTableWidgetItem(lineas[static_cast<size_t>(f)][static_cast<size_t>(c)]);
                item->setTextAlignment(Qt::AlignCenter);
                GridSP->setItem(f, c, item);
            }
        ensancharColumnas(GridSP);
        ciclo.SetPBar(100, 100);
    });
    // Outside the error trap, so the note loads even when the summary fails.
    nota->cargar();
}

int PaginaSistemaProduccion::lineas() const { return GridSP->rowCount(); }

// Lines count from 1; a cell without an item reads as "".
QString PaginaSistemaProduccion::celda(int linea, int columna) const {
    const QTableWidgetItem* item = GridSP->item(linea - 1, columna);
    return item ? item->text() : QString();
}

void PaginaSistemaProduccion::EditarTipo(int linea) {
    // Lines outside the grid and lines without a year, such as the empty line, cannot be edited.
    if (linea < 1 || linea > lineas() || celda(linea, sistema_produccion::kAnio).isEmpty()) return;
    lineaTipo_ = linea;
    GridSP->setCurrentCell(linea - 1, sistema_produccion::kTipoSP);
    const QRect r = GridSP->visualItemRect(GridSP->item(linea - 1, sistema_produccion::kTipoSP));
    Ct_TipoSP->setGeometry(r);
    Ct_TipoSP->setText(celda(linea, sistema_produccion::kTipoSP));
    Ct_TipoSP->show();
    Ct_TipoSP->setFocus();
}

void PaginaSistemaProduccion::cerrarEditor() {
    Ct_TipoSP->hide();
    Ct_TipoSP->clear();
    lineaTipo_ = 0;
}

// Enter stores the type at once; the computed columns stay as they are.
void PaginaSistemaProduccion::confirmarTipo() {
    const QString tipo = Ct_TipoSP->text();
    // Copied before cerrarEditor, which resets lineaTipo_ to 0.
    const int linea = lineaTipo_;
    cerrarEditor();
    if (linea < 1 || linea > lineas()) return;
    // Only the type cell changes; Guardar then stores the types of all lines.
    GridSP->item(linea - 1, sistema_produccion::kTipoSP)->setText(tipo);
    Guardar();
}

void PaginaSistemaProduccion::Guardar() {
    ui::atrapar([this] {
        std::vector<std::pair<QString, QString>> tipos;
        // Only lines with a year are saved, as (year, type) pairs in grid order.
        for (int l = 1; l <= lineas(); ++l)
            if (!celda(l, sistema_produccion::kAnio).isEmpty())
                tipos.emplace_back(celda(l, sistema_produccion::kAnio), celda(l, sistema_produccion::kTipoSP));
        db::Database& base = Conexion();
        // The types and the note are written together; a throw before commit skips the commit as
        // well as the editor closing and button reset.
        auto tx = base.transaction();
        sistema_produccion::guardarTipos(base, ganadero(), tipos);
        nota->guardar(base);
        tx.commit();
        cerrarEditor();
        nota->botones(false);
    });
}

// Drops any typed type and rebuilds the summary and the stored note from the database.
void PaginaSistemaProduccion::Cancelar() {
    cerrarEditor();
    CargarSistemaProduccion();
}

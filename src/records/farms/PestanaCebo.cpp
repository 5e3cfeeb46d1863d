/*
 * Lists the farmer's fattening animals for a reference year in a nine-column grid. Hidden column 0
 * holds the animal's id and columns 7 and 8 are hidden too. CargarCebos fetches the lines from
 * lotes::lineas for the loaded farmer and the year box's text and rebuilds the grid. The batch
 * form and the delete both work on the current line and reload the grid when they finish. The form
 * gets its animal through the module's shared link, and the delete goes through lotes::borrar
 * after a question. The year box is the window's own standard box, moved into this tab.
 */
#include "records/farms/PestanaCebo.h"

#include "records/farms/Cebo.h"
#include "records/farms/Ganaderos.h"
#include "records/farms/Lotes.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/RejillaLineas.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One grid column: its header and its width in twips, where a width of 0 hides the column.
struct ColumnaCebo {
    const char* titulo;
    int ancho;  // twips; 0 hidden
};
constexpr ColumnaCebo kColumnas[] = {
    {"", 0},          {"Año Ref.", 800}, {"Reg. Saneamiento", 1600}, {"Origen", 2000}, {"Sexo", 800},
    {"Fecha Nac", 1000}, {"Madre", 1900}, {"", 0},                    {"", 0},
};
// Both loops index up to this count, so kColumnas needs this many entries and every line from
// lotes::lineas needs at least this many values.
constexpr int kNumColumnas = 9;

const QString kAtencion = QStringLiteral("Atención");

}  // namespace

PestanaCebo::PestanaCebo(Ganaderos& v) : ParteGanadero(v) {
    // The year box is not created here; the window's standard box 17 is reparented into this tab.
    Ct_Anio = v.CT_Estandar[17];
    Ct_Anio->setParent(this);
    IconoBusDato = new ::IconoBusDato(this, QStringLiteral(" Aceptar año de referencia"));
    IconoBusDato->setPixmap(Principal::imagenes().imagen(1));
    GridCebo = rejillaLineas(this);
    GridCebo->setColumnCount(kNumColumnas);
    B_AnadirCebo = new QPushButton(QStringLiteral("Ficha de Cebo"), this);
    B_AnadirCebo->setObjectName(QStringLiteral("B_AñadirCebo"));
    B_AnadirCebo->setAutoDefault(false);

    auto* anio = new QHBoxLayout;
    anio->addWidget(new QLabel(QStringLiteral("Año Ref."), this));
    anio->addWidget(Ct_Anio);
    anio->addWidget(IconoBusDato);
    anio->addStretch(1);
    anio->addWidget(B_AnadirCebo);
    // Wide enough for five zeros plus a margin, so a four-digit year fits.
    Ct_Anio->setFixedWidth(Ct_Anio->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(anio);
    l->addWidget(GridCebo, 1);

    alIntro(Ct_Anio, [this] { intro(); });
    // Unlike Enter, the icon loads whatever the box holds with no check, an empty box included.
    IconoBusDato->alPulsar = [this] { CargarCebos(); };
    alPulsar(B_AnadirCebo, [this] { abrirFicha(true); });
    // The double click runs inside ui::atrapar, as CargarCebos does, so an error from the form is
    // shown instead of leaving the slot.
    connect(GridCebo, &QTableWidget::cellDoubleClicked, this, [this] { ui::atrapar([this] { abrirFicha(false); }); });
    // Only the Delete key is consumed; returning false lets every other event reach the grid.
    alEvento(GridCebo, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Delete) return false;
        borrar();
        return true;
    });
    // The grid has its headers and one blank line before any farmer is loaded.
    PrepararGridCebo();
}

void PestanaCebo::PrepararGridCebo() {
    // Only cells are cleared and the headers are set again. The single line left is the blank line
    // on which the button adds a new animal.
    GridCebo->clearContents();
    GridCebo->setRowCount(1);
    QStringList titulos;
    for (int c = 0; c < kNumColumnas; ++c) {
        titulos << QString::fromUtf8(kColumnas[c].titulo);
        GridCebo->setColumnWidth(c, ui::twips(kColumnas[c].ancho));
        GridCebo->setColumnHidden(c, kColumnas[c].ancho == 0);
    }
    GridCebo->setHorizontalHeaderLabels(titulos);
    ensancharColumnas(GridCebo);
}

void PestanaCebo::CargarCebos() {
    ui::atrapar([this] {
        // The lines are read before the grid is cleared. A read that throws therefore leaves the
        // grid with its old lines.
        const auto lineas = lotes::lineas(ganadero(), Ct_Anio->text());
        PrepararGridCebo();
        // At least one line, blank when the farmer has no animals for the year.
        GridCebo->setRowCount(std::max<int>(1, static_cast<int>(lineas.size())));
        for (int f = 0; f < static_cast<int>(lineas.size()); ++f)
            for (int c = 0; c < kNumColumnas; ++c) {
                auto* item = new QTableWidgetItem(lineas[f][c]);
                // Only the year column is left-aligned; every other column is centred.
                item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                GridCebo->setItem(f, c, item);
            }
        ensancharColumnas(GridCebo);
    });
}

QString PestanaCebo::celda(int linea, int columna) const {
    // Lines count from 1 and rows from 0. A missing item, such as the blank line or a row past the
    // end, reads as empty.
    const QTableWidgetItem* item = GridCebo->item(linea - 1, columna);
    return item ? item->text() : QString();
}

// Enter in the year box: a year of four digits lists that year.
void PestanaCebo::intro() {
    const QString anio = Ct_Anio->text();
    static const QRegularExpression cuatroCifras(QStringLiteral("^[0-9]{4}$"));
    // Four digits load the year. Four characters that are not all digits get the "valid year"
    // message, and any other length, empty included, asks for the year.
    if (cuatroCifras.match(anio).hasMatch()) CargarCebos();
    else if (anio.size() == 4)
        ui::informar(QStringLiteral("Indique un año de Referencia válido"), kAtencion, ui::Icono::Exclamacion);
    else
        ui::informar(QStringLiteral("Indique el año de Referencia"), kAtencion, ui::Icono::Exclamacion);
}

int PestanaCebo::lineaActual() const { return GridCebo->currentRow() >= 0 ? GridCebo->currentRow() + 1 : 1; }

// The batch window on the current line's animal; on a line without one, a
// new animal (the button) or nothing (a double click).
void PestanaCebo::abrirFicha(bool nuevoSinLinea) {
    // With no farmer loaded, nothing opens.
    if (ganadero() == 0) return;
    const QString id = celda(lineaActual(), 0);
    // A blank line opens a new animal only from the button; a double click on it does nothing.
    if (id.isEmpty() && !nuevoSinLinea) return;
    // The Cebo form reads its animal from the module's shared link. A blank line gives id 0 with
    // CeboNuevo 1, an existing line gives its id with CeboNuevo 0, and this tab always sets
    // OrigenCebo to 1.
    EnlaceFormularios& e = modulo().enlace;
    e.Id_CeboActual = id.isEmpty() ? 0 : id.toDouble();
    e.CeboNuevo = id.isEmpty() ? 1 : 0;
    e.Id_GanaderoCebo = static_cast<double>(ganadero());
    e.OrigenCebo = 1;
    ui::mostrarModal<Cebo>();
    // Reloaded after the modal form closes, so additions and edits show.
    CargarCebos();
}

// Delete: the line's animal, after the question; its calf, if it has one,
// is unlinked. The grid is read again whatever the answer.
void PestanaCebo::borrar() {
    const int linea = lineaActual();
    // A line whose year column is empty counts as the blank line and is ignored.
    if (ganadero() == 0 || celda(linea, 1).isEmpty()) return;
    // Animals whose origin column reads "Propio" get their own question text.
    const QString pregunta = celda(linea, 3) == QStringLiteral("Propio") ? QStringLiteral("Eliminar Cebo Propio")
                                                                         : QStringLiteral("Eliminar el Cebo?");
    if (ui::preguntar(pregunta, kAtencion, ui::Botones::SiNo, 0, ui::Icono::Exclamacion) == ui::Respuesta::Si)
        lotes::borrar(celda(linea, 0).toLongLong(), ganadero());
    CargarCebos();
}

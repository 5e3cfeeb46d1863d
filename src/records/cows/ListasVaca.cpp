/*
 * Builds the cow window's two lists, its calvings and its breeding cycles, on a shared ListaVaca
 * with a grid and Añadir and Eliminar buttons. The cow is the number in the window's code box;
 * without a readable one, loading, adding and deleting do nothing. Adding and opening set the
 * module's enlace hand-over values and then show a dialog or run the record command, after which
 * the window is told through PartosCambiados. Deleting asks first. Each subclass supplies its
 * columns, its lines and the open, add and delete actions.
 */
#include "records/cows/ListasVaca.h"

#include "Convert.h"
#include "records/cows/AnadirCiclo.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/Ciclos.h"
#include "records/cows/Vacas.h"
#include "shell/Comandos.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/Boton.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/RejillaLineas.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre) {
    return botonFijo(padre, nombre, texto, 1815, 615);
}

bool preguntarEliminar(const QString& texto) {
    // Any answer other than Sí keeps the rows.
    return ui::preguntar(texto, QStringLiteral("Eliminar"), ui::Botones::SiNo, 0, ui::Icono::Critico) ==
           ui::Respuesta::Si;
}

}  // namespace

ListaVaca::ListaVaca(Vacas& v, const QString& titulo, std::vector<Columna> columnas)
    : QWidget(&v), ventana(v), columnas_(std::move(columnas)) {
    auto* cabecera = new QLabel(titulo, this);
    QPalette p = cabecera->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    cabecera->setPalette(p);
    Grid = rejillaLineas(this);
    Grid->setMinimumSize(ui::twips(5535), ui::twips(4575));
    B_Anadir = boton(QStringLiteral("B_Añadir"), QStringLiteral("Añadir"), this);
    B_Eliminar = boton(QStringLiteral("B_EliminarPC"), QStringLiteral("Eliminar"), this);
    auto* botones = new QVBoxLayout;
    botones->addWidget(B_Anadir);
    botones->addWidget(B_Eliminar);
    botones->addStretch(1);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Grid, 1);
    fila->addLayout(botones);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cabecera);
    l->addLayout(fila, 1);

    connect(Grid, &QTableWidget::currentCellChanged, this,
            [this] { B_Eliminar->setEnabled(!celda(0).isEmpty()); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { ui::atrapar([this] { alDobleClic(); }); });
    alPulsar(B_Anadir, [this] {
        // A code box that does not read as a number gives no cow, and the button does nothing.
        if (const auto v = vaca()) {
            anadir(*v);
            ventana.PartosCambiados();
        }
    });
    alPulsar(B_Eliminar, [this] {
        if (const auto v = vaca()) eliminar(*v);
    });
    Cabecera();
}

std::optional<double> ListaVaca::vaca() const {
    return conv::aNumero(ventana.CT_Estandar[kCodigo]->text().trimmed());
}

QString ListaVaca::celda(int columna) const {
    // With no current row the text is empty, which callers take as no line chosen.
    const QTableWidgetItem* item = Grid->currentRow() >= 0 ? Grid->item(Grid->currentRow(), columna) : nullptr;
    return item ? item->text() : QString();
}

void ListaVaca::Cabecera() {
    Grid->clear();
    Grid->setColumnCount(static_cast<int>(columnas_.size()));
    Grid->setRowCount(1);
    QStringList titulos;
    for (int c = 0; c < static_cast<int>(columnas_.size()); ++c) {
        titulos << QString::fromUtf8(columnas_[c].titulo);
        Grid->setColumnWidth(c, ui::twips(columnas_[c].ancho));
        // Width 0 hides a column while it still holds its data.
        Grid->setColumnHidden(c, columnas_[c].ancho == 0);
    }
    Grid->setHorizontalHeaderLabels(titulos);
    ensancharColumnas(Grid);
    B_Eliminar->setEnabled(false);
}

void ListaVaca::Cargar() {
    Cabecera();
    ui::atrapar([this] {
        const auto v = vaca();
        // A code that does not read as a number leaves only the blank header row. Otherwise the
        // first line overwrites that row.
        if (!v) return;
        int fila = 0;
        for (const QStringList& linea : lineas(*v)) {
            Grid->setRowCount(fila + 1);
            // Each subclass's lineas gives one text per column, five for calvings and four for
            // cycles.
            for (int c = 0; c < linea.size(); ++c) {
                auto* item = new QTableWidgetItem(linea[c]);
                item->setTextAlignment(Qt::AlignCenter);
                Grid->setItem(fila, c, item);
            }
            ++fila;
        }
        ensancharColumnas(Grid);
    });
    B_Eliminar->setEnabled(false);
}

// A line opens in its record window, never while the cow is being edited.
void ListaVaca::alDobleClic() {
    if (ventana.B_Guardar->isEnabled()) {
        ui::informar(QStringLiteral("Debe Guardar los cambios antes de efectuar esta operación"),
                     QStringLiteral("Atención"), ui::Icono::Exclamacion);
        return;
    }
    const auto v = vaca();
    // A double-click on the blank row, or with no readable cow code, does nothing.
    if (celda(0).isEmpty() || !v) return;
    abrir(*v);
    ventana.PartosCambiados();
}

ListaPartos::ListaPartos(Vacas& v)
    : ListaVaca(v, QStringLiteral("Relación de Partos"),
                {{"", 0}, {"Nº de Parto", 1000}, {"Fecha de Parto", 1400}, {"Año Ref", 1400}, {"Datos Completos", 1640}}) {
    Grid->setObjectName(QStringLiteral("GridPartos"));
    B_Anadir->setObjectName(QStringLiteral("B_AñadirParto"));
    B_Eliminar->setObjectName(QStringLiteral("B_EliminarPC(0)"));
}

std::vector<QStringList> ListaPartos::lineas(double vaca) const {
    std::vector<QStringList> l;
    for (const ciclos::Parto& p : ciclos::partosDeLaVaca(vaca)) l.push_back({p.anioRef, p.nParto, p.fecha, p.anioRef, p.completos});
    return l;
}

void ListaPartos::abrir(double vaca) {
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaParto = vaca;
    // An unreadable year gives 0. For a line with year 2021 and number 3, AnioRefParto becomes
    // 2021 and N_PartoActual becomes "3".
    e.AnioRefParto = conv::aNumero(celda(0)).value_or(0);
    e.N_PartoActual = celda(1);
    ejecutarComando(comandos::kPartos);
}

void ListaPartos::anadir(double vaca) {
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaParto = vaca;
    // Year 0 and number "-1" reset the hand-over, and clearing the proposed date leaves none for
    // AnadirParto to pass on.
    e.AnioRefParto = 0;
    e.N_PartoActual = QStringLiteral("-1");
    e.FechaPartoPropuesta.clear();
    ui::mostrarModal<AnadirParto>();
}

void ListaPartos::eliminar(double vaca) {
    // The number comes from column 1 and the year from the visible column 3.
    const QString n = celda(1), anio = celda(3);
    if (!preguntarEliminar(QStringLiteral("Confirme eliminar el Parto Nº : ") + n)) return;
    ciclos::borrarParto(vaca, anio, n);
    ventana.PartosCambiados();
}

ListaCubriciones::ListaCubriciones(Vacas& v)
    : ListaVaca(v, QStringLiteral("Relación de Cubriciones"),
                {{"", 0}, {"Año de Referencia", 1800}, {"Nº de Parto", 2000}, {"Datos Completos", 1640}}) {
    Grid->setObjectName(QStringLiteral("GridCubriciones"));
    B_Anadir->setObjectName(QStringLiteral("B_AñadirCubricion"));
    B_Eliminar->setObjectName(QStringLiteral("B_EliminarPC(1)"));
}

std::vector<QStringList> ListaCubriciones::lineas(double vaca) const {
    std::vector<QStringList> l;
    for (const ciclos::Ciclo& c : ciclos::ciclosDeLaVaca(vaca)) l.push_back({c.id, c.anioRef, c.nParto, c.completos});
    return l;
}

void ListaCubriciones::abrir(double vaca) {
    EnlaceFormularios& e = modulo().enlace;
    // An unreadable year gives 0.
    e.AnioRefCubricion = conv::aNumero(celda(1)).value_or(0);
    e.Id_VacaCubricion = vaca;
    e.N_PartoActual = celda(2);
    ejecutarComando(comandos::kCubriciones);
}

void ListaCubriciones::anadir(double vaca) {
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaCubricion = vaca;
    e.AnioRefCubricion = 0;
    // As for calvings, year 0 and "-1" reset the hand-over before AnadirCubricion is shown.
    e.N_PartoActual = QStringLiteral("-1");
    e.FechaPartoCubricion.clear();
    ui::mostrarModal<AnadirCubricion>();
}

void ListaCubriciones::eliminar(double vaca) {
    const QString anio = celda(1), n = celda(2);
    if (!preguntarEliminar(QStringLiteral("Confirme eliminar la Cubrición del Año de Referencia : ") + anio +
                           QStringLiteral(" y Nº de Parto: ") + n))
        return;
    // Besides the cycle, this removes its services and its per-cycle body-condition, IBR/BVD and
    // Neospora results.
    ciclos::borrarCiclo(vaca, anio, n);
    ventana.PartosCambiados();
}

/*
 * Two modal dialogs used while joining a veterinarian's copied database to the collective one. The
 * shared base opens its own connection on the copy whose path is in the link's ValorDialogo, marks
 * the outcome cancelled and lets the subclass fill itself. On accept, a subclass checks the input
 * against the collective connection and writes to the copy; only then does it set the outcome to 0
 * and close. VeterinarioImp gives the one veterinarian found in the copy a new code and login
 * name. VeterinarioImp1 takes a new collective code for each farmer, typed into a grid through a
 * line edit laid over the grid's last column.
 */
#include "exchange/DialogosVeterinarioNuevo.h"

#include "exchange/VeterinarioNuevo.h"
#include "shell/Modulo.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/MarcaLinea.h"
#include "shell/selector/MostrarSelector.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral(" Importación de Veterinario Nuevo");
// The outcome the caller reads while nothing has been written; only aceptado replaces it with 0.
constexpr std::uint8_t kCancelado = 99;

}  // namespace

DialogoVeterinarioNuevo::DialogoVeterinarioNuevo(int tipoSelector) {
    setWindowTitle(kTitulo);
    IconoBusDato0 = new IconoBusDato(this, QStringLiteral(" Consultar Información"));
    IconoBusDato0->alPulsar = [tipoSelector] {
        MostrarSelector(tipoSelector);
        // This is set again after the selector returns, so a lookup in the list never leaves the
        // outcome as anything but cancelled, whatever the selector stored.
        modulo().enlace.ResultadoDialogo = kCancelado;
    };
    B_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    B_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    alPulsar(B_Aceptar, [this] { B_Aceptar_Click(); });
    alPulsar(B_Cancelar, [this] { reject(); });
}

void DialogoVeterinarioNuevo::alCargar() {
    // This is set before the copy is opened, so an open or load that fails leaves the outcome
    // cancelled.
    modulo().enlace.ResultadoDialogo = kCancelado;
    copia_ = db::Database::open(modulo().enlace.ValorDialogo);
    cargar();
}

// The copy's connection lives exactly from load to unload.
void DialogoVeterinarioNuevo::alDescargar() { copia_.close(); }

void DialogoVeterinarioNuevo::aceptado() {
    modulo().enlace.ResultadoDialogo = 0;
    accept();
}

void DialogoVeterinarioNuevo::rechazar(const QString& mensaje) {
    ui::informar(mensaje, QStringLiteral("Atención"), ui::Icono::Exclamacion);
}

VeterinarioImp::VeterinarioImp() : DialogoVeterinarioNuevo(SEL_REL_VETERINARIOS) {
    const char* textos[] = {"Detectado el Veterinario:", "Código", "Indique el nuevo código y el usuario para la distribución de datos.",
                            "Usuario", "Nombre Completo", "Codigo", "Usuario "};
    // All seven labels are created here; the layout below puts them in a different order from
    // their indices.
    for (int i = 0; i < 7; ++i) Label1[i] = new QLabel(QString::fromUtf8(textos[i]), this);
    for (auto& caja : Ct_Est) caja = new QLineEdit(this);
    FiltroTeclas(Ct_Est[0], ui::FiltroTexto::Digitos);
    // As the default button it takes Enter pressed in either box.
    B_Aceptar->setDefault(true);  // Enter in either box
    auto* layout = new QGridLayout(this);
    int fila = 0;
    // Labels 0, 4, 5, 6 and 2 stack across all three columns at the top; labels 1 and 3 then sit
    // beside the code box and the login box.
    for (int i : {0, 4, 5, 6, 2}) layout->addWidget(Label1[i], fila++, 0, 1, 3);
    layout->addWidget(Label1[1], fila, 0);
    layout->addWidget(Ct_Est[0], fila, 1);
    layout->addWidget(IconoBusDato0, fila++, 2);
    layout->addWidget(Label1[3], fila, 0);
    layout->addWidget(Ct_Est[1], fila++, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    layout->addLayout(botones, fila, 0, 1, 3);
}

void VeterinarioImp::cargar() {
    const auto encontrados = veterinario_nuevo::veterinariosDelFichero(copia_);
    // Accept is enabled only when exactly one veterinarian is found. With more than one a warning
    // is shown; with none the detail labels are cleared. `anterior_` is set only in the
    // single-match case.
    B_Aceptar->setEnabled(encontrados.size() == 1);
    if (encontrados.size() > 1) {
        rechazar(QStringLiteral("La Base de datos a unir al Central, no es válida por tener mas de 1 veterinario, aparte de ORBENA"));
    } else if (encontrados.empty()) {
        Label1[4]->setText(QStringLiteral("(No se ha encontrado ninguno)"));
        Label1[5]->clear();
        Label1[6]->clear();
    } else {
        const auto& v = encontrados.front();
        Label1[4]->setText(QStringLiteral("Nombre: ") + v.nombre + QLatin1Char(' ') + v.apellidos);
        Label1[5]->setText(QStringLiteral("Código: ") + v.codigo);
        Label1[6]->setText(QStringLiteral("Usuario: ") + v.usuario);
        anterior_ = v.codigo;
    }
}

void VeterinarioImp::B_Aceptar_Click() {
    const QString codigo = Ct_Est[0]->text();
    const QString usuario = Ct_Est[1]->text();
    // The check reads the collective connection; a non-empty result is the reason for refusal,
    // which is shown while the dialog stays open and the outcome stays cancelled.
    if (const QString problema = veterinario_nuevo::comprobarVeterinario(Conexion(), codigo, usuario); !problema.isEmpty()) {
        rechazar(problema);
        return;
    }
    // The old code is the one read from the copy at load; the new code and login name are written
    // into the copy.
    veterinario_nuevo::asignarVeterinario(copia_, anterior_.toLongLong(), codigo.toLongLong(), usuario);
    aceptado();
}

VeterinarioImp1::VeterinarioImp1() : DialogoVeterinarioNuevo(SEL_REL_GANADEROS) {
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    // As a child of the viewport, the box shares the coordinate space of visualItemRect, so
    // EditarFila can lay it exactly over a cell.
    Ct_Est0 = new QLineEdit(Grid->viewport());
    FiltroTeclas(Ct_Est0, ui::FiltroTexto::Digitos);
    // Enter pressed in the code box must not trigger a button; the event handler below decides
    // what it does.
    for (QPushButton* b : {B_Aceptar, B_Cancelar}) b->setAutoDefault(false);  // Enter belongs to the code box
    auto* layout = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addStretch();
    arriba->addWidget(IconoBusDato0);
    layout->addLayout(arriba);
    layout->addWidget(Grid, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    layout->addLayout(botones);
    resize(520, 360);

    // Only rows with a code in column 0 can be edited, so the blank placeholder row of a copy with
    // no farmers is skipped.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
        if (Grid->item(fila, 0) && !Grid->item(fila, 0)->text().isEmpty()) EditarFila(fila);
    });
    alEvento(Ct_Est0, [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            CerrarEdicion();
        } else if (e->type() == QEvent::KeyPress) {
            // Only Enter, Return and Escape are handled; every other key passes through to the
            // box.
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter && tecla != Qt::Key_Escape) return false;
            // The row is saved first because both close paths reset `filaEditada_` to -1. Enter
            // keeps the typed code, Escape drops it, and returning true stops the key from
            // reaching the dialog.
            const int fila = filaEditada_;
            if (tecla == Qt::Key_Escape) CerrarEdicion();
            else ConfirmarCodigo();
            Grid->selectRow(fila);
            return true;
        }
        return false;
    });
}

void VeterinarioImp1::PrepararRejilla() {
    Grid->clear();
    Grid->setColumnCount(5);
    // One row is kept so the grid is never empty before the farmers are loaded.
    Grid->setRowCount(1);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Apodo"), QStringLiteral("Nombre"),
                                     QStringLiteral("Apellidos"), QStringLiteral("Código (Central)")});
    // Widths are given in twips and converted to pixels.
    const int anchos[] = {700, 1200, 1800, 2000, 1600};
    for (int c = 0; c < 5; ++c) Grid->setColumnWidth(c, ui::twips(anchos[c]));
    Ct_Est0->hide();
    filaEditada_ = -1;
}

void VeterinarioImp1::CargarRejillaGanaderos() {
    const auto ganaderos = veterinario_nuevo::ganaderosDelFichero(copia_);
    // There is always at least one row, and every cell gets an item before any text is set. That
    // way item(f, c) is never null for the editing code or for B_Aceptar_Click, which reads
    // columns 0 and 4 of every row. An empty copy gives one row of blank items.
    Grid->setRowCount(std::max<int>(1, static_cast<int>(ganaderos.size())));
    for (int f = 0; f < Grid->rowCount(); ++f)
        for (int c = 0; c < 5; ++c) Grid->setItem(f, c, new QTableWidgetItem());
    for (size_t f = 0; f < ganaderos.size(); ++f) {
        const auto& g = ganaderos[f];
        const QString textos[] = {g.codigo, g.apodo, g.nombre, g.apellidos};
        // Only columns 0 to 3 are filled; column 4, the new code, starts blank.
        for (int c = 0; c < 4; ++c) Grid->item(static_cast<int>(f), c)->setText(textos[c]);
    }
}

void VeterinarioImp1::cargar() {
    PrepararRejilla();
    CargarRejillaGanaderos();
}

void VeterinarioImp1::EditarFila(int fila) {
    // Any other edit is closed first, so only one row at a time is marked and carries the box.
    CerrarEdicion();
    filaEditada_ = fila;
    Ct_Est0->setText(Grid->item(fila, 4)->text());
    Ct_Est0->setGeometry(Grid->visualItemRect(Grid->item(fila, 4)));
    Ct_Est0->show();
    Ct_Est0->setFocus();
    Grid->setCurrentCell(fila, 4);
    // MarcarLinea takes the row plus one: grid row 0 is passed as 1, the same as in CerrarEdicion.
    MarcarLinea(Grid, fila + 1);
}

void VeterinarioImp1::ConfirmarCodigo() {
    // With no row being edited this does nothing, so a stray Enter changes no cell.
    if (filaEditada_ < 0) return;
    Grid->item(filaEditada_, 4)->setText(Ct_Est0->text());
    CerrarEdicion();
}

void VeterinarioImp1::CerrarEdicion() {
    if (filaEditada_ < 0) return;
    const int fila = filaEditada_;
    // The row is cleared before the box is hidden. Hiding a focused box can send FocusOut, which
    // calls this again and now returns at once instead of unmarking twice.
    filaEditada_ = -1;
    Ct_Est0->hide();
    MarcarLinea(Grid, fila + 1, false);
}

void VeterinarioImp1::B_Aceptar_Click() {
    // A pending edit is closed without being saved, so text typed but not confirmed with Enter is
    // dropped.
    CerrarEdicion();
    std::vector<veterinario_nuevo::NuevoCodigo> codigos;
    // Every row is sent as an (old code, new code) pair, including blank ones such as the
    // placeholder row.
    for (int f = 0; f < Grid->rowCount(); ++f) codigos.emplace_back(Grid->item(f, 0)->text(), Grid->item(f, 4)->text());
    // A non-empty result is the reason for refusal; it is shown and the dialog stays open with the
    // outcome cancelled.
    if (const QString problema = veterinario_nuevo::recodificar(Conexion(), copia_, codigos); !problema.isEmpty()) {
        rechazar(problema);
        return;
    }
    aceptado();
}

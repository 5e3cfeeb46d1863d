/*
 * Shows, fills and saves one fattening batch of a farm through the lotes functions. It reads who
 * opened it, and for which batch, from the hand-over values in modulo().enlace. alCargar picks the
 * starting state: a stored batch in Ficha state 6, an empty sheet in state 0, or an immediate
 * Anadir when a calving opens it for a calf with no batch. Anadir prefills the boxes from the
 * opener, either the farm's reference year or the calf's stored row. Guardar checks them with
 * comprobar, sends every text keyed by its column name to lotes::guardar and shows the batch again
 * as read back. The age and fattening-time boxes are not typed: ponerEdades recomputes them
 * whenever a birth, start or slaughter date changes.
 */
#include "records/farms/Cebo.h"

#include "Convert.h"
#include "records/farms/Ganaderos.h"
#include "records/farms/Lotes.h"
#include "shell/Modulo.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/CajaFicha.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/Listas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The one-line boxes.
constexpr CajaFicha kCajas[] = {
    {0, "Saneamiento", "Saneamiento", 20},       {1, "Fecha Nacimiento", "FechaNac", 10},
    {2, "Fecha Cebo", "FechaCebo", 10},          {4, "Año Ref.", "AñoRef", 4},
    {5, "Fecha Sacrificio", "FechaSacrif", 10},  {6, "Edad Sacrificio", "EdadSacrif", 0},
    {7, "Tiempo Cebo", "TiempoCebo", 20},        {8, "Categoría", "Categoria", 25},
    {12, "Engrasamiento", "Engrasamiento", 2},   {9, "Kg. Canal", "KgCanal", 6},
    {10, "Precio Kg.", "PrecioKg", 6},           {11, "Fecha Muerte", "FechaMuerte", 10},
};
// These are box indexes in CT_Estandar, not positions in kCajas: box 3 is the note and has no
// entry, and box 12 sits before 9, so kCajas[kAnio] would be box 5.
constexpr int kFechaNac = 1;
constexpr int kFechaCebo = 2;
constexpr int kAnio = 4;
constexpr int kFechaSacrif = 5;
constexpr int kEdad = 6;
constexpr int kTiempo = 7;
constexpr int kKgCanal = 9;
constexpr int kPrecio = 10;
constexpr int kFechaMuerte = 11;

// kPropio and kCompradoPostD are compared with the origin list's chosen text, so they must match
// the entries given to CD_Origen exactly.
const QString kAtencion = QStringLiteral("Atención");
const QString kPropio = QStringLiteral("Propio");
const QString kCompradoPostD = QStringLiteral("Comprado PostD");

// Finds the entry of the box with index indice, since positions in kCajas do not follow the
// indexes; it gives captions and column names for boxes named by index.
const CajaFicha& caja(int indice) { return cajaFicha(kCajas, indice); }

// True for the values a calving opener sets; each choice between the two kinds of opener in this
// file goes through this test.
bool desdeParto(std::uint8_t origen) { return origen == 21 || origen == 22; }

}  // namespace

Cebo::Cebo() {
    setWindowTitle(QStringLiteral(" Cebo"));
    // Only the indexes listed in kCajas get a QLineEdit, so CT_Estandar[3] stays null, which
    // LimpiarCebo checks.
    for (const CajaFicha& c : kCajas) {
        CT_Estandar[c.caja] = new QLineEdit(this);
        // A largo of 0 (Edad Sacrificio) leaves the box without a length limit.
        if (c.largo > 0) CT_Estandar[c.caja]->setMaxLength(c.largo);
    }
    // Age and fattening time are filled only by ponerEdades and MostrarCebo, so they take no focus
    // and no typing; the pale yellow marks them as derived.
    for (int i : {kEdad, kTiempo}) {
        CT_Estandar[i]->setReadOnly(true);
        CT_Estandar[i]->setFocusPolicy(Qt::NoFocus);
        CT_Estandar[i]->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    }
    CT_Estandar3 = new QPlainTextEdit(this);
    CD_Origen = listaFija(this, {kPropio, QStringLiteral("Comprado"), QStringLiteral("Cambiado"), kCompradoPostD});
    CD_Sexo = listaFija(this, {QStringLiteral("Macho"), QStringLiteral("Hembra")});
    CD_TipoCebo = listaFija(this, {QStringLiteral("Intensivo"), QStringLiteral("Otro")});
    CD_CausaMuerte = listaFija(this, {QStringLiteral("Enf.Digest"), QStringLiteral("Enf.Resp."), QStringLiteral("Otra")});
    TxtTipoCebo = new QLineEdit(this);
    TxtOtraCausaMuerte = new QLineEdit(this);
    // Both free texts start hidden and are shown only while their list holds Otro or Otra, as
    // wired in conectar.
    for (QLineEdit* otro : {TxtTipoCebo, TxtOtraCausaMuerte}) {
        otro->setMaxLength(30);
        otro->hide();
    }
    Ch_Cambiado = new QCheckBox(QStringLiteral("Cambio Fecha Nacimiento"), this);

    // Left column, right column, then the death and the notes across.
    auto* izquierda = new QGridLayout;
    auto fila = [this](QGridLayout* g, int f, const QString& etiqueta, QWidget* control) {
        g->addWidget(new QLabel(etiqueta, this), f, 0);
        g->addWidget(control, f, 1);
    };
    auto cajaEn = [&](QGridLayout* g, int f, int indice) {
        fila(g, f, QString::fromUtf8(caja(indice).etiqueta), CT_Estandar[indice]);
    };
    fila(izquierda, 0, QStringLiteral("Origen"), CD_Origen);
    cajaEn(izquierda, 1, 0);
    fila(izquierda, 2, QStringLiteral("Sexo"), CD_Sexo);
    cajaEn(izquierda, 3, kFechaNac);
    cajaEn(izquierda, 4, kFechaCebo);
    fila(izquierda, 5, QStringLiteral("Tipo Cebo"), CD_TipoCebo);
    izquierda->addWidget(TxtTipoCebo, 6, 1);
    // The empty row below the last control takes the spare height, so the left column stays packed
    // at the top.
    izquierda->setRowStretch(7, 1);
    auto* derecha = new QGridLayout;
    derecha->addWidget(Ch_Cambiado, 0, 0, 1, 2);
    int f = 1;
    // 8 and 12 are Categoría and Engrasamiento, which have no named constant; the rows follow this
    // list from row 1, under the checkbox.
    for (int i : {kAnio, kFechaSacrif, kEdad, kTiempo, 8, 12, kKgCanal, kPrecio}) cajaEn(derecha, f++, i);
    auto* muerte = new QGridLayout;
    auto* etiquetaFecha = new QLabel(QStringLiteral("Fecha Muerte"), this);
    auto* etiquetaCausa = new QLabel(QStringLiteral("Causa Muerte"), this);
    for (QLabel* e : {etiquetaFecha, etiquetaCausa}) e->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    muerte->addWidget(etiquetaFecha, 0, 0);
    muerte->addWidget(CT_Estandar[kFechaMuerte], 0, 1);
    muerte->addWidget(etiquetaCausa, 0, 2);
    muerte->addWidget(CD_CausaMuerte, 0, 3);
    muerte->addWidget(TxtOtraCausaMuerte, 0, 4);

    B_Anadir = botonFicha(QStringLiteral("B_Añadir"), QStringLiteral("Añadir"));
    B_Guardar = botonFicha(QStringLiteral("B_Guardar"), QStringLiteral("Guardar"));
    B_Cancelar = botonFicha(QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"));
    B_CerrarGeneral = botonFicha(QStringLiteral("B_CerrarGeneral"), QStringLiteral("Cerrar"));
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {B_Anadir, B_Guardar, B_Cancelar, B_CerrarGeneral}) botones->addWidget(b);
    botones->addStretch(1);

    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
    auto* campos = new QVBoxLayout;
    campos->addLayout(columnas);
    campos->addLayout(muerte);
    campos->addWidget(new QLabel(QStringLiteral("Observaciones"), this));
    campos->addWidget(CT_Estandar3, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(campos, 1);
    layout->addLayout(botones);

    ficha = new Ficha(this, {B_Anadir, nullptr, {}, B_Guardar, B_Cancelar, B_CerrarGeneral});
    // Runs after the Ficha exists because it registers the boxes and lists with it.
    conectar();
}

void Cebo::conectar() {
    // Only the birth, start and slaughter dates get the date key filter; Fecha Muerte is checked
    // as a date only when saving.
    FiltroTeclas({CT_Estandar[kFechaNac], CT_Estandar[kFechaCebo], CT_Estandar[kFechaSacrif]}, ui::FiltroTexto::Fecha);
    FiltroTeclas({CT_Estandar[kAnio], CT_Estandar[kEdad]}, ui::FiltroTexto::Digitos);
    FiltroTeclas(CT_Estandar[kPrecio], ui::FiltroTexto::Decimal);
    for (const CajaFicha& c : kCajas) {
        SeleccionarTexto(CT_Estandar[c.caja]);
        // Typing in a box puts the Ficha into editing; the two computed boxes are left out since
        // they cannot be typed in.
        if (c.caja != kEdad && c.caja != kTiempo) ficha->EditarAlTeclear(CT_Estandar[c.caja]);
    }
    SeleccionarTexto({TxtTipoCebo, TxtOtraCausaMuerte});
    ficha->EditarAlTeclear({TxtTipoCebo, TxtOtraCausaMuerte, CT_Estandar3});
    for (QComboBox* l : {CD_Sexo, CD_TipoCebo, CD_CausaMuerte}) {
        // Typing into a list opens it and starts editing, like the boxes.
        ficha->EditarAlTeclear(l, Ficha::AbrirLista);
        BorrarEleccion(l);
    }
    // A click counts as a change only while the checkbox is shown, so a hidden one cannot start
    // editing.
    connect(Ch_Cambiado, &QCheckBox::clicked, this, [this] {
        if (!Ch_Cambiado->isHidden()) ficha->pulsarModificar();
    });
    // Any of the three dates changing recomputes both derived boxes, including changes made by
    // setText when a batch is shown or cleared.
    for (int i : {kFechaNac, kFechaCebo, kFechaSacrif})
        connect(CT_Estandar[i], &QLineEdit::textChanged, this, [this] { ponerEdades(); });
    // Compared in upper case, so the list's "Otro" shows the free text; any other choice hides it,
    // though its text stays and Guardar still stores it.
    connect(CD_TipoCebo, &QComboBox::currentIndexChanged, this,
            [this] { TxtTipoCebo->setVisible(textoElegido(CD_TipoCebo).toUpper() == QStringLiteral("OTRO")); });
    connect(CD_CausaMuerte, &QComboBox::currentIndexChanged, this,
            [this] { TxtOtraCausaMuerte->setVisible(textoElegido(CD_CausaMuerte).toUpper() == QStringLiteral("OTRA")); });

    alPulsar(B_Anadir, [this] { Anadir(); });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Cancelar, [this] { Cancelar(); });
    CerrarVentana(B_CerrarGeneral);
}

void Cebo::alCargar() {
    const EnlaceFormularios& e = modulo().enlace;
    Ch_Cambiado->hide();
    // A calving always opens in state 6 with the calf's batch, as does the fattening tab for an
    // existing batch (CeboNuevo not 1); only the tab's new batch starts empty in state 0.
    if (desdeParto(e.OrigenCebo) || e.CeboNuevo != 1) {
        ficha->ModoEdicion = 6;
        Id_CeboFicha = static_cast<std::int64_t>(e.Id_CeboActual);
        ficha->EstadoFicha(6);
        // A calving's id of 0 shows nothing here; the Anadir call below fills the sheet instead.
        if (Id_CeboFicha > 0) MostrarCebo(Id_CeboFicha, static_cast<std::int64_t>(e.Id_GanaderoCebo));
    } else {
        Id_CeboFicha = 0;
        ficha->ModoEdicion = 0;
        ficha->EstadoFicha(0);
    }
    // A calving edits only its own calf's batch, so it gets no Añadir button.
    B_Anadir->setVisible(!desdeParto(e.OrigenCebo));
    if (desdeParto(e.OrigenCebo) && e.Id_CeboActual == 0) Anadir();
    // The origin is never picked by hand: it comes from the stored batch or from Anadir.
    CD_Origen->setEnabled(false);
    // A batch of the farm's own birth shows the changed-birth-date checkbox and keeps the
    // reference year locked.
    if (textoElegido(CD_Origen) == kPropio) {
        Ch_Cambiado->show();
        CT_Estandar[kAnio]->setEnabled(false);
    }
}

void Cebo::MostrarCebo(std::int64_t idCebo, std::int64_t ganadero) {
    const auto t = lotes::cargar(idCebo, ganadero);
    // An unknown batch leaves the boxes as they were.
    if (!t) return;
    elegirTexto(CD_Origen, t->value(QStringLiteral("Origen")));
    // The checkbox appears for every origin except Comprado PostD; alCargar hides it first, so for
    // that origin it stays hidden.
    if (textoElegido(CD_Origen) != kCompradoPostD) Ch_Cambiado->show();
    // In the order of the columns, so that the stored ages replace those the dates give.
    CT_Estandar[0]->setText(t->value(QStringLiteral("Saneamiento")));
    elegirTexto(CD_Sexo, t->value(QStringLiteral("Sexo")));
    CT_Estandar[kFechaNac]->setText(t->value(QStringLiteral("FechaNac")));
    CT_Estandar[kFechaCebo]->setText(t->value(QStringLiteral("FechaCebo")));
    CT_Estandar3->setPlainText(t->value(QStringLiteral("Obs")));
    elegirTexto(CD_TipoCebo, t->value(QStringLiteral("TipoCebo")));
    TxtTipoCebo->setText(t->value(QStringLiteral("OtroTipoCebo")));
    // Categoría (8) and Engrasamiento (12) are included; Fecha Muerte goes last, as it feeds no
    // derived box.
    for (int i : {kAnio, kFechaSacrif, kEdad, kTiempo, 8, 12, kKgCanal, kPrecio, kFechaMuerte})
        CT_Estandar[i]->setText(t->value(QString::fromUtf8(caja(i).columna)));
    elegirTexto(CD_CausaMuerte, t->value(QStringLiteral("CausaMuerte")));
    TxtOtraCausaMuerte->setText(t->value(QStringLiteral("OtraCausaMuerte")));
    // A stored "1" checks the box; any other value, empty included, unchecks it.
    Ch_Cambiado->setChecked(t->value(QStringLiteral("Cambiado")) == QStringLiteral("1"));
}

void Cebo::LimpiarCebo() {
    // The slots are cleared in index order, so the derived boxes 6 and 7 are emptied after dates
    // 1, 2 and 5 have refilled them through ponerEdades.
    for (QLineEdit* c : CT_Estandar)
        if (c) c->clear();
    CT_Estandar3->clear();
    // Index -1 leaves each list with no choice, the disabled origin list included.
    for (QComboBox* l : {CD_Origen, CD_Sexo, CD_TipoCebo, CD_CausaMuerte}) l->setCurrentIndex(-1);
    TxtTipoCebo->clear();
    TxtOtraCausaMuerte->clear();
}

void Cebo::ponerEdades() {
    // Edad comes from the birth and slaughter dates, Tiempo from the fattening start and slaughter
    // dates, each as the text lotes::dias returns for the pair.
    CT_Estandar[kEdad]->setText(lotes::dias(CT_Estandar[kFechaNac]->text(), CT_Estandar[kFechaSacrif]->text()));
    CT_Estandar[kTiempo]->setText(lotes::dias(CT_Estandar[kFechaCebo]->text(), CT_Estandar[kFechaSacrif]->text()));
}

void Cebo::Anadir() {
    const EnlaceFormularios& e = modulo().enlace;
    // The Ficha enters adding first; the boxes are then emptied and refilled from the opener.
    ficha->Anadir();
    LimpiarCebo();
    // The year is locked unless the opener is the fattening tab, which unlocks it below.
    CT_Estandar[kAnio]->setEnabled(false);
    Ch_Cambiado->show();
    // From the fattening tab (OrigenCebo 1) the origin is set to Comprado PostD, for which the
    // changed-birth-date checkbox does not apply.
    if (e.OrigenCebo == 1) {
        Ch_Cambiado->hide();
        elegirTexto(CD_Origen, kCompradoPostD);
        // The reference year the farm's fattening tab shows.
        if (ui::cargado<Ganaderos>()) CT_Estandar[kAnio]->setText(ui::formulario<Ganaderos>().CT_Estandar[17]->text());
        // The year is unlocked so it can be typed, which is needed when the farmer window is not
        // loaded and the box stays empty; comprobar refuses anything but four digits.
        CT_Estandar[kAnio]->setEnabled(true);
    } else if (desdeParto(e.OrigenCebo)) {
        const auto t = lotes::ternero(static_cast<std::int64_t>(e.Id_PartoCebo), static_cast<std::int64_t>(e.Id_VacaParto));
        // A calf row that cannot be read gives a default Ternero, so the boxes get its empty texts
        // and the origin falls back to Propio.
        const lotes::Ternero calf = t.value_or(lotes::Ternero{});
        elegirTexto(CD_Origen, calf.origen.isEmpty() ? kPropio : calf.origen);
        CT_Estandar[0]->setText(calf.regSaneam);
        elegirTexto(CD_Sexo, calf.sexo);
        CT_Estandar[kFechaNac]->setText(calf.fechaParto);
        // Fattening starts at weaning: the save then keeps the calf's weaning date.
        CT_Estandar[kFechaCebo]->setText(calf.fechaDestete);
        CT_Estandar[kAnio]->setText(calf.anioRef);
    }
}

void Cebo::Cancelar() {
    ficha->ModoEdicion = 0;
    // With no stored batch there is nothing to show again, so the sheet is cleared instead.
    if (Id_CeboFicha == 0) {
        LimpiarCebo();
        ficha->EstadoFicha(5);  // no batch in hand: nothing to modify
        return;
    }
    ficha->EstadoFicha(6);
    // Otherwise the stored batch replaces whatever was typed.
    MostrarCebo(Id_CeboFicha, static_cast<std::int64_t>(modulo().enlace.Id_GanaderoCebo));
}

// The texts the save stores, each with its message when it cannot be stored.
bool Cebo::comprobar() {
    const QString anio = CT_Estandar[kAnio]->text();
    // The year must have exactly four characters, all numeric: "2024" passes, while "24" or "20a4"
    // is refused.
    if (anio.size() != 4 || !conv::esNumerico(anio)) {
        ui::informar(QStringLiteral("Debe indicar el año de referencia"), kAtencion, ui::Icono::Exclamacion);
        return false;
    }
    auto rechazar = [this](int i, const QString& texto) {
        ui::informar(texto, kAtencion, ui::Icono::Exclamacion);
        CT_Estandar[i]->setFocus();
        return false;
    };
    if (!ComprobarFechas({CT_Estandar[kFechaNac], CT_Estandar[kFechaCebo], CT_Estandar[kFechaSacrif],
                          CT_Estandar[kFechaMuerte]}))
        return false;
    // A blank kilos or price passes; any other text must pass conv::esNumerico once trimmed, and a
    // refusal puts focus in the box.
    for (int i : {kKgCanal, kPrecio})
        if (!CT_Estandar[i]->text().trimmed().isEmpty() && !conv::esNumerico(CT_Estandar[i]->text().trimmed()))
            return rechazar(i, QString::fromUtf8(caja(i).etiqueta) + QStringLiteral(" debe ser un número"));
    return true;
}

void Cebo::Guardar() {
    if (!comprobar()) return;
    const EnlaceFormularios& e = modulo().enlace;
    lotes::Textos t;
    // Every one-line box, the derived Edad and Tiempo included, is stored under its column name
    // exactly as shown.
    for (const CajaFicha& c : kCajas) t[QString::fromUtf8(c.columna)] = CT_Estandar[c.caja]->text();
    t[QStringLiteral("Obs")] = CT_Estandar3->toPlainText();
    t[QStringLiteral("Origen")] = textoElegido(CD_Origen);
    t[QStringLiteral("Sexo")] = textoElegido(CD_Sexo);
    t[QStringLiteral("TipoCebo")] = textoElegido(CD_TipoCebo);
    t[QStringLiteral("OtroTipoCebo")] = TxtTipoCebo->text();
    t[QStringLiteral("CausaMuerte")] = textoElegido(CD_CausaMuerte);
    t[QStringLiteral("OtraCausaMuerte")] = TxtOtraCausaMuerte->text();

    lotes::Destino d;
    d.ganadero = static_cast<std::int64_t>(e.Id_GanaderoCebo);
    // In mode 1, 0 is passed instead of the shown batch; every other mode passes Id_CeboFicha.
    d.idCebo = ficha->ModoEdicion == 1 ? 0 : Id_CeboFicha;
    // Only a calving passes its calving and cow ids; any other opener leaves them at the Destino
    // defaults.
    if (desdeParto(e.OrigenCebo)) {
        d.idParto = static_cast<std::int64_t>(e.Id_PartoCebo);
        d.idVaca = static_cast<std::int64_t>(e.Id_VacaParto);
    }
    // A hidden checkbox leaves cambiado at its default, whatever its checked state.
    if (!Ch_Cambiado->isHidden()) d.cambiado = Ch_Cambiado->isChecked();
    // The returned id becomes the shown batch, and the sheet is reloaded so it shows what
    // lotes::cargar reads back.
    Id_CeboFicha = lotes::guardar(t, d);
    MostrarCebo(Id_CeboFicha, d.ganadero);
    ficha->EstadoFicha(6);
    ficha->ModoEdicion = 0;
}

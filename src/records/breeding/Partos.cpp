/*
 * Builds and drives the header, footer and the load, show, save and close cycle of the calving
 * window. alCargar turns the hand-over record's Id_VacaParto, AnioRefParto and N_PartoActual into
 * the two calf row ids in IdPartos. MostrarParto reads those rows through the parto functions and
 * fills the boxes; the fields the calves share come from the first calf's row only. GuardarParto
 * checks the typed dates, collects each present calf's row with guardado and passes them all to
 * parto::guardar. Mover and IrACubricion save first and stop if the save fails; closing without a
 * save happens only after the user agrees.
 */
#include "records/breeding/Partos.h"

#include "Convert.h"
#include "records/breeding/FamiliaReproduccion.h"
#include "records/breeding/CamposTernero.h"
#include "records/cows/VacaActual.h"
#include "shell/Modulo.h"
#include "shell/Utilidades.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/Listas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/selector/TiposSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QString kAtencion = QStringLiteral("Atención");

// Converts UTF-8 literals, so accented list items and column names such as "Año_Ref" keep their
// characters.
QString c(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Partos::Partos() {
    setWindowTitle(QStringLiteral(" Partos"));
    for (int i = 0; i < 5; ++i) {
        Ct_G[i] = new QLineEdit(this);
        Ct_G[i]->setObjectName(QStringLiteral("Ct_G(%1)").arg(i));
    }
    for (int i = 0; i < 4; ++i) Ct_Cab[i] = new QLineEdit(this);
    // The item texts are both stored and matched back: guardado writes the chosen text, and
    // MostrarParto selects the item whose text equals the column's.
    Cd_G[0] = listaFija(this, {c("Fácil"), c("Difícil"), c("MuyDif."), c("Cesárea")});
    Cd_G[1] = listaFija(this, {c("No"), c("Sí")});
    Cd_G[2] = listaFija(this, {c("No"), c("2 Machos"), c("2 Hembras"), c("Macho y Hembra"), c("Parto 3")});
    Id_Ganadero = new QLabel(this);
    Id_Toro = new QLabel(this);
    Id_Ganadero->hide();
    Id_Toro->hide();
    // The calving's key and what comes from the cow window are shown only.
    for (QLineEdit* caja : {Ct_G[0], Ct_G[1], Ct_G[3], Ct_G[4], Ct_Cab[0], Ct_Cab[1], Ct_Cab[2], Ct_Cab[3]})
        familia::derivada(caja);
    // The reference year is limited to four characters.
    Ct_G[1]->setMaxLength(4);
    const int anchoFecha = familia::anchoFecha(this);
    for (QLineEdit* caja : {Ct_G[0], Ct_G[1], Ct_G[2], Ct_G[3], Ct_G[4]}) caja->setMinimumWidth(anchoFecha);
    for (QLineEdit* caja : Ct_Cab) caja->setMinimumWidth(2 * anchoFecha);

    // The bar starts with one tab; ponerPestanas renames it and adds a second tab for twins.
    TabGeneral = new QTabBar(this);
    TabGeneral->setExpanding(false);
    TabGeneral->addTab(QStringLiteral(" Ficha General"));
    auto* paneles = new QVBoxLayout;
    paneles->setContentsMargins(0, 0, 0, 0);
    paneles->setSpacing(0);
    paneles->addWidget(TabGeneral);
    // The panels sit at Frame[1] and Frame[2], so tab index i maps to panel i + 1 and Frame[0]
    // stays null.
    for (int k = 0; k < 2; ++k) {
        Frame[k + 1] = crearTernero(k);
        paneles->addWidget(Frame[k + 1], 1);
    }

    Ch_DatosCompletos = new QCheckBox(this);
    B_Anterior = botonFicha(QStringLiteral("B_Anterior"), QStringLiteral("<"));
    B_Anterior->setToolTip(QStringLiteral("Parto Anterior"));
    B_Siguiente = botonFicha(QStringLiteral("B_Siguiente"), QStringLiteral(">"));
    B_Siguiente->setToolTip(QStringLiteral("Parto Siguiente"));
    B_IrCubricion = botonFicha(QStringLiteral("B_IrCubricion"), QStringLiteral("Cubrición"));
    B_Aceptar = botonFicha(QStringLiteral("B_Aceptar"), QStringLiteral("Aceptar"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(crearCabecera());
    todo->addLayout(paneles, 1);
    todo->addLayout(familia::pie(Ch_DatosCompletos, {B_Anterior, B_Siguiente, B_IrCubricion, B_Aceptar}));
    resize(ui::twips(10500), ui::twips(7410));
    // Both calls come after crearTernero, because they connect to the sire boxes, search icons and
    // panel controls that it creates.
    conectar();
    conectarTerneros();
}

QWidget* Partos::crearCabecera() {
    QGridLayout* g = familia::rejilla(this);
    QWidget* w = g->parentWidget();
    familia::par(g, 0, 0, "Nº de Parto", Ct_G[0]);
    familia::par(g, 0, 2, "Ganadero", Ct_Cab[0]);
    familia::par(g, 0, 4, "Crotal", Ct_Cab[2]);
    familia::par(g, 0, 6, "F.Compra", Ct_G[3]);
    familia::par(g, 0, 8, "F.Baja", Ct_G[4]);
    familia::par(g, 1, 0, "Año de Ref.", Ct_G[1]);
    familia::par(g, 1, 2, "Localidad", Ct_Cab[1]);
    familia::par(g, 1, 4, "Nombre-C", Ct_Cab[3]);
    familia::par(g, 2, 0, "Fecha de Parto", Ct_G[2]);
    familia::par(g, 2, 2, "Dificultad Parto", Cd_G[0]);
    familia::par(g, 2, 4, "Retención Placenta", Cd_G[1]);
    familia::par(g, 2, 6, "Gemelar", Cd_G[2]);
    return w;
}

void Partos::conectar() {
    // The calving date is the only header box the user types into, so only it gets the date
    // filter.
    FiltroTeclas(Ct_G[2], ui::FiltroTexto::Fecha);
    SeleccionarTexto(Ct_G[2]);
    // activated fires only on a user's choice, not on elegirTexto in MostrarParto, so showing a
    // calving never adds or removes the second calf.
    connect(Cd_G[2], &QComboBox::activated, this, [this] { ui::atrapar([this] { ElegirGemelar(); }); });
    // One click emits both signals; the second call is ignored by mostrarPestana because that
    // panel is already current.
    connect(TabGeneral, &QTabBar::tabBarClicked, this, [this](int i) { mostrarPestana(i + 1); });
    connect(TabGeneral, &QTabBar::currentChanged, this, [this](int i) { mostrarPestana(i + 1); });
    // A change of the calving date moves both calves' weaning ages.
    connect(Ct_G[2], &QLineEdit::textChanged, this, [this] {
        PonIndicesTernero(0);
        // The second calf is recomputed only when it has a row; otherwise its panel holds nothing
        // to work from.
        if (IdPartos[1] > 0) PonIndicesTernero(1);
    });

    // The sire: both boxes hold the same name; a name typed has no code.
    for (int i = 0; i < 2; ++i) {
        // The comparison stops the echo: the setText on the other box fires its own textChanged,
        // which then finds both texts equal.
        connect(Ct_Toro[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (Ct_Toro[1 - i]->text() != t) Ct_Toro[1 - i]->setText(t);
        });
        // textEdited fires only when the user types, so a name filled in by MostrarParto or by the
        // mirror keeps its Id_Toro code.
        connect(Ct_Toro[i], &QLineEdit::textEdited, this, [this] { Id_Toro->clear(); });
        // Whichever panel's icon is pressed, the search works with box 0 and Id_Toro; the mirror
        // copies the name into box 1.
        IconoBusDato[i]->alPulsar = [this] { familia::buscarToro(SEL_TORO_PARTO, Id_Ganadero, Ct_Toro[0], Id_Toro); };
        IconoBusDato[i]->caja = Ct_Toro[i];
    }

    alPulsar(B_Anterior, [this] { Mover(-1); });
    alPulsar(B_Siguiente, [this] { Mover(1); });
    alPulsar(B_IrCubricion, [this] { IrACubricion(); });
    alPulsar(B_Aceptar, [this] { Aceptar(); });
    AtajoObsControlRebano(this);
}

void Partos::alCargar() {
    // Every load starts on panel 1, with both fattening buttons hidden until mostrarTernero
    // decides.
    PestanaActual = 1;
    Frame[1]->show();
    Frame[2]->hide();
    for (QPushButton* b : B_FichaCebo) b->hide();
    if (const auto vaca = VacaActual()) {
        Ct_Cab[0]->setText(vaca->nombreGanadero);
        Ct_Cab[1]->setText(vaca->localidad);
        Ct_Cab[2]->setText(vaca->crotal);
        Ct_Cab[3]->setText(vaca->nombreC);
        Id_Ganadero->setText(vaca->ganadero);
    }
    const EnlaceFormularios& e = modulo().enlace;
    // The year is cut to an int, and a calving number that cannot be read as an integer becomes 0.
    cargarTerneros({e.Id_VacaParto, static_cast<int>(e.AnioRefParto),
                    conv::aEntero(e.N_PartoActual).value_or(0)});
    MostrarParto();
}

void Partos::cargarTerneros(const parto::Clave& c) {
    // Only the first two rows are used, and a missing slot stays 0: rows {17} give IdPartos {17,
    // 0}, meaning no second calf.
    const auto ids = parto::terneros(c);
    for (int k = 0; k < 2; ++k) IdPartos[k] = k < static_cast<int>(ids.size()) ? ids[k] : 0;
}

// The key comes from the header boxes, not from the hand-over, so it follows the calving on screen
// after Mover. An unreadable box gives 0.
parto::Clave Partos::clave() const {
    const EnlaceFormularios& e = modulo().enlace;
    return {e.Id_VacaParto, conv::aEntero(Ct_G[1]->text()).value_or(0), conv::aEntero(Ct_G[0]->text()).value_or(0)};
}

// Errors raised inside are handled by ui::atrapar, and the result stays false.
bool Partos::MostrarParto() {
    bool mostrado = false;
    ui::atrapar([&] {
        const double vaca = modulo().enlace.Id_VacaParto;
        const auto t1 = parto::leerTernero(IdPartos[0], vaca);
        const auto t2 = IdPartos[1] > 0 ? parto::leerTernero(IdPartos[1], vaca) : std::nullopt;
        // If either expected row is gone, the window keeps its earlier contents and reports the
        // failure.
        if (!t1 || (IdPartos[1] > 0 && !t2)) {
            ui::informar(QStringLiteral("No ha sido posible realizar la operación 'Mostrar Datos del Parto'\n\n"
                                        "Inténtelo otra vez"),
                         {}, ui::Icono::Critico);
            return;
        }
        // Column names are looked up in upper case, as ID_CEBO is in mostrarTernero.
        const auto campo = [&t1](const char* columna) { return t1->value(c(columna).toUpper()); };
        Ct_G[0]->setText(campo("N_Parto"));
        Ct_G[1]->setText(campo("Año_Ref"));
        Ct_G[2]->setText(campo("Fecha_Parto"));
        // The box is checked only when the column text is exactly "1".
        Ch_DatosCompletos->setChecked(campo("DatosCompletos") == QStringLiteral("1"));
        elegirTexto(Cd_G[0], campo("DifParto"));
        elegirTexto(Cd_G[1], campo("RetPlacenta"));
        elegirTexto(Cd_G[2], campo("Gemelar"));
        // This is kept so that a refused twin change can put the earlier choice back.
        gemelarMostrado_ = textoElegido(Cd_G[2]);
        // The tabs and the visible panel are settled before the panels are filled.
        ponerPestanas(IdPartos[1] > 0);
        // Setting box 0 is enough: the mirror in conectar copies the name into box 1. Lost
        // quarters work the same way through conectarTerneros.
        Ct_Toro[0]->setText(campo("Semental"));
        Id_Toro->setText(campo("Id_Semental"));
        Ct_T1[kCuartos[0]]->setText(campo("CuartosPerdidos"));
        mostrarTernero(0, *t1);
        if (t2) mostrarTernero(1, *t2);
        // Purchase and removal dates come from the cow window, not from the calving rows.
        if (const auto v = VacaActual()) {
            Ct_G[3]->setText(familia::fechaCabecera(v->fechaCompra));
            Ct_G[4]->setText(familia::fechaCabecera(v->fechaBaja));
        }
        mostrado = true;
    });
    return mostrado;
}

void Partos::mostrarTernero(int k, const parto::Textos& t) {
    for (const CampoTernero& campo : camposTernero()) {
        QString texto = t.value(c(campo.columna).toUpper());
        // Any text that reads as 0 or not as a number is shown empty: "0" and "abc" become "",
        // while "12" stays.
        if (campo.ceroVacio && conv::aNumero(texto).value_or(0) == 0) texto.clear();
        const int i = campo.indice[k];
        switch (campo.control) {
            case CampoTernero::Control::Caja: Ct_T1[i]->setText(texto); break;
            case CampoTernero::Control::Venta: Ct_Destino[i]->setText(texto); break;
            case CampoTernero::Control::Notas: Obs[k]->setPlainText(texto); break;
            case CampoTernero::Control::Lista: elegirTexto(Cd_T1[i], texto); break;
        }
    }
    // A calf row without a batch gives "", which becomes 0.
    IdCebos[k] = t.value(QStringLiteral("ID_CEBO")).toLongLong();
    // The shown destination is kept so that a refused change can restore it. The fattening button
    // appears only when the destination reads CEBO, in any letter case.
    destinoMostrado_[k] = textoElegido(Cd_T1[kDestino[k]]);
    B_FichaCebo[k]->setVisible(destinoMostrado_[k].toUpper() == QStringLiteral("CEBO"));
    // The derived weaning boxes are recomputed only after every input box is filled.
    PonIndicesTernero(k);
}

bool Partos::fechaDePartoValida() {
    if (EsFecha(Ct_G[2]->text())) return true;
    ui::informar(QStringLiteral("Debe indicar la fecha de parto"), kAtencion, ui::Icono::Exclamacion);
    Ct_G[2]->setFocus();
    return false;
}

// The birth date sent to the batch is the calving date. A farm label that is not a number gives 0,
// and crearCebo then creates nothing.
parto::Lote Partos::lote(int k) const {
    const parto::Clave c = clave();
    parto::Lote l;
    l.idParto = IdPartos[k];
    l.ganadero = static_cast<std::int64_t>(conv::aNumero(Id_Ganadero->text()).value_or(0));
    l.vaca = c.vaca;
    l.anioRef = c.anioRef;
    l.nParto = c.nParto;
    l.sexo = textoElegido(Cd_T1[kSexo[k]]);
    l.fechaNac = Ct_G[2]->text();
    l.fechaDestete = Ct_T1[kCajasIndices[k].fechaDestete]->text();
    l.saneamiento = Ct_T1[kSaneamiento[k]]->text();
    l.origen = textoElegido(Cd_T1[kOrigen[k]]);
    return l;
}

parto::TerneroGuardado Partos::guardado(int k) {
    // The shared calving fields go into every calf's row, which keeps the rows equal. Sire and
    // lost quarters are read from this calf's own boxes, which mirror the other panel.
    db::Fields f{{QStringLiteral("DatosCompletos"), Ch_DatosCompletos->isChecked()},
                 {QStringLiteral("Fecha_Parto"), valorGuardado(ValorCelda::Fecha, Ct_G[2]->text())},
                 {QStringLiteral("DifParto"), valorGuardado(ValorCelda::Texto, textoElegido(Cd_G[0]))},
                 {QStringLiteral("RetPlacenta"), valorGuardado(ValorCelda::Texto, textoElegido(Cd_G[1]))},
                 {QStringLiteral("Gemelar"), valorGuardado(ValorCelda::Texto, textoElegido(Cd_G[2]))},
                 {QStringLiteral("Semental"), valorGuardado(ValorCelda::Texto, Ct_Toro[k]->text())},
                 {QStringLiteral("Id_Semental"), valorGuardado(ValorCelda::Numero, Id_Toro->text())},
                 {QStringLiteral("CuartosPerdidos"), valorGuardado(ValorCelda::Numero, Ct_T1[kCuartos[k]]->text())}};
    for (const CampoTernero& campo : camposTernero()) {
        const int i = campo.indice[k];
        QString texto;
        switch (campo.control) {
            case CampoTernero::Control::Caja: texto = Ct_T1[i]->text(); break;
            case CampoTernero::Control::Venta: texto = Ct_Destino[i]->text(); break;
            case CampoTernero::Control::Notas: texto = Obs[k]->toPlainText(); break;
            case CampoTernero::Control::Lista: texto = textoElegido(Cd_T1[i]); break;
        }
        // Each descriptor's column gets its box's text, converted by the descriptor's value kind.
        f.emplace_back(c(campo.columna), valorGuardado(campo.valor, texto));
    }
    return {IdPartos[k], f, lote(k)};
}

// The typed dates: the calving's, then those of the calves it has.
std::vector<QLineEdit*> Partos::fechasTecleadas() const {
    // The calving date comes first, then the date boxes of each calf that has a row, in table
    // order.
    std::vector<QLineEdit*> cajas{Ct_G[2]};
    for (int k = 0; k < 2; ++k) {
        if (IdPartos[k] <= 0) continue;
        for (const CampoTernero& campo : camposTernero()) {
            if (campo.valor != ValorCelda::Fecha) continue;
            const int i = campo.indice[k];
            // Lists and notes are never collected here.
            if (campo.control == CampoTernero::Control::Caja) cajas.push_back(Ct_T1[i]);
            else if (campo.control == CampoTernero::Control::Venta) cajas.push_back(Ct_Destino[i]);
        }
    }
    return cajas;
}

// A calf's box comes into sight on its calf's tab.
void Partos::mostrarTerneroDe(QWidget* caja) {
    for (int k = 0; k < 2; ++k)
        if (Frame[k + 1]->isAncestorOf(caja) && k < TabGeneral->count()) TabGeneral->setCurrentIndex(k);
}

bool Partos::GuardarParto() {
    // A mistyped date first; then the calving's date, which every save needs.
    if (!ComprobarFechas(fechasTecleadas(), [this](QWidget* caja) { mostrarTerneroDe(caja); }) ||
        !fechaDePartoValida())
        return false;
    bool guardado_ = false;
    ui::atrapar([&] {
        std::vector<parto::TerneroGuardado> terneros;
        for (int k = 0; k < 2; ++k) {
            if (IdPartos[k] <= 0) continue;
            // The derived boxes are refreshed before guardado reads them, so the stored indices
            // match the inputs.
            PonIndicesTernero(k);
            terneros.push_back(guardado(k));
        }
        // With no first calf row, parto::guardar is not called at all and the error is shown.
        if (IdPartos[0] <= 0 || !parto::guardar(modulo().enlace.Id_VacaParto, terneros)) {
            ui::informar(QStringLiteral("Error en Partos"), {}, ui::Icono::Critico);
            return;
        }
        guardado_ = true;
    });
    return guardado_;
}

void Partos::Aceptar() { Cerrar(false); }

void Partos::reject() { ui::atrapar([this] { Cerrar(true); }); }

// Accepting saves and closes; the close box asks before it closes without
// saving, unless a mistyped date is there to be corrected.
bool Partos::Cerrar(bool preguntarSiFalla) {
    // If the save fails, a mistyped date keeps the window open. Otherwise the close box asks and
    // closes on agreement, while Aceptar, which passes false, always stays open after a failed
    // save.
    if (!GuardarParto() && (fechaRechazada(fechasTecleadas()) ||
                            !(preguntarSiFalla && familia::cerrarSinGuardar(QStringLiteral("del parto")))))
        return false;
    // The hand-over record is released before the dialog closes.
    familia::soltarEnlace();
    done(QDialog::Accepted);
    return true;
}

void Partos::Mover(int paso) {
    if (!GuardarParto()) return;
    // For example, with calving 3 shown, B_Anterior gives n = 2. anioDelParto returns the year of
    // calving 2's first calf row, or nothing past either end, in which case the window stays as
    // saved.
    const parto::Clave actual = clave();
    const int n = actual.nParto + paso;
    const auto anio = parto::anioDelParto(actual.vaca, n);
    if (!anio) return;
    // The hand-over year follows the calving now shown.
    modulo().enlace.AnioRefParto = *anio;
    cargarTerneros({actual.vaca, *anio, n});
    MostrarParto();
}

void Partos::IrACubricion() {
    if (!GuardarParto()) return;
    EnlaceFormularios& e = modulo().enlace;
    // The breeding window receives the cow, year, calving number and calving date before this
    // window closes and that one opens on the year.
    e.Id_VacaCubricion = e.Id_VacaParto;
    e.AnioRefCubricion = e.AnioRefParto;
    e.N_PartoActual = Ct_G[0]->text();
    e.FechaPartoCubricion = Ct_G[2]->text();
    done(QDialog::Accepted);
    AbrirAnadirCubricion(QStringLiteral("Ir a Cubriciones"), QString::number(static_cast<int>(e.AnioRefCubricion)));
}

#include "BotonesFicha.h"
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "Convert.h"
#include "Foco.h"
#include "ImpresionQt.h"
#include "VentanaEjemplo.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/FiltroGanaderos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using ui::FiltroTexto;

// A fresh collective database with veterinarians and farmers, and the
// example window open on it on 1 December 2024 (reference year 2025).
class Familias : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2024, 12, 1), QTime(10, 0)));
        db::Database& b = c.abrirConexion();
        for (auto [id, nombre] : {std::pair{2, "Álvaro"}, {3, "beatriz"}, {4, "Zoe"}})
            b.insert("T_Veterinarios", {{"Id_Veterinario", id}, {"NombreVet", nombre}});
        struct G { int id; const char* nombre; const char* apellidos; db::Value vet; db::Value baja; };
        const G ganaderos[] = {
            {10, "Ángel", "Pérez", 2, db::null}, {11, "Bruno", "Gil", 4, db::null},
            {12, "ana", "Ruiz", 2, db::null},    {13, "Carla", "Baja", 2, "2020-01-01"},
            {14, "Ñuño", "Sin", db::null, db::null}, {15, "Nora", "Díaz", 4, db::null},
        };
        for (const G& g : ganaderos)
            b.insert("T_Ganaderos", {{"Id_Ganadero", g.id}, {"Nombre", g.nombre}, {"Apellidos", g.apellidos},
                                     {"Id_Veterinario", g.vet}, {"FechaBaja", g.baja}});
    }
    void TearDown() override {
        VentanaEjemplo::fallarAlCargar = false;
        Clock::release();
    }

    VentanaEjemplo& abrir() { return ui::mostrarNoModal<VentanaEjemplo>(); }
    VentanaEjemplo& abrirGanadero(const QString& codigo) {
        VentanaEjemplo& w = abrir();
        teclearCodigo(w, codigo);
        return w;
    }
    Principal& principal() { return ui::formulario<Principal>(); }

    static EstadoBotones botones(const VentanaEjemplo& w) {
        return botonesActivos(w, w.B_Eliminar, w.B_CerrarGeneral);
    }
    // A code typed over the box's text, then Enter.
    static void teclearCodigo(VentanaEjemplo& w, const QString& codigo) {
        w.CT_Estandar[0]->setText(codigo);
        QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
    }
    std::vector<QString> lineasGuardadas(int ganadero) {
        std::vector<QString> lineas;
        for (const auto& r : Conexion().query(
                 "SELECT AñoNatural, InicioPI, FinPI, AlimVacas, AlimNov FROM T_AlimentacionInvernal"
                 " WHERE Id_Ganadero = ? ORDER BY AñoNatural", {ganadero}))
            lineas.push_back(QStringList{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)}.join('|'));
        return lineas;
    }
    static std::vector<QString> lineasRejilla(const EditorAnual& e) {
        std::vector<QString> lineas;
        for (int f = 1; f < e.Rows(); ++f)
            lineas.push_back(QStringList{e.celda(f, 1), e.celda(f, 2), e.celda(f, 3), e.celda(f, 4), e.celda(f, 5)}.join('|'));
        return lineas;
    }
    // A new line typed into the row and committed with Enter.
    static void escribirLinea(EditorAnual& e, const QString& anio, const QString& inicio, int vacas = -1) {
        QTest::keyClick(e.Rejilla, Qt::Key_Insert);
        QTest::keyClicks(e.caja(1), anio);
        QTest::keyClicks(e.caja(2), inicio);
        e.lista(4)->setCurrentIndex(vacas);
        QTest::keyClick(e.caja(1), Qt::Key_Return);
    }

    // The winter feeding kept by a grid of its own: a year and a start date
    // (`fecha`: its box's filter and length).
    static MiembroAnual alimentacionInvernal(std::optional<FiltroTexto> fecha = {}, int largo = 0) {
        MiembroAnual m;
        m.tabla = "T_AlimentacionInvernal";
        m.dueno = {"Id_Ganadero"};
        m.columnas = {columnaOculta(), columnaCaja("AñoNat", 800, "AñoNatural", ValorCelda::Entero, {}, 4),
                      columnaCaja("Inicio", 1750, "InicioPI", ValorCelda::Fecha, fecha, largo)};
        return m;
    }

    CarpetaPrueba c;
};

}  // namespace

TEST(FiltroTeclas, TeclasEscritasYTextoPegado) {
    struct Caso { FiltroTexto filtro; const char* tecleado; const char* queda; const char* pegado; const char* quedaPegado; };
    const Caso casos[] = {
        {FiltroTexto::Digitos, "20a4-", "204", "2004", "2004"},
        {FiltroTexto::Digitos, "1 2", "12", "20 04", ""},
        {FiltroTexto::Fecha, "05/06/24x", "05/06/24", "05-06-2024", ""},
        {FiltroTexto::Decimal, "12.5,3", "12,53", "1,5", "1,5"},
        {FiltroTexto::Decimal, "-3,2", "3,2", "1,2,3", ""},
        {FiltroTexto::DecimalConSigno, "-3,5-", "-3,5", "-1,25", "-1,25"},
        {FiltroTexto::DecimalConSigno, "4-2", "42", "1-2", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        QLineEdit caja;
        FiltroTeclas(&caja, caso.filtro);
        caja.show();
        QTest::keyClicks(&caja, QString::fromUtf8(caso.tecleado));
        EXPECT_EQ(caja.text(), QString::fromUtf8(caso.queda));
        QTest::keyClick(&caja, Qt::Key_Backspace);  // Backspace always works
        EXPECT_EQ(caja.text(), QString::fromUtf8(caso.queda).chopped(1));
        caja.clear();
        caja.insert(QString::fromUtf8(caso.pegado));
        EXPECT_EQ(caja.text(), QString::fromUtf8(caso.quedaPegado));
    }
    QComboBox lista;  // an editable list filters what is typed into it too
    lista.setEditable(true);
    FiltroTeclas(&lista, FiltroTexto::Fecha);
    lista.show();
    QTest::keyClicks(&lista, "1a/2");
    EXPECT_EQ(lista.currentText(), "1/2");
}

TEST(SeleccionarTexto, EntrarEnLaCajaOCtrlASeleccionaTodo) {
    // The family's boxes, and every box with a key filter: a full date box
    // too, whose text typing then replaces.
    QLineEdit familia("2024"), fecha("15/04/2020");
    SeleccionarTexto(&familia);
    SeleccionarTexto(&familia);  // given twice: still one rule
    fecha.setMaxLength(10);
    FiltroTeclas(&fecha, FiltroTexto::Fecha);
    for (QLineEdit* caja : {&familia, &fecha}) {
        SCOPED_TRACE(caja->text().toStdString());
        const QString texto = caja->text();
        for (Qt::FocusReason razon : {Qt::TabFocusReason, Qt::OtherFocusReason, Qt::MouseFocusReason}) {
            caja->setCursorPosition(2);
            QFocusEvent entrar(QEvent::FocusIn, razon);
            QApplication::sendEvent(caja, &entrar);
            EXPECT_EQ(caja->selectedText(), texto) << razon;
        }
        QTest::qWait(0);  // what follows a click leaves the text selected
        EXPECT_EQ(caja->selectedText(), texto);
        caja->setCursorPosition(2);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(caja->selectedText(), texto);
    }
    QTest::keyClicks(&fecha, "01/01/2021");
    EXPECT_EQ(fecha.text(), "01/01/2021");
}

// The check and the saves read a typed date alike: what the check admits is
// stored as the date it reads, and a box of blanks only is an empty box
// (Null); blanks around a date are no part of it.
TEST(FechaTecleada, VaciaOUnaFecha) {
    struct Caso { const char* texto; bool admitida; db::Value guardada; };
    const Caso casos[] = {
        {"", true, db::null},               {"  ", true, db::null},              {"\t", true, db::null},
        {"05/06/24", true, "2024-06-05"},   {"5/6/2024", true, "2024-06-05"},    {"29/02/2024", true, "2024-02-29"},
        {" 06/11/2023", true, "2023-11-06"}, {"06/11/2023 ", true, "2023-11-06"}, {" 6/11/23  ", true, "2023-11-06"},
        {"31/02/2024", false, db::null},    {"31/02/2024 ", false, db::null},    {"29/02/2023", false, db::null},
        {"05/06/024", false, db::null},     {"05-06-2024", false, db::null},     {" ayer ", false, db::null},
        {"05/06", false, db::null},         {"05 /06/2024", false, db::null},    {"05/06/ 2024", false, db::null},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const QString texto = QString::fromUtf8(caso.texto);
        EXPECT_EQ(fechaAdmitida(texto), caso.admitida);
        EXPECT_EQ(valorGuardado(ValorCelda::Fecha, texto), caso.guardada);
        EXPECT_EQ(db::textOrNull(conv::fechaAIso(texto)), caso.guardada);
    }
}

// The first refused box of a save gets the message and the focus with its
// text selected, brought into sight on its tab without loading the tab.
TEST(FechaTecleada, ComprobarFechasMuestraLaPrimeraRechazada) {
    ui::MensajesDePrueba mensajes;
    QWidget ventana;
    auto* pestanas = new QTabBar(&ventana);
    pestanas->addTab("1");
    pestanas->addTab("2");
    QWidget* marcos[] = {new QWidget(&ventana), new QWidget(&ventana)};
    auto* cambio = new CambioPestana(pestanas, {marcos[0], marcos[1]});
    int cargas = 0;
    cambio->alCambiar = [&cargas](int) { ++cargas; };
    auto* buena = new QLineEdit("05/06/2024", marcos[0]);
    auto* vacia = new QLineEdit(marcos[0]);
    auto* mala = new QLineEdit("31/02/2024", marcos[1]);
    auto* otraMala = new QLineEdit("ayer", marcos[1]);
    ventana.show();

    EXPECT_TRUE(ComprobarFechas({buena, vacia, nullptr}));
    EXPECT_TRUE(mensajes.vistos.empty());
    EXPECT_EQ(fechaRechazada({buena, mala, otraMala}), mala);
    EXPECT_FALSE(ComprobarFechas({buena, vacia, mala, otraMala},
                                 [cambio](QWidget* caja) { cambio->mostrarMarcoDe(caja); }));
    ASSERT_EQ(mensajes.vistos.size(), 1u);
    EXPECT_EQ(mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(mensajes.ultimo().titulo, "Atención!");
    EXPECT_EQ(mensajes.ultimo().icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cambio->pestanaActual(), 1);
    EXPECT_TRUE(mala->isVisible());
    EXPECT_FALSE(buena->isVisible());
    EXPECT_EQ(cargas, 0);
    EXPECT_EQ(ventana.focusWidget(), mala);
    EXPECT_EQ(mala->selectedText(), "31/02/2024");
    EXPECT_EQ(mala->text(), "31/02/2024");  // what was typed stays
}

// Enter and (when handled) Esc stop at the box; without an Esc handler Esc
// goes on to the box, as any other key does.
TEST(AlIntro, EnterYEscSoloCuandoSeManejan) {
    QStringList vistos;
    QLineEdit conEsc, sinEsc;
    alIntro(&conEsc, [&] { vistos << "intro"; }, [&] { vistos << "esc"; });
    alIntro(&sinEsc, [&] { vistos << "intro sin esc"; });
    QTest::keyClick(&conEsc, Qt::Key_Enter);
    QTest::keyClick(&conEsc, Qt::Key_Escape);
    QTest::keyClick(&sinEsc, Qt::Key_Return);
    QTest::keyClick(&sinEsc, Qt::Key_Escape);
    QTest::keyClicks(&sinEsc, "7");
    EXPECT_EQ(vistos, QStringList({"intro", "esc", "intro sin esc"}));
    EXPECT_EQ(sinEsc.text(), "7");

    QDialog dialogo;
    auto* caja = new QLineEdit(&dialogo);
    alIntro(caja, [&] { vistos << "fecha"; });
    dialogo.show();
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());  // Esc reached the dialog and closed it
}

// Only a leaving for another control counts: not a list popping up, nor a
// message box or another window taking the focus.
TEST(AlSalir, SoloAlIrAOtroControl) {
    QLineEdit caja;
    int salidas = 0;
    alSalir(&caja, [&] { ++salidas; });
    for (Qt::FocusReason razon : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::TabFocusReason,
                                  Qt::MouseFocusReason}) {
        QFocusEvent salir(QEvent::FocusOut, razon);
        QApplication::sendEvent(&caja, &salir);
    }
    EXPECT_EQ(salidas, 2);
}

TEST(EstadoFicha, BotonesDeCadaFase) {
    struct Caso { int fase; std::optional<EstadoBotones> estado; };
    const Caso casos[] = {
        {0, EstadoBotones{true, false, false, false, false, true}}, {5, EstadoBotones{true, false, false, false, false, true}},
        {1, EstadoBotones{false, false, false, true, true, false}}, {2, EstadoBotones{false, false, false, true, true, false}},
        {6, EstadoBotones{true, true, true, false, false, true}},   {3, std::nullopt}, {4, std::nullopt}, {-1, std::nullopt},
    };
    for (const Caso& caso : casos) EXPECT_EQ(estadoBotones(caso.fase), caso.estado) << caso.fase;

    // Phases without a table row change nothing; phase 6 turns delete on only where the window allows it.
    QPushButton anadir, modificar, eliminar, borrar, guardar, cancelar, cerrar;
    const BotonesFicha b{&anadir, &modificar, {&eliminar, &borrar}, &guardar, &cancelar, &cerrar};
    EstadoFicha(b, 1);
    EstadoFicha(b, 4);
    EXPECT_FALSE(anadir.isEnabled());
    EXPECT_TRUE(guardar.isEnabled());
    bool deBaja = true;
    EstadoFicha(b, 6, [&] { return !deBaja; });
    EXPECT_TRUE(modificar.isEnabled());
    EXPECT_FALSE(eliminar.isEnabled());
    EXPECT_FALSE(borrar.isEnabled());
    deBaja = false;
    EstadoFicha(b, 6, [&] { return !deBaja; });
    EXPECT_TRUE(eliminar.isEnabled());
    EXPECT_TRUE(borrar.isEnabled());
}

TEST_F(Familias, AnadirGuardarModificarYCancelar) {
    VentanaEjemplo& w = abrir();
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_FALSE(w.ficha->B_Modificar()->isVisible());
    EXPECT_EQ(w.ficha->B_Modificar()->text(), "Solo Control");

    // Typing with no record in hand changes no button.
    QTest::keyClicks(w.CT_Estandar[1], "x");
    EXPECT_EQ(botones(w), kSinRegistro);

    // Add: the proposed code, phase 1; typing keeps the phase.
    w.B_Anadir->click();
    EXPECT_EQ(w.ficha->ModoEdicion, 1);
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "16");
    QTest::keyClicks(w.CT_Estandar[1], "D'Artagnan");
    QTest::keyClicks(w.CT_Estandar[3], "05/0a6/2024");  // the date box drops the letter
    EXPECT_EQ(botones(w), kEditando);

    // Enter in the code box while saving is possible loads nothing, and the key goes nowhere.
    teclearCodigo(w, "10");
    EXPECT_EQ(w.CT_Estandar[1]->text(), "D'Artagnan");
    salir(w.CT_Estandar[0]);  // neither does leaving it during an add
    EXPECT_EQ(w.CT_Estandar[1]->text(), "D'Artagnan");
    w.CT_Estandar[0]->setText("16");

    // Save: stored with its values as typed, loaded again, phase 6, mode 0.
    w.B_Guardar->click();
    EXPECT_EQ(w.ficha->ModoEdicion, 0);
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.ficha->ClaveActual, 16);
    const auto r = Conexion().queryRow("SELECT Nombre, FechaAlta FROM T_Ganaderos WHERE Id_Ganadero = 16");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(0), "D'Artagnan");
    EXPECT_EQ(r->text(1), "2024-06-05");

    // The first key typed into a shown record starts the modification before the box takes it.
    QTest::keyClicks(w.CT_Estandar[2], "G");
    EXPECT_EQ(w.ficha->ModoEdicion, 2);
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[2]->text(), "G");

    // Cancel: phase 5, the stored record shown again, nothing written.
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[2]->text(), "");
    EXPECT_EQ(w.ficha->ModoEdicion, 0);
    EXPECT_EQ(botones(w), kMostrado);  // the reload shows the record: phase 6
    EXPECT_EQ(Conexion().scalar("SELECT Apellidos FROM T_Ganaderos WHERE Id_Ganadero = 16").toText(), "");

    // A typed key the filter refuses still starts the modification.
    w.B_Cancelar->click();
    QTest::keyClicks(w.CT_Estandar[3], "x");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[3]->text(), "05/06/2024");
    w.B_Cancelar->click();

    // Modify after the code box was changed by hand: refused, and the kept code comes back.
    w.CT_Estandar[0]->setText("99");
    QTest::keyClick(w.CT_Estandar[1], Qt::Key_Delete);
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(c.mensajes.ultimo().texto, "El Código no se puede cambiar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Informacion);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "16");
}

TEST_F(Familias, CajaDeCodigoYCancelarSinRegistro) {
    VentanaEjemplo& w = abrir();
    salir(w.CT_Estandar[0]);  // leaving an empty code box loads nothing
    EXPECT_EQ(botones(w), kSinRegistro);
    QTest::keyClicks(w.CT_Estandar[0], "1x0");
    EXPECT_EQ(w.CT_Estandar[0]->text(), "10");
    QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Ángel");
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.CD_Veterinarios->currentText(), "Álvaro");
    w.CT_Estandar[0]->setText("11");
    salir(w.CT_Estandar[0]);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Bruno");
    EXPECT_EQ(w.ficha->ClaveActual, 11);

    // Cancelling an add when nothing had been loaded empties the window.
    ui::descargar<VentanaEjemplo>();
    VentanaEjemplo& n = abrir();
    n.B_Anadir->click();
    QTest::keyClicks(n.CT_Estandar[1], "Nadie");
    n.B_Cancelar->click();
    EXPECT_EQ(botones(n), kSinRegistro);
    EXPECT_EQ(n.CT_Estandar[0]->text(), "");
    EXPECT_EQ(n.CT_Estandar[1]->text(), "");
}

TEST_F(Familias, ListasAlAbrirlasOSuprimir) {
    VentanaEjemplo& w = abrir();
    w.CD_Veterinarios->showPopup();  // with no record shown nothing changes
    w.CD_Veterinarios->hidePopup();
    EXPECT_EQ(botones(w), kSinRegistro);
    teclearCodigo(w, "10");
    w.CD_Veterinarios->showPopup();
    w.CD_Veterinarios->hidePopup();
    EXPECT_EQ(botones(w), kEditando);

    w.B_Cancelar->click();
    EXPECT_EQ(w.CD_Veterinarios->currentText(), "Álvaro");
    QTest::keyClick(w.CD_Veterinarios, Qt::Key_Delete);  // no choice left, and the modification starts
    EXPECT_EQ(w.CD_Veterinarios->currentIndex(), -1);
    EXPECT_EQ(botones(w), kEditando);
    w.B_Guardar->click();
    EXPECT_TRUE(Conexion().scalar("SELECT Id_Veterinario FROM T_Ganaderos WHERE Id_Ganadero = 10").isNull());
}

TEST_F(Familias, PestanasSoloConUnGanaderoGuardado) {
    VentanaEjemplo& w = abrir();
    QTabBar* tab = w.TabGanaderos;
    auto pulsar = [&](int i) { QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(i).center()); };
    pulsar(1);  // empty code: refused before it happens
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_TRUE(w.FrameGeneral[0]->isVisible());
    w.CT_Estandar[0]->setText("77");  // a number, but no such farmer
    pulsar(1);
    EXPECT_EQ(tab->currentIndex(), 0);
    QTest::keyClick(tab, Qt::Key_Right);
    EXPECT_EQ(tab->currentIndex(), 0);

    teclearCodigo(w, "10");
    pulsar(1);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_EQ(w.pestanas->pestanaActual(), 1);
    EXPECT_FALSE(w.FrameGeneral[0]->isVisible());
    EXPECT_TRUE(w.FrameGeneral[1]->isVisible());
    pulsar(1);  // the tab already shown keeps its frame
    EXPECT_TRUE(w.FrameGeneral[1]->isVisible());
    pulsar(0);
    EXPECT_TRUE(w.FrameGeneral[0]->isVisible());
    EXPECT_FALSE(w.FrameGeneral[1]->isVisible());
}

TEST_F(Familias, ImagenDeBusqueda) {
    VentanaEjemplo& w = abrir();
    EXPECT_EQ(w.Icono->toolTip(), " Seleccionar ");
    EXPECT_EQ(w.Icono->size(), QSize(16, 16));
    EXPECT_FALSE(w.Icono->pixmap().isNull());
    w.Filtro->lstGanadero->item(2)->setCheckState(Qt::Checked);  // Bruno Gil: shown at once
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Bruno");
    teclearCodigo(w, "10");
    QTest::mouseClick(w.Icono, Qt::LeftButton);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Bruno");
}

TEST(ValorCelda, ComoSeGuardaYComoSeMuestra) {
    struct Caso { ValorCelda valor; const char* texto; db::Value guardado; };
    const Caso casos[] = {
        {ValorCelda::Texto, "Dudosa", "Dudosa"},   {ValorCelda::Texto, "", db::null},
        {ValorCelda::Texto, "  ", db::null},       {ValorCelda::Entero, "2004", 2004},
        {ValorCelda::Entero, "20a4", "20a4"},      {ValorCelda::Entero, "", db::null},
        {ValorCelda::Numero, "12,5", 12.5},        {ValorCelda::Numero, "doce", db::null},
        {ValorCelda::Fecha, "05/06/2024", "2024-06-05"}, {ValorCelda::Fecha, "31/02/2024", db::null},
        {ValorCelda::Fecha, "", db::null},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(valorGuardado(caso.valor, QString::fromUtf8(caso.texto)), caso.guardado);
    }
    EXPECT_EQ(textoCelda(ValorCelda::Fecha, QString("2024-06-05")), "05/06/2024");
    EXPECT_EQ(textoCelda(ValorCelda::Fecha, QString("otra cosa")), "otra cosa");
    EXPECT_EQ(textoCelda(ValorCelda::Numero, 12.5), "12,5");
    EXPECT_EQ(textoCelda(ValorCelda::Entero, db::Value()), "");
}

TEST_F(Familias, EditorAnualAnadeEditaYOrdena) {
    VentanaEjemplo& w = abrirGanadero("10");
    EditorAnual& e = *w.GridAI;
    EXPECT_EQ(e.Rows(), 2);  // heading and one blank line
    EXPECT_EQ(e.celda(0, 1), "Año");
    EXPECT_TRUE(e.lineaVacia(1));
    EXPECT_FALSE(e.caja(1)->isVisible());  // a closed row is hidden

    e.AbrirLinea(1);  // the blank line does not open
    EXPECT_FALSE(e.filaAbierta());
    escribirLinea(e, "2006", "01/11/2006", 1);
    EXPECT_EQ(e.Rows(), 2);  // the first line took the blank line
    EXPECT_FALSE(e.filaAbierta());
    escribirLinea(e, "2004", "15/10/2004");
    EXPECT_EQ(lineasRejilla(e), (std::vector<QString>{"2004|15/10/2004|||", "2006|01/11/2006||Silo|"}));
    EXPECT_EQ(lineasGuardadas(10), (std::vector<QString>{"2004|2004-10-15|||", "2006|2006-11-01||Silo|"}));

    // Editing a line: its cells in the row, the line marked, the focus on the year.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(e.AbrirLinea(2));
    EXPECT_EQ(e.FilaEdicion, 2);
    EXPECT_EQ(e.caja(1)->text(), "2006");
    // Each box of the row selects its text on entry: typing replaces a full date.
    e.caja(2)->setFocus();
    EXPECT_EQ(e.caja(2)->selectedText(), "01/11/2006");
    QTest::keyClicks(e.caja(2), "02/11/2006");
    EXPECT_EQ(e.caja(2)->text(), "02/11/2006");
    EXPECT_EQ(e.lista(4)->currentText(), "Silo");
    EXPECT_EQ(e.Rejilla->item(1, 3)->background().color(), QColor(150, 200, 200));
    e.caja(3)->setText("31/03/2007");
    e.lista(5)->setEditText("Hierba y heno");  // any text in the editable list
    QTest::keyClick(e.lista(5), Qt::Key_Return);  // Enter in a list of the row commits too
    EXPECT_EQ(lineasGuardadas(10),
              (std::vector<QString>{"2004|2004-10-15|||", "2006|2006-11-02|2007-03-31|Silo|Hierba y heno"}));

    // Esc after changes drops them: the stored line comes back.
    ASSERT_TRUE(e.AbrirLinea(1));
    QTest::keyClicks(e.caja(2), "x");
    e.caja(2)->setText("01/01/2005");
    QTest::keyClick(e.lista(4), Qt::Key_Escape);
    EXPECT_FALSE(e.filaAbierta());
    EXPECT_EQ(e.celda(1, 2), "15/10/2004");
    EXPECT_TRUE(ui::cargado<VentanaEjemplo>());  // Esc in the row does not close the window

    // Other farmers' lines are not touched.
    EXPECT_TRUE(lineasGuardadas(11).empty());
}

TEST_F(Familias, EditorAnualRechazaAnioVacioYRepetido) {
    Conexion().insert("T_AlimentacionInvernal", {{"Id_Ganadero", 10}, {"AñoNatural", 2004}, {"AlimVacas", "Heno"}});
    Conexion().insert("T_AlimentacionInvernal", {{"Id_Ganadero", 10}, {"AñoNatural", 2005}});
    VentanaEjemplo& w = abrirGanadero("10");
    EditorAnual& e = *w.GridAI;
    const auto antes = lineasGuardadas(10);

    escribirLinea(e, "", "01/01/2006");
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe indicar el año natual");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Exclamacion);
    EXPECT_TRUE(e.filaAbierta());
    EXPECT_EQ(e.caja(2)->text(), "01/01/2006");  // the row keeps what was typed

    QTest::keyClicks(e.caja(1), "2004");
    QTest::keyClick(e.caja(1), Qt::Key_Return);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Ya existe una línea para el año natural 2004");
    EXPECT_TRUE(e.filaAbierta());
    EXPECT_EQ(e.Rows(), 3);

    // An edited line may keep its own year but not take another line's.
    ASSERT_TRUE(e.AbrirLinea(2));
    e.caja(1)->setText("2004");
    QTest::keyClick(e.caja(1), Qt::Key_Return);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Ya existe una línea para el año natural 2004");
    EXPECT_EQ(lineasGuardadas(10), antes);
    const auto vistos = c.mensajes.vistos.size();
    e.caja(1)->setText("2005");
    e.lista(4)->setCurrentIndex(2);
    QTest::keyClick(e.caja(1), Qt::Key_Return);
    EXPECT_EQ(c.mensajes.vistos.size(), vistos);
    EXPECT_EQ(lineasGuardadas(10), (std::vector<QString>{"2004|||Heno|", "2005|||Pienso|"}));
}

TEST_F(Familias, EditorAnualBorraConSuPregunta) {
    for (int anio : {2003, 2004, 2005})
        Conexion().insert("T_AlimentacionInvernal", {{"Id_Ganadero", 10}, {"AñoNatural", anio}});
    Conexion().insert("T_AlimentacionInvernal", {{"Id_Ganadero", 11}, {"AñoNatural", 2004}});
    VentanaEjemplo& w = abrirGanadero("10");
    EditorAnual& e = *w.GridAI;

    e.ponerFilaActual(2);
    c.mensajes.responder(ui::Respuesta::No);
    QTest::keyClick(e.Rejilla, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar la línea para 2004");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().botones, ui::Botones::SiNo);
    EXPECT_EQ(lineasGuardadas(10).size(), 3u);
    EXPECT_EQ(e.Rows(), 4);

    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(e.Rejilla, Qt::Key_Delete);
    EXPECT_EQ(lineasGuardadas(10), (std::vector<QString>{"2003||||", "2005||||"}));
    EXPECT_EQ(e.Rows(), 3);

    for (int i = 0; i < 2; ++i) {
        e.ponerFilaActual(1);
        c.mensajes.responder(ui::Respuesta::Si);
        EXPECT_TRUE(e.BorrarLinea());
    }
    EXPECT_EQ(e.Rows(), 2);  // the only line gone: heading and one blank line
    EXPECT_TRUE(e.lineaVacia(1));
    EXPECT_TRUE(lineasGuardadas(10).empty());
    EXPECT_EQ(lineasGuardadas(11).size(), 1u);
}

TEST_F(Familias, EditorAnualGuardadoQueFallaDejaLaTablaComoEstaba) {
    for (int anio : {2003, 2004})
        Conexion().insert("T_AlimentacionInvernal", {{"Id_Ganadero", 10}, {"AñoNatural", anio}, {"AlimVacas", "Heno"}});
    // Inserting a line of 2099 fails after the owner's rows were deleted and 2003, 2004 written again.
    Conexion().exec("CREATE TRIGGER falla BEFORE INSERT ON T_AlimentacionInvernal WHEN NEW.AñoNatural = 2099"
                    " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    VentanaEjemplo& w = abrirGanadero("10");
    EditorAnual& e = *w.GridAI;
    const auto antes = lineasGuardadas(10);

    escribirLinea(e, "2099", "01/01/2099");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains(" ... "));
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    EXPECT_EQ(lineasGuardadas(10), antes);
    EXPECT_EQ(lineasRejilla(e), (std::vector<QString>{"2003|||Heno|", "2004|||Heno|"}));
    EXPECT_TRUE(e.filaAbierta());  // the typed line is still there to correct
    EXPECT_EQ(e.caja(1)->text(), "2099");

    // An edit that fails, and a delete that fails, leave the table too.
    QTest::keyClick(e.caja(1), Qt::Key_Escape);
    ASSERT_TRUE(e.AbrirLinea(1));
    e.caja(1)->setText("2099");
    EXPECT_FALSE(e.Confirmar());
    EXPECT_EQ(lineasGuardadas(10), antes);
    EXPECT_EQ(e.celda(1, 1), "2003");
    EXPECT_EQ(e.FilaEdicion, 1);
    Conexion().exec("DROP TRIGGER falla");
    Conexion().exec("CREATE TRIGGER falla BEFORE DELETE ON T_AlimentacionInvernal BEGIN SELECT RAISE(ABORT, 'no'); END");
    e.Abandonar();
    c.mensajes.responder(ui::Respuesta::Si);
    EXPECT_FALSE(e.BorrarLinea());
    EXPECT_EQ(lineasGuardadas(10), antes);
    EXPECT_EQ(e.Rows(), 3);

    // With no farmer in the code box nothing is written, and the error is shown.
    Conexion().exec("DROP TRIGGER falla");
    w.CT_Estandar[0]->clear();
    escribirLinea(e, "2010", "");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_AlimentacionInvernal"), 2);
}

TEST_F(Familias, EditorAnualUnaLineaEnEdicionPorRejilla) {
    // Two grids of one window: opening a line in one leaves the other's line alone.
    MiembroAnual m;
    m.tabla = "T_PatologiaSem";
    m.dueno = {"Id_Animal"};
    m.orden = "ANatural DESC";
    m.columnas = {columnaOculta(), columnaCaja("AñoNat", 1000, "ANatural", ValorCelda::Entero, {}, 4),
                  columnaLista("IBRsp", 1200, "IBRsp", {"Negativa", "Positiva", "Dudosa"}, true)};
    m.claveRepetida = AvisoAnual{"Ya existe una línea para el año natural %1", "Atención"};
    MiembroAnual r = m;
    r.tabla = "T_PatologiaSemR";
    r.columnas[2] = columnaLista("IBR", 1340, "IBR", {"Negativa", "Positiva", "Dudosa", "ConvSp", "ConvBp"}, true);
    for (auto [tabla, anio] : {std::pair{"T_PatologiaSem", 2003}, {"T_PatologiaSem", 2005}, {"T_PatologiaSemR", 2004}})
        Conexion().insert(tabla, {{"Id_Animal", 7}, {"ANatural", anio}});
    QWidget ventana;
    EditorAnual serologia(m, &ventana), vacunas(r, &ventana);
    for (EditorAnual* e : {&serologia, &vacunas}) {
        e->Dueno = [] { return db::Params{7}; };
        e->Cargar();
    }
    EXPECT_EQ(serologia.celda(1, 1), "2005");  // the member's order: latest first
    EXPECT_FALSE(serologia.caja(1)->isEnabled());  // a closed row is disabled
    ASSERT_TRUE(serologia.AbrirLinea(2));
    vacunas.NuevaLinea();
    vacunas.caja(1)->setText("2006");
    EXPECT_TRUE(vacunas.Confirmar());
    EXPECT_EQ(serologia.FilaEdicion, 2);
    serologia.lista(2)->setEditText("Dudosa");
    EXPECT_TRUE(serologia.Confirmar());
    EXPECT_EQ(Conexion().scalar("SELECT IBRsp FROM T_PatologiaSem WHERE ANatural = 2003").toText(), "Dudosa");
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_PatologiaSemR WHERE Id_Animal = 7"), 2);

    // A line without a year, where the member has no empty-year check, is not stored.
    serologia.NuevaLinea();
    EXPECT_TRUE(serologia.Confirmar());
    EXPECT_EQ(serologia.Rows(), 3);
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_PatologiaSem"), 2);
}

// A date box of blanks only is an empty box in a grid's row too: with no
// year and nothing else typed, the line is as an empty one (nothing asked,
// nothing stored), where a member has no empty-year check.
TEST_F(Familias, EditorAnualFechaDeBlancosEsCajaVacia) {
    const MiembroAnual m = alimentacionInvernal();
    QWidget ventana;
    EditorAnual e(m, &ventana);
    e.Dueno = [] { return db::Params{10}; };
    ASSERT_TRUE(e.Cargar());
    ventana.show();
    for (const char* fecha : {"", "  "}) {
        SCOPED_TRACE(fecha);
        QTest::keyClick(e.Rejilla, Qt::Key_Insert);
        QTest::keyClicks(e.caja(2), fecha);
        QTest::keyClick(e.caja(2), Qt::Key_Return);
        EXPECT_TRUE(c.mensajes.vistos.empty());
        EXPECT_EQ(Conexion().count("SELECT 1 FROM T_AlimentacionInvernal"), 0);
    }
}

// An editor destroyed while a line is open and its box has the focus (its
// window closing, or the editor alone going from a window that stays): no
// handler of the editor runs on it then, so the line is neither dropped,
// read again nor saved.
TEST_F(Familias, EditorAnualSeDestruyeConUnaLineaAbierta) {
    const MiembroAnual m = alimentacionInvernal(FiltroTexto::Fecha, 10);
    for (const bool soloEditor : {false, true}) {
        SCOPED_TRACE(soloEditor ? "el editor" : "la ventana");
        auto* ventana = new QWidget;
        auto* layout = new QVBoxLayout(ventana);
        auto* e = new EditorAnual(m, ventana);
        layout->addWidget(e);
        layout->addWidget(new QLineEdit(ventana));  // somewhere else for the focus to go
        int lecturas = 0;
        e->Dueno = [&lecturas] {
            ++lecturas;
            return db::Params{10};
        };
        ventana->show();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
        ASSERT_TRUE(e->Cargar());
        QTest::keyClick(e->Rejilla, Qt::Key_Insert);
        ASSERT_EQ(QApplication::focusWidget(), e->caja(1));
        QTest::keyClicks(e->caja(1), "2031");
        const int antes = lecturas;
        if (soloEditor) delete e;
        delete ventana;
        EXPECT_EQ(lecturas, antes);
        EXPECT_EQ(Conexion().count("SELECT 1 FROM T_AlimentacionInvernal WHERE Id_Ganadero = 10"), 0);
    }
}

// Columns narrower than what they show grow to show it whole (a date with
// its four-digit year, a heading, a list's item, a stored text), and the
// input row's boxes follow their columns; wide columns keep their width.
TEST_F(Familias, EditorAnualEnsanchaLasColumnasQueNoMuestranSuTexto) {
    MiembroAnual m;
    m.tabla = "T_AlimentacionInvernal";
    m.dueno = {"Id_Ganadero"};
    m.columnas = {columnaOculta(), columnaCaja("AñoNatural", 300, "AñoNatural", ValorCelda::Entero, {}, 4),
                  columnaCaja("Inicio", 450, "InicioPI", ValorCelda::Fecha, FiltroTexto::Fecha, 10),
                  columnaLista("Vacas", 300, "AlimVacas", {"Hierba y heno de pradera"}),
                  columnaCaja("Novillas", 300, "AlimNov"), columnaCaja("Fin", 3000, "FinPI", ValorCelda::Fecha)};
    Conexion().insert("T_AlimentacionInvernal", {{"Id_Ganadero", 10}, {"AñoNatural", 2031}, {"InicioPI", "2031-06-01"},
                                                 {"AlimNov", "Silo de maíz con paja"}});
    QWidget ventana;
    EditorAnual e(m, &ventana);
    e.Dueno = [] { return db::Params{10}; };
    ASSERT_TRUE(e.Cargar());
    ASSERT_EQ(e.celda(1, 2), "01/06/2031");
    const QFontMetrics letra = e.Rejilla->fontMetrics();
    const struct { int columna; QString texto; QFontMetrics fm; } casos[] = {
        {1, "AñoNatural", e.Rejilla->horizontalHeader()->fontMetrics()},
        {2, "01/06/2031", letra},
        {3, "Hierba y heno de pradera", letra},
        {4, "Silo de maíz con paja", letra},
    };
    for (const auto& caso : casos) {
        EXPECT_GT(e.Rejilla->columnWidth(caso.columna), caso.fm.horizontalAdvance(caso.texto)) << caso.texto.toStdString();
        EXPECT_EQ(e.entrada(caso.columna)->maximumWidth(), e.Rejilla->columnWidth(caso.columna));
    }
    EXPECT_EQ(e.Rejilla->columnWidth(5), 200);
    EXPECT_TRUE(e.Rejilla->isColumnHidden(0));

    // The row does not widen the editor: it scrolls with the grid, each control over its column.
    ventana.resize(250, 300);
    e.resize(250, 300);
    ventana.show();
    QApplication::processEvents();
    EXPECT_LT(e.minimumSizeHint().width(), 250);
    auto sobreSuColumna = [&](int columna) {
        const int xColumna = e.Rejilla->viewport()->mapTo(&e, QPoint(e.Rejilla->columnViewportPosition(columna), 0)).x();
        return e.entrada(columna)->mapTo(&e, QPoint(0, 0)).x() == xColumna;
    };
    EXPECT_TRUE(sobreSuColumna(2));
    e.Rejilla->horizontalScrollBar()->setValue(120);
    QApplication::processEvents();
    EXPECT_TRUE(sobreSuColumna(2));
    EXPECT_TRUE(sobreSuColumna(4));
}

TEST_F(Familias, FiltroGanaderosListasYUnSoloGanadero) {
    FiltroGanaderos f;
    f.Cargar();
    QStringList vets;
    for (int i = 0; i < f.Cd_Veterinario->count(); ++i) vets << f.Cd_Veterinario->itemText(i);
    EXPECT_EQ(vets, (QStringList{"Álvaro", "beatriz", "ORBENA", "Zoe"}));
    EXPECT_EQ(f.lst_Id_Veterinario, (QStringList{"2", "3", "1", "4"}));
    EXPECT_EQ(f.Cd_Veterinario->currentIndex(), -1);
    EXPECT_EQ(f.Ct_E->text(), "2025");
    auto nombres = [&] {
        QStringList n;
        for (int i = 0; i < f.lstGanadero->count(); ++i) n << f.lstGanadero->item(i)->text();
        return n;
    };
    EXPECT_EQ(nombres(), (QStringList{"ana Ruiz", "Ángel Pérez", "Bruno Gil", "Inseminación Artificial", "Nora Díaz",
                                      "Ñuño Sin"}));
    EXPECT_EQ(f.lst_Id_Ganadero, (QStringList{"12", "10", "11", "1", "15", "14"}));
    EXPECT_TRUE(f.ganaderosMarcados().isEmpty());

    emit f.Cd_Veterinario->activated(0);  // Álvaro
    EXPECT_EQ(nombres(), (QStringList{"ana Ruiz", "Ángel Pérez"}));
    EXPECT_EQ(f.lst_Id_Ganadero, (QStringList{"12", "10"}));
    f.Cd_Veterinario->setCurrentIndex(0);
    QTest::keyClick(f.Cd_Veterinario, Qt::Key_Delete);
    EXPECT_EQ(f.Cd_Veterinario->currentIndex(), -1);
    EXPECT_EQ(f.lstGanadero->count(), 6);

    f.lstGanadero->item(0)->setCheckState(Qt::Checked);
    f.lstGanadero->item(4)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.ganaderosMarcados(), QStringList{"15"});
    EXPECT_EQ(f.ganaderoElegido(), "15");
    EXPECT_TRUE(f.comprobar());
    f.lstGanadero->item(4)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.ganaderoElegido(), "");
    EXPECT_FALSE(f.comprobar());
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe seleccionar algún Ganadero");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Información");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Informacion);

    f.lstGanadero->item(1)->setCheckState(Qt::Checked);
    f.Ct_E->clear();
    f.show();
    QTest::keyClicks(f.Ct_E, "2a02");  // the letter has no effect
    EXPECT_EQ(f.Ct_E->text(), "202");
    EXPECT_FALSE(f.comprobar());
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe indicar el año de Referencia");
    QTest::keyClicks(f.Ct_E, "45");  // four characters at most
    EXPECT_EQ(f.Ct_E->text(), "2024");
    EXPECT_TRUE(f.comprobar());

    // Where several may stay checked, they do; a refill clears every check.
    FiltroGanaderos varios({.anio = false, .unGanadero = false});
    varios.Cargar();
    EXPECT_EQ(varios.Ct_E, nullptr);
    varios.lstGanadero->item(0)->setCheckState(Qt::Checked);
    varios.lstGanadero->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(varios.ganaderosMarcados(), (QStringList{"12", "11"}));
    EXPECT_TRUE(varios.comprobar("Debe seleccionar un Ganadero"));
    varios.ListarGanaderos("4");
    EXPECT_TRUE(varios.ganaderosMarcados().isEmpty());
    EXPECT_EQ(varios.lst_Id_Ganadero, (QStringList{"11", "15"}));
}

TEST_F(Familias, FiltroGanaderosConErrorMuestraLoLeido) {
    Conexion().exec("DROP TABLE T_Ganaderos");
    FiltroGanaderos f;
    f.Cargar();
    EXPECT_EQ(f.Cd_Veterinario->count(), 4);  // the veterinarians were read before the error
    EXPECT_EQ(f.lstGanadero->count(), 0);
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Exclamacion);
}

TEST_F(Familias, DialogoNoModalDesactivaLaPrincipalHastaSalir) {
    struct Salida { const char* como; std::function<void(VentanaEjemplo&)> salir; };
    const Salida salidas[] = {
        {"casilla de cierre", [](VentanaEjemplo& w) { w.close(); }},
        {"Esc", [](VentanaEjemplo& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"botón de cierre", [](VentanaEjemplo& w) { w.B_CerrarGeneral->click(); }},
        {"aceptar", [](VentanaEjemplo& w) { w.accept(); }},
        {"descarga", [](VentanaEjemplo&) { ui::descargar<VentanaEjemplo>(); }},
    };
    for (const Salida& s : salidas) {
        SCOPED_TRACE(s.como);
        VentanaEjemplo& w = abrir();
        EXPECT_FALSE(principal().isEnabled());
        EXPECT_TRUE(w.isEnabled());  // the dialog itself stays usable
        EXPECT_TRUE(w.isWindow());
        EXPECT_EQ(w.parentWidget(), nullptr);
        s.salir(w);
        EXPECT_FALSE(ui::cargado<VentanaEjemplo>());
        EXPECT_TRUE(principal().isEnabled());
    }
}

TEST_F(Familias, DialogoNoModalQueNoCargaDevuelveLaPrincipal) {
    VentanaEjemplo::fallarAlCargar = true;
    principal();
    EXPECT_THROW(ui::formulario<VentanaEjemplo>(), ErrorApp);
    EXPECT_TRUE(principal().isEnabled());
    EXPECT_FALSE(ui::cargado<VentanaEjemplo>());  // not left half loaded

    // Opened from a menu handler: the error is shown and the program goes on.
    EXPECT_FALSE(ui::atrapar([] { ui::mostrarNoModal<VentanaEjemplo>(); }));
    EXPECT_EQ(c.mensajes.ultimo().texto, "60000 ... Carga fallida");
    EXPECT_TRUE(principal().isEnabled());

    VentanaEjemplo::fallarAlCargar = false;
    abrir();  // the next opening is a fresh load
    EXPECT_FALSE(principal().isEnabled());
}

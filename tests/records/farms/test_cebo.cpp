#include "DobleClic.h"
#include "GanaderosPrueba.h"

#include "records/farms/Cebo.h"
#include "records/farms/ComandosGanaderos.h"
#include "records/farms/Lotes.h"
#include "records/farms/PestanaCebo.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace {

// add, modify, save, cancel, close
struct BotonesCebo {
    bool anadir, modificar, guardar, cancelar, cerrar;
    bool operator==(const BotonesCebo&) const = default;
};
BotonesCebo botonesCebo(const Cebo& w) {
    return {w.B_Anadir->isEnabled(), w.ficha->B_Modificar()->isEnabled(), w.B_Guardar->isEnabled(),
            w.B_Cancelar->isEnabled(), w.B_CerrarGeneral->isEnabled()};
}
const BotonesCebo kCeboVacio{true, false, false, false, true};
const BotonesCebo kCeboEditando{false, false, true, true, false};
const BotonesCebo kCeboMostrado{true, true, false, false, true};

QString texto(const char* s) { return QString::fromUtf8(s); }

// The batch window as an opener leaves the hand-over values.
Cebo& abrirCebo(std::uint8_t origen, double idCebo, std::uint8_t nuevo = 0, double parto = 0, double vaca = 0) {
    EnlaceFormularios& e = modulo().enlace;
    e.OrigenCebo = origen;
    e.Id_CeboActual = idCebo;
    e.CeboNuevo = nuevo;
    e.Id_GanaderoCebo = 12;
    e.Id_PartoCebo = parto;
    e.Id_VacaParto = vaca;
    ui::descargar<Cebo>();
    return ui::formulario<Cebo>();
}

// Drives the batch window each time an opener shows it.
struct AlMostrarCebo {
    explicit AlMostrarCebo(std::function<void(Cebo&)> f) {
        ui::usarEjecutorModal([this, f = std::move(f)](QWidget& w) {
            ++veces;
            f(dynamic_cast<Cebo&>(w));
            return 0;
        });
    }
    ~AlMostrarCebo() { ui::usarEjecutorModal({}); }
    int veces = 0;
};

QString valor(const char* sql) { return Conexion().scalar(QString::fromUtf8(sql)).toText(); }

// Every column of the first row, as text (Null as "").
QStringList textos(const char* sql) {
    QStringList t;
    if (const auto r = Conexion().queryRow(QString::fromUtf8(sql)))
        for (int i = 0; i < r->columnCount(); ++i) t << r->text(i);
    return t;
}
bool nulo(const char* sql) { return Conexion().scalar(QString::fromUtf8(sql)).isNull(); }

}  // namespace

TEST(Lotes, DiasEntreFechas) {
    struct Caso { const char* desde; const char* hasta; const char* dias; };
    const Caso casos[] = {
        {"01/01/2004", "11/01/2004", "10"}, {"11/01/2004", "01/01/2004", "-10"}, {"28/02/2024", "01/03/2024", "2"},
        {"01/01/04", "01/01/2005", "366"},  {"", "11/01/2004", ""},              {"01/01/2004", "31/02/2004", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(lotes::dias(texto(c.desde), texto(c.hasta)), texto(c.dias)) << c.desde;
}

TEST_F(GanaderosPrueba, CeboEdadesYPrecio) {
    Conexion().exec("UPDATE T_Cebo SET FechaSacrif = '2023-12-20', EdadSacrif = 999, TiempoCebo = 7, KgCanal = 0,"
                    " PrecioKg = 4.25, TipoCebo = 'Otro', OtroTipoCebo = 'Pasto' WHERE Id_Cebo = 4 AND Id_Ganadero = 12");
    Cebo& w = abrirCebo(1, 4);
    EXPECT_EQ(w.windowTitle(), " Cebo");
    EXPECT_EQ(botonesCebo(w), kCeboMostrado);
    EXPECT_EQ(w.CD_Origen->currentText(), "Comprado PostD");
    EXPECT_FALSE(w.CD_Origen->isEnabled());
    EXPECT_TRUE(w.Ch_Cambiado->isHidden());  // not offered for a batch bought after weaning
    EXPECT_EQ(w.CT_Estandar[6]->text(), "999");  // the stored ages until a date changes
    EXPECT_EQ(w.CT_Estandar[7]->text(), "7");
    EXPECT_EQ(w.CT_Estandar[9]->text(), "");  // a carcass weight of 0 shows empty
    EXPECT_EQ(w.CT_Estandar[10]->text(), "4,25");
    EXPECT_FALSE(w.TxtTipoCebo->isHidden());
    EXPECT_EQ(w.TxtTipoCebo->text(), "Pasto");

    // Typing a date into a shown batch modifies it, even a key the box refuses.
    QTest::keyClick(w.CT_Estandar[1], Qt::Key_X);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "20/01/2022");
    EXPECT_EQ(botonesCebo(w), kCeboEditando);
    w.CT_Estandar[1]->setText("01/01/2004");
    w.CT_Estandar[5]->setText("11/01/2004");
    EXPECT_EQ(w.CT_Estandar[6]->text(), "10");
    EXPECT_EQ(w.CT_Estandar[7]->text(), "");  // no start of fattening
    w.CT_Estandar[2]->setText("05/01/2004");
    EXPECT_EQ(w.CT_Estandar[7]->text(), "6");
    w.CT_Estandar[5]->setText("25/12/2003");
    EXPECT_EQ(w.CT_Estandar[6]->text(), "-7");
    w.CT_Estandar[1]->clear();
    EXPECT_EQ(w.CT_Estandar[6]->text(), "");

    // "3.5" in the price reads 3,5; a second comma is dropped.
    w.CT_Estandar[10]->clear();
    QTest::keyClicks(w.CT_Estandar[10], "3.5,");
    EXPECT_EQ(w.CT_Estandar[10]->text(), "3,5");
    // "Intensivo" hides the other type and keeps its text, which is stored.
    w.CD_TipoCebo->setCurrentIndex(0);
    EXPECT_TRUE(w.TxtTipoCebo->isHidden());
    w.CD_CausaMuerte->setCurrentIndex(2);
    EXPECT_FALSE(w.TxtOtraCausaMuerte->isHidden());
    w.B_Guardar->click();
    EXPECT_EQ(botonesCebo(w), kCeboMostrado);
    EXPECT_EQ(valor("SELECT PrecioKg FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"), "3,5");
    EXPECT_EQ(valor("SELECT OtroTipoCebo FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"), "Pasto");
    EXPECT_EQ(valor("SELECT TipoCebo FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"), "Intensivo");
    EXPECT_EQ(valor("SELECT EdadSacrif FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"), "");
    EXPECT_EQ(valor("SELECT TiempoCebo FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"), "-11");
    EXPECT_TRUE(nulo("SELECT FechaNac FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"));  // emptied
    EXPECT_TRUE(nulo("SELECT KgCanal FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"));
    EXPECT_TRUE(nulo("SELECT Cambiado FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"));
}

TEST_F(GanaderosPrueba, CeboComprobaciones) {
    Cebo& w = abrirCebo(1, 4);
    QTest::keyClicks(w.CT_Estandar[8], "U");
    struct Caso { int caja; const char* texto; const char* mensaje; int foco; const char* titulo = "Atención"; };
    const Caso casos[] = {
        {4, "203", "Debe indicar el año de referencia", -1},
        {4, "", "Debe indicar el año de referencia", -1},
        {4, "20a4", "Debe indicar el año de referencia", -1},
        {1, "31/02/2022", "La fecha no es correcta, dd/mm/aa", 1, "Atención!"},
        {11, "ayer", "La fecha no es correcta, dd/mm/aa", 11, "Atención!"},
        {9, "mucho", "Kg. Canal debe ser un número", 9},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        const QString antes = w.CT_Estandar[caso.caja]->text();
        w.CT_Estandar[caso.caja]->setText(texto(caso.texto));
        const auto vistos = c.mensajes.vistos.size();
        w.B_Guardar->click();
        ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
        EXPECT_EQ(c.mensajes.ultimo().texto, texto(caso.mensaje));
        EXPECT_EQ(c.mensajes.ultimo().titulo, texto(caso.titulo));
        if (caso.foco >= 0) {
            EXPECT_EQ(w.focusWidget(), w.CT_Estandar[caso.foco]);
        }
        EXPECT_EQ(botonesCebo(w), kCeboEditando);
        w.CT_Estandar[caso.caja]->setText(antes);
    }
    EXPECT_TRUE(nulo("SELECT Categoria FROM T_Cebo WHERE Id_Cebo = 4 AND Id_Ganadero = 12"));
}

TEST_F(GanaderosPrueba, CeboNumeradoEnLaGranja) {
    // A farm's first batch is 1, the next its highest plus 1 (gaps stay), whatever other farms hold.
    const lotes::Textos t{{"AñoRef", "2024"}, {"Origen", "Comprado PostD"}};
    lotes::Destino otra;
    otra.ganadero = 40;
    EXPECT_EQ(lotes::guardar(t, otra), 1);
    EXPECT_EQ(lotes::guardar(t, otra), 2);
    lotes::Destino doce;
    doce.ganadero = 12;
    EXPECT_EQ(lotes::guardar(t, doce), 5);
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Cebo WHERE Id_Ganadero = 25"), 1);

    // From the farm's tab: the sheet of the first line; its add button starts a
    // bought batch in the tab's reference year; cancelling leaves an empty window.
    Ganaderos& g = abrir();
    cargar(g, "12");
    cebo(g).Ct_Anio->setText("2024");
    AlMostrarCebo al([&](Cebo& w) {
        EXPECT_EQ(w.Id_CeboFicha, 2);  // the first line, by year
        EXPECT_EQ(w.CT_Estandar[0]->text(), "AS-2");
        EXPECT_FALSE(w.B_Anadir->isHidden());
        EXPECT_FALSE(w.Ch_Cambiado->isHidden());  // offered for a bought batch
        w.B_Anadir->click();
        EXPECT_EQ(botonesCebo(w), kCeboEditando);
        EXPECT_EQ(w.CD_Origen->currentText(), "Comprado PostD");
        EXPECT_EQ(w.CT_Estandar[4]->text(), "2024");
        EXPECT_TRUE(w.CT_Estandar[4]->isEnabled());
        EXPECT_TRUE(w.Ch_Cambiado->isHidden());
        EXPECT_EQ(w.CT_Estandar[0]->text(), "");
        w.CD_Sexo->setCurrentIndex(1);
        w.B_Guardar->click();
        EXPECT_EQ(w.Id_CeboFicha, 6);
        EXPECT_EQ(botonesCebo(w), kCeboMostrado);
        // Cancelling another addition shows the batch just saved again.
        w.B_Anadir->click();
        w.B_Cancelar->click();
        EXPECT_EQ(w.CD_Sexo->currentText(), "Hembra");
        EXPECT_EQ(botonesCebo(w), kCeboMostrado);
        w.B_CerrarGeneral->click();
    });
    QTest::mouseClick(cebo(g).B_AnadirCebo, Qt::LeftButton);
    EXPECT_EQ(al.veces, 1);
    EXPECT_EQ(textos("SELECT Origen, AñoRef, Sexo, typeof(Cambiado), typeof(Id_Parto) FROM T_Cebo"
                     " WHERE Id_Cebo = 6 AND Id_Ganadero = 12"),
              (QStringList{"Comprado PostD", "2024", "Hembra", "null", "null"}));
    EXPECT_EQ(cebo(g).GridCebo->rowCount(), 2);  // read again: the two batches of 2024

    // Opened for a new animal: only add and close; cancelling the addition empties the window.
    Cebo& w = abrirCebo(1, 0, 1);
    EXPECT_EQ(botonesCebo(w), kCeboVacio);
    EXPECT_EQ(w.Id_CeboFicha, 0);
    w.B_Anadir->click();
    w.CT_Estandar[0]->setText("X");
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");
    EXPECT_EQ(w.CD_Origen->currentIndex(), -1);
    EXPECT_EQ(botonesCebo(w), kCeboVacio);
}

TEST_F(GanaderosPrueba, CeboDesdeUnPartoSinCebo) {
    Conexion().exec("UPDATE T_Partos SET FechaDestete = '2022-06-01', RegSaneam = 'RS-901' WHERE Id_Parto = 901");
    Cebo& w = abrirCebo(21, 0, 1, 901, 500);
    // Started at once from the calf's stored row.
    EXPECT_EQ(botonesCebo(w), kCeboEditando);
    EXPECT_TRUE(w.B_Anadir->isHidden());
    EXPECT_EQ(w.CD_Origen->currentText(), "Propio");
    EXPECT_EQ(w.CT_Estandar[0]->text(), "RS-901");
    EXPECT_EQ(w.CD_Sexo->currentText(), "Hembra");
    EXPECT_EQ(w.CT_Estandar[1]->text(), "01/12/2021");
    EXPECT_EQ(w.CT_Estandar[2]->text(), "01/06/2022");  // fattening starts at weaning
    EXPECT_EQ(w.CT_Estandar[4]->text(), "2022");
    EXPECT_FALSE(w.CT_Estandar[4]->isEnabled());
    EXPECT_FALSE(w.Ch_Cambiado->isHidden());
    EXPECT_FALSE(w.Ch_Cambiado->isChecked());
    w.B_Guardar->click();
    ASSERT_EQ(w.Id_CeboFicha, 5);
    EXPECT_EQ(textos("SELECT Id_Parto, Id_Vaca, N_Parto, AñoRef, Cambiado, FechaCebo FROM T_Cebo"
                     " WHERE Id_Cebo = 5 AND Id_Ganadero = 12"),
              (QStringList{"901", "500", "1", "2022", "0", "2022-06-01"}));
    EXPECT_EQ(textos("SELECT Id_Cebo, DESTINOTERNERO, FechaDestete FROM T_Partos WHERE Id_Parto = 901"),
              (QStringList{"5", "Cebo", "2022-06-01"}));
    EXPECT_EQ(valor("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = 900"), "1");  // the other calf keeps its own

    // Deleted later from the farm's tab, the batch lets its calf go.
    w.B_CerrarGeneral->click();
    Ganaderos& g = abrir();
    cargar(g, "12");
    PestanaCebo& t = cebo(g);
    int linea = 0;
    for (int i = 1; i <= t.GridCebo->rowCount(); ++i)
        if (t.celda(i, 0) == "5") linea = i;
    ASSERT_GT(linea, 0);
    EXPECT_EQ(t.celda(linea, 8), "901");
    t.GridCebo->setCurrentCell(linea - 1, 1);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(t.GridCebo, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar Cebo Propio");
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Cebo WHERE Id_Cebo = 5 AND Id_Ganadero = 12"), 0);
    EXPECT_TRUE(nulo("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = 901"));
    EXPECT_TRUE(nulo("SELECT DESTINOTERNERO FROM T_Partos WHERE Id_Parto = 901"));
    EXPECT_EQ(t.GridCebo->rowCount(), 3);
}

TEST_F(GanaderosPrueba, CeboDesdeUnPartoConCebo) {
    // The calf's batch is shown whatever CeboNuevo says; own-bred, its year is the calving's.
    Cebo& w = abrirCebo(22, 1, 1, 900, 500);
    EXPECT_EQ(botonesCebo(w), kCeboMostrado);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "AS-1");
    EXPECT_TRUE(w.B_Anadir->isHidden());
    EXPECT_FALSE(w.Ch_Cambiado->isHidden());
    EXPECT_FALSE(w.CT_Estandar[4]->isEnabled());

    // Saved unticked: the calf follows, and the link is set again; an empty
    // "Fecha Cebo" leaves the calf's weaning date as it was.
    Conexion().exec("UPDATE T_Partos SET FechaDestete = '2023-07-01', DESTINOTERNERO = NULL WHERE Id_Parto = 900");
    QTest::keyClicks(w.CT_Estandar[0], "B");
    w.CT_Estandar[1]->setText("11/12/2022");
    w.B_Guardar->click();
    EXPECT_EQ(textos("SELECT RegSaneam, Sexo, Fecha_Parto, FechaDestete, DESTINOTERNERO, Id_Cebo"
                     " FROM T_Partos WHERE Id_Parto = 900"),
              (QStringList{"AS-1B", "Macho", "2022-12-11", "2023-07-01", "Cebo", "1"}));
    EXPECT_EQ(valor("SELECT RegSaneam FROM T_Partos WHERE Id_Parto = 901"), "");

    // Ticked as changed: the click modifies the batch; the calf is left alone.
    QTest::mouseClick(w.Ch_Cambiado, Qt::LeftButton);
    EXPECT_EQ(botonesCebo(w), kCeboEditando);
    w.CT_Estandar[0]->setText("OTRO");
    w.B_Guardar->click();
    EXPECT_EQ(valor("SELECT Cambiado FROM T_Cebo WHERE Id_Cebo = 1 AND Id_Ganadero = 12"), "1");
    EXPECT_EQ(valor("SELECT Saneamiento FROM T_Cebo WHERE Id_Cebo = 1 AND Id_Ganadero = 12"), "OTRO");
    EXPECT_EQ(valor("SELECT RegSaneam FROM T_Partos WHERE Id_Parto = 900"), "AS-1B");
    EXPECT_TRUE(w.Ch_Cambiado->isChecked());
}

TEST_F(GanaderosPrueba, CeboGuardadoFallidoNoDejaFila) {
    Conexion().exec("CREATE TRIGGER falla BEFORE UPDATE ON T_Partos BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Cebo& w = abrirCebo(21, 0, 0, 901, 500);
    w.B_Guardar->click();
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Cebo WHERE Id_Ganadero = 12"), 3);
    EXPECT_EQ(botonesCebo(w), kCeboEditando);
    Conexion().exec("DROP TRIGGER falla");
    w.B_Guardar->click();
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Cebo WHERE Id_Ganadero = 12"), 4);
    EXPECT_EQ(valor("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = 901"), "5");
}

TEST_F(GanaderosPrueba, CeboBorradoDesdeLaPestana) {
    Ganaderos& g = abrir();
    cargar(g, "12");
    PestanaCebo& t = cebo(g);
    ASSERT_EQ(t.celda(1, 3), "Comprado");
    t.GridCebo->setCurrentCell(0, 1);
    // No keeps it (the grid is read again); Yes deletes a bought batch too.
    c.mensajes.responder(ui::Respuesta::No);
    QTest::keyClick(t.GridCebo, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar el Cebo?");
    EXPECT_EQ(c.mensajes.ultimo().titulo, texto("Atención"));
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Exclamacion);
    EXPECT_EQ(t.GridCebo->rowCount(), 3);
    t.GridCebo->setCurrentCell(0, 1);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(t.GridCebo, Qt::Key_Delete);
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Cebo WHERE Id_Cebo = 2 AND Id_Ganadero = 12"), 0);
    EXPECT_EQ(t.GridCebo->rowCount(), 2);
    EXPECT_EQ(valor("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = 900"), "1");  // not the other farm's or calf's

    // The own-bred one: its calf is unlinked; farm 25's batch 1 stays.
    int linea = t.celda(1, 0) == "1" ? 1 : 2;
    t.GridCebo->setCurrentCell(linea - 1, 1);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(t.GridCebo, Qt::Key_Delete);
    EXPECT_TRUE(nulo("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = 900"));
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Cebo WHERE Id_Cebo = 1 AND Id_Ganadero = 25"), 1);

    // A blank line deletes nothing and opens nothing on a double click.
    t.Ct_Anio->setText("2019");
    QTest::keyClick(t.Ct_Anio, Qt::Key_Return);
    const auto vistos = c.mensajes.vistos.size();
    t.GridCebo->setCurrentCell(0, 1);
    QTest::keyClick(t.GridCebo, Qt::Key_Delete);
    AlMostrarCebo al([](Cebo& w) { w.B_CerrarGeneral->click(); });
    dobleClic(t.GridCebo->viewport(), t.GridCebo->visualItemRect(t.GridCebo->item(0, 1)).center());
    EXPECT_EQ(al.veces, 0);
    EXPECT_EQ(c.mensajes.vistos.size(), vistos);
    // "Ficha de Cebo" on it opens an empty window for a new animal.
    QTest::mouseClick(t.B_AnadirCebo, Qt::LeftButton);
    EXPECT_EQ(al.veces, 1);
    EXPECT_EQ(modulo().enlace.CeboNuevo, 1);
}

TEST_F(GanaderosPrueba, CeboPorLaTablaDeComandos) {
    comandos::olvidarTodos();
    ganaderos::registrarComandos();
    EnlaceFormularios& e = modulo().enlace;
    e.OrigenCebo = 21;
    e.Id_CeboActual = 1;
    e.Id_GanaderoCebo = 12;
    e.Id_PartoCebo = 900;
    e.Id_VacaParto = 500;
    AlMostrarCebo al([](Cebo& w) {
        EXPECT_EQ(w.CT_Estandar[0]->text(), "AS-1");
        w.B_CerrarGeneral->click();
    });
    EXPECT_TRUE(comandos::ejecutar(comandos::kCebo));
    EXPECT_EQ(al.veces, 1);
    EXPECT_FALSE(ui::cargado<Cebo>());
    comandos::olvidarTodos();
}

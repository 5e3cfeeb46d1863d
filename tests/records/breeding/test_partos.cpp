#include "ReproduccionPrueba.h"
#include "RespuestaSelector.h"

#include "records/breeding/CamposTernero.h"
#include "records/breeding/FamiliaReproduccion.h"
#include "records/breeding/Partos.h"
#include "records/cows/AnadirCiclo.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/Listas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Calf 1 of 2024 / 1 (Id_Parto 1, the fixture's) gets its own data; 2025 / 2
// are twins (5, 6) whose second calf has a batch changed by hand; farm 25
// has batches 1 and 2, another farm batch 7.
void prepararPartos() {
    Conexion().execScript(QStringLiteral(R"(
UPDATE T_Partos SET Sexo = 'macho', PesoNac = 0, Peso = 0, Semental = 'Rubio', Id_Semental = 3, CuartosPerdidos = 1,
  TratSecado = 'Antibiótico', DESTINOTERNERO = 'Cebo', Gemelar = '2 Machos', RegSaneam = 'S-1', Id_Cebo = 9
  WHERE Id_Parto = 1;
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, Gemelar, Sexo, DESTINOTERNERO, Id_Cebo, FechaDestete) VALUES
  (5, 2500001, 2025, 2, '2024-12-15', '2 Hembras', 'Hembra', 'Recría', NULL, NULL),
  (6, 2500001, 2025, 2, '2024-12-15', '2 Hembras', 'Hembra', 'Cebo', 2, '2025-06-01');
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre) VALUES (26, 'Otro');
INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, AñoRef, Origen, Id_Parto, Id_Vaca, N_Parto, Cambiado) VALUES
  (1, 25, 2023, 'Comprado', NULL, NULL, NULL, NULL),
  (2, 25, 2025, 'Propio', 6, 2500001, 2, 1),
  (7, 26, 2024, 'Propio', NULL, NULL, NULL, 0);
INSERT INTO T_Sementales (Id_Semental, Nombre, NombreC, Id_Ganadero) VALUES (3, 'Rubio', 'Rubio-N', 25), (4, 'Negro', NULL, 25);
)"));
}

Partos& abrirParto(int anio, const char* nParto) {
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaParto = 2500001;
    e.AnioRefParto = anio;
    e.N_PartoActual = QString::fromUtf8(nParto);
    Partos& w = ui::formulario<Partos>();
    w.show();
    return w;
}

void elegir(QComboBox* lista, const char* texto) {
    lista->setCurrentIndex(lista->findText(QString::fromUtf8(texto)));
    emit lista->activated(lista->currentIndex());
}

QStringList pestanas(const Partos& w) {
    QStringList l;
    for (int i = 0; i < w.TabGeneral->count(); ++i) l << w.TabGeneral->tabText(i);
    return l;
}

// Every row of the tables a calving touches, as text.
QString contenido() {
    QString s;
    for (const char* tabla : {"T_Partos", "T_Cebo", "T_Cubriciones", "T_Servicios"})
        for (const auto& r : Conexion().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t(tabla)))) {
            for (int i = 0; i < r.columnCount(); ++i) s += r.text(i) + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
    return s;
}

}  // namespace

class PartosPrueba : public ReproduccionPrueba {
protected:
    void SetUp() override {
        ReproduccionPrueba::SetUp();
        prepararPartos();
    }
};

TEST_F(PartosPrueba, MostrarNoCambiaNada) {
    const QString antes = contenido();
    Partos& w = abrirParto(2024, "1");
    EXPECT_EQ(w.windowTitle(), " Partos");
    EXPECT_EQ(QStringList({w.Ct_G[0]->text(), w.Ct_G[1]->text(), w.Ct_G[2]->text(), w.Ct_G[3]->text(), w.Ct_G[4]->text()}),
              QStringList({"1", "2024", "10/01/2024", "10/01/2016", ""}));
    EXPECT_EQ(QStringList({w.Ct_Cab[0]->text(), w.Ct_Cab[1]->text(), w.Ct_Cab[2]->text(), w.Ct_Cab[3]->text()}),
              QStringList({"Casa Pedro", "Pola de Siero", "ES0123456", "Estrella-C"}));
    EXPECT_EQ(w.Cd_G[0]->currentText(), t("Fácil"));
    // A stored twin choice with one calf row, a destination "Cebo" without its
    // batch: shown as they are, nothing created.
    EXPECT_EQ(w.Cd_G[2]->currentText(), "2 Machos");
    EXPECT_EQ(pestanas(w), QStringList({" Ficha - Ternero"}));
    EXPECT_EQ(w.Cd_T1[0]->currentText(), "Macho");
    EXPECT_EQ(w.Ct_T1[1]->text(), "");  // a birth weight of 0
    EXPECT_EQ(w.Ct_T1[8]->text(), "1");
    EXPECT_EQ(w.Ct_T1[29]->text(), "1");
    EXPECT_EQ(w.Ct_Toro[0]->text(), "Rubio");
    EXPECT_EQ(w.Ct_Toro[1]->text(), "Rubio");
    EXPECT_EQ(w.Id_Toro->text(), "3");
    EXPECT_FALSE(w.B_FichaCebo[0]->isHidden());
    EXPECT_EQ(w.IdCebos[0], 9);
    EXPECT_EQ(contenido(), antes);

    // Twins whose second calf goes to fattening, with a batch changed by hand.
    ui::descargar<Partos>();
    Partos& g = abrirParto(2025, "2");
    EXPECT_EQ(pestanas(g), QStringList({" Ficha - Ternero 1", " Ternero 2"}));
    EXPECT_FALSE(g.Frame[1]->isHidden());
    EXPECT_TRUE(g.Frame[2]->isHidden());
    EXPECT_EQ(g.IdPartos, (std::array<std::int64_t, 2>{5, 6}));
    EXPECT_TRUE(g.B_FichaCebo[0]->isHidden());
    EXPECT_FALSE(g.B_FichaCebo[1]->isHidden());
    QTest::mouseClick(g.TabGeneral, Qt::LeftButton, {}, g.TabGeneral->tabRect(1).center());
    EXPECT_EQ(g.PestanaActual, 2);
    EXPECT_FALSE(g.Frame[2]->isHidden());
    EXPECT_TRUE(g.Frame[1]->isHidden());
    EXPECT_EQ(g.Ct_T1[41]->text(), "01/06/2025");
    EXPECT_EQ(contenido(), antes);
    EXPECT_TRUE(c.mensajes.vistos.empty());

    // A calving without rows is said so.
    ui::descargar<Partos>();
    abrirParto(2024, "9");
    EXPECT_EQ(c.mensajes.ultimo().texto,
              t("No ha sido posible realizar la operación 'Mostrar Datos del Parto'\n\nInténtelo otra vez"));
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
}

// A calf's date that is none, on the tab not shown: every save refuses it
// before anything is written, and the box comes into sight to be corrected.
TEST_F(PartosPrueba, FechaDeTerneroMalEscrita) {
    const QString antes = contenido();
    Partos& w = abrirParto(2025, "2");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* destete = w.Ct_T1[kCajasIndices[1].fechaDestete];
    destete->setText("31/06/2025");
    w.Ct_T1[kSaneamiento[0]]->setText("S-9");
    for (QPushButton* b : {w.B_Aceptar, w.B_FichaCebo[1], w.B_Siguiente}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_EQ(w.PestanaActual, 1);
        const auto vistos = c.mensajes.vistos.size();
        b->click();
        ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
        EXPECT_EQ(c.mensajes.ultimo().texto, t("La fecha no es correcta, dd/mm/aa"));
        EXPECT_EQ(w.PestanaActual, 2);
        EXPECT_EQ(w.TabGeneral->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), destete);
        EXPECT_EQ(destete->selectedText(), "31/06/2025");
        EXPECT_TRUE(ui::cargado<Partos>());
        EXPECT_EQ(contenido(), antes);
        QTest::mouseClick(w.TabGeneral, Qt::LeftButton, {}, w.TabGeneral->tabRect(0).center());
    }
    // The close box asks nothing: the date is there to be corrected.
    w.close();
    EXPECT_EQ(c.mensajes.ultimo().texto, t("La fecha no es correcta, dd/mm/aa"));
    EXPECT_TRUE(ui::cargado<Partos>());
    destete->setText("30/06/2025");
    w.B_Aceptar->click();
    EXPECT_FALSE(ui::cargado<Partos>());
    EXPECT_EQ(fila("SELECT FechaDestete, RegSaneam FROM T_Partos WHERE Id_Parto IN (6, 5) ORDER BY Id_Parto"),
              QStringList({"", "S-9"}));
    EXPECT_EQ(valor("SELECT FechaDestete FROM T_Partos WHERE Id_Parto = 6"), "2025-06-30");
}

TEST_F(PartosPrueba, GemelosCreadosYBorrados) {
    Partos& w = abrirParto(2024, "1");
    Conexion().exec("UPDATE T_Partos SET Gemelar = 'No' WHERE Id_Parto = 1");
    elegirTexto(w.Cd_G[2], "No");
    w.Ct_T1[20]->setText("S-22");  // typed, not saved
    w.Ct_T1[8]->setText("2");
    elegir(w.Cd_G[2], "Macho y Hembra");
    EXPECT_EQ(pestanas(w), QStringList({" Ficha - Ternero 1", " Ternero 2"}));
    EXPECT_EQ(w.IdPartos[1], 7);  // the table's next Id_Parto
    EXPECT_EQ(w.Ct_T1[20]->text(), "S-22");
    EXPECT_EQ(fila("SELECT Id_Parto, Año_Ref, N_Parto, Fecha_Parto, Gemelar, Semental, Id_Semental, CuartosPerdidos,"
                   " Sexo, RegSaneam, Id_Cebo FROM T_Partos WHERE Id_Parto = 7"),
              QStringList({"7", "2024", "1", "2024-01-10", "Macho y Hembra", "Rubio", "3", "2", "", "", ""}));
    EXPECT_EQ(fila("SELECT Gemelar, RegSaneam, CuartosPerdidos, Sexo FROM T_Partos WHERE Id_Parto = 1"),
              QStringList({"Macho y Hembra", "S-22", "2", "Macho"}));
    EXPECT_EQ(w.Ct_T1[29]->text(), "2");
    EXPECT_EQ(w.Cd_T1[13]->currentIndex(), -1);  // the choice sets no sex
    // Both rows take the calving's values, each its own calf's.
    elegirTexto(w.Cd_G[0], t("Cesárea"));
    elegirTexto(w.Cd_T1[13], "Hembra");
    w.Ct_T1[4]->setText("01/05/2024");
    ASSERT_TRUE(w.GuardarParto());
    EXPECT_EQ(valor("SELECT group_concat(DifParto || '/' || ifnull(Sexo, '') || '/' || ifnull(FechaSecado, ''), ' ')"
                    " FROM (SELECT * FROM T_Partos WHERE Año_Ref = 2024 ORDER BY Id_Parto)"),
              t("Cesárea/Macho/2024-02-10 Cesárea/Hembra/2024-05-01"));

    // The second calf to fattening, then "No": asked, No keeps everything.
    elegir(w.Cd_T1[17], "Cebo");
    ASSERT_EQ(filas("SELECT 1 FROM T_Cebo WHERE Id_Parto = 7"), 1);
    c.mensajes.responder(ui::Respuesta::No);
    elegir(w.Cd_G[2], "No");
    EXPECT_EQ(c.mensajes.ultimo().texto,
              t("Esta operación eliminará los datos del 2º Ternero, Desea continuar?\nTambién se eliminará su ficha de cebo."));
    EXPECT_EQ(w.Cd_G[2]->currentText(), "Macho y Hembra");
    EXPECT_EQ(filas("SELECT 1 FROM T_Partos WHERE Id_Parto = 7"), 1);
    c.mensajes.responder(ui::Respuesta::Si);
    elegir(w.Cd_G[2], "No");
    EXPECT_EQ(filas("SELECT 1 FROM T_Partos WHERE Id_Parto = 7"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_Cebo WHERE Id_Parto = 7"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_Cebo WHERE Id_Cebo = 7 AND Id_Ganadero = 26"), 1);  // another farm's
    EXPECT_EQ(valor("SELECT Gemelar FROM T_Partos WHERE Id_Parto = 1"), "No");
    EXPECT_EQ(w.IdPartos[1], 0);
    EXPECT_EQ(pestanas(w), QStringList({" Ficha - Ternero"}));
    w.B_Aceptar->click();
    EXPECT_EQ(filas("SELECT 1 FROM T_Partos WHERE Id_Vaca = 2500001 AND Año_Ref = 2024"), 1);
}

TEST_F(PartosPrueba, DestinoCeboYEnlaceConElLote) {
    Partos& w = abrirParto(2024, "1");
    // A link to a batch that is gone opens the batch window on a new batch.
    EnlaceFormularios vistos;
    comandos::registrar(comandos::kCebo, [&] { vistos = modulo().enlace; });
    w.B_FichaCebo[0]->click();
    EXPECT_EQ(vistos.OrigenCebo, 21);
    EXPECT_EQ(vistos.Id_CeboActual, 0);
    Conexion().exec("UPDATE T_Partos SET Id_Cebo = NULL WHERE Id_Parto = 1");
    w.Ct_T1[9]->setText("01/09/2024");
    elegir(w.Cd_T1[6], "VentaD");
    EXPECT_TRUE(w.B_FichaCebo[0]->isHidden());
    elegir(w.Cd_T1[6], "Cebo");
    EXPECT_FALSE(w.B_FichaCebo[0]->isHidden());
    // The farm's next number, linked both ways, in step with the calf.
    EXPECT_EQ(fila("SELECT Id_Cebo, Id_Ganadero, Id_Parto, Id_Vaca, AñoRef, N_Parto, Origen, Sexo, FechaNac, FechaCebo,"
                   " Saneamiento, Cambiado FROM T_Cebo WHERE Id_Parto = 1"),
              QStringList({"3", "25", "1", "2500001", "2024", "1", "Propio", "Macho", "2024-01-10", "2024-09-01", "S-1", "0"}));
    EXPECT_EQ(valor("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = 1"), "3");
    elegir(w.Cd_T1[6], "Cebo");  // found: nothing more
    EXPECT_EQ(filas("SELECT 1 FROM T_Cebo WHERE Id_Ganadero = 25"), 3);
    // A calf without an origin is the farm's own: the save keeps its batch "Propio".
    EXPECT_TRUE(w.GuardarParto());
    EXPECT_EQ(valor("SELECT Origen FROM T_Cebo WHERE Id_Cebo = 3 AND Id_Ganadero = 25"), "Propio");
    // The origin follows at once; the save keeps the batch in step.
    elegir(w.Cd_T1[5], "Comprado");
    EXPECT_EQ(valor("SELECT Origen FROM T_Cebo WHERE Id_Cebo = 3 AND Id_Ganadero = 25"), "Comprado");

    // The fattening sheet: saved, shown again, the batch window opened on the calf's batch.
    w.Ct_T1[20]->setText("S-9");
    w.B_FichaCebo[0]->click();
    EXPECT_EQ(vistos.OrigenCebo, 21);
    EXPECT_EQ(vistos.Id_CeboActual, 3);
    EXPECT_EQ(vistos.Id_GanaderoCebo, 25);
    EXPECT_EQ(vistos.Id_PartoCebo, 1);
    EXPECT_EQ(vistos.Id_VacaParto, 2500001);
    EXPECT_EQ(valor("SELECT Saneamiento FROM T_Cebo WHERE Id_Cebo = 3 AND Id_Ganadero = 25"), "S-9");

    // Leaving "Cebo" asks first; No puts "Cebo" back and keeps the batch.
    c.mensajes.responder(ui::Respuesta::No);
    elegir(w.Cd_T1[6], "Recría");
    EXPECT_EQ(c.mensajes.ultimo().texto,
              t("Si cambia el destino se eliminará la ficha de cebo del ternero. ¿Desea continuar?"));
    EXPECT_EQ(w.Cd_T1[6]->currentText(), "Cebo");
    EXPECT_EQ(filas("SELECT 1 FROM T_Cebo WHERE Id_Parto = 1"), 1);
    // The calf rows and the batch are saved together: a batch that cannot be written keeps the calf as it was.
    Conexion().exec("CREATE TRIGGER bloqueo BEFORE UPDATE ON T_Cebo BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    w.Ct_T1[20]->setText("S-11");
    EXPECT_FALSE(w.GuardarParto());
    EXPECT_EQ(valor("SELECT RegSaneam FROM T_Partos WHERE Id_Parto = 1"), "S-9");
    Conexion().exec("DROP TRIGGER bloqueo");
    // A batch marked as changed by hand is neither refreshed by the save nor deleted without saying so.
    Conexion().exec("UPDATE T_Cebo SET Cambiado = 1 WHERE Id_Parto = 1");
    w.Ct_T1[20]->setText("S-10");
    EXPECT_TRUE(w.GuardarParto());
    EXPECT_EQ(valor("SELECT Saneamiento FROM T_Cebo WHERE Id_Parto = 1"), "S-9");
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(w.Cd_T1[6], Qt::Key_Delete);  // no choice counts as leaving "Cebo"
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("cambiada a mano"));
    EXPECT_EQ(filas("SELECT 1 FROM T_Cebo WHERE Id_Parto = 1"), 0);
    EXPECT_EQ(valor("SELECT ifnull(Id_Cebo, 'nulo') FROM T_Partos WHERE Id_Parto = 1"), "nulo");
    EXPECT_TRUE(w.B_FichaCebo[0]->isHidden());
    EXPECT_EQ(filas("SELECT 1 FROM T_Cebo"), 3);  // the farm's others and the other farm's
}

TEST_F(PartosPrueba, IndicesDeDesteteEnLaVentana) {
    Partos& w = abrirParto(2024, "1");
    // The caption over the indices reads as one.
    int titulos = 0;
    for (const QLabel* l : w.findChildren<QLabel*>()) titulos += l->text() == "Indices Productivos";
    EXPECT_GE(titulos, 1);
    w.Ct_G[2]->setText("01/03/2004");
    w.Ct_T1[1]->setText("40");
    w.Ct_T1[9]->setText("28/09/2004");
    w.Ct_T1[14]->setText("01/07/2004");
    w.Ct_T1[15]->setText("160");
    EXPECT_EQ(w.Ct_T1[6]->text(), "211");
    EXPECT_EQ(w.Ct_T1[10]->text(), "248");
    EXPECT_EQ(w.Ct_T1[7]->text(), "986");
    // A calf that gained nothing shows no gain.
    w.Ct_T1[15]->setText("40");
    EXPECT_EQ(w.Ct_T1[10]->text(), "40");
    EXPECT_EQ(w.Ct_T1[7]->text(), "");
    // Weaned before it was born: nothing, and why.
    w.Ct_T1[9]->setText("28/02/2004");
    EXPECT_EQ(w.Ct_T1[6]->text(), "");
    EXPECT_FALSE(w.AvisoIndices[0]->text().isEmpty());
    w.Ct_T1[9]->setText("28/09/2004");
    w.Ct_T1[15]->setText("160");
    EXPECT_TRUE(w.AvisoIndices[0]->text().isEmpty());
    // A typed age lasts until the next change; the save stores the indices worked out.
    w.Ct_T1[6]->setText("0");
    EXPECT_EQ(w.Ct_T1[6]->text(), "0");
    // Accepting closes only once the calving is saved.
    Conexion().exec("CREATE TRIGGER bloqueo BEFORE UPDATE ON T_Partos BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    w.B_Aceptar->click();
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("bloqueado"));
    EXPECT_TRUE(ui::cargado<Partos>());
    Conexion().exec("DROP TRIGGER bloqueo");
    w.B_Aceptar->click();
    EXPECT_FALSE(ui::cargado<Partos>());
    EXPECT_EQ(fila("SELECT Fecha_Parto, EdadDestete, PesoDestete, GDestete, PesoNac, Peso FROM T_Partos WHERE Id_Parto = 1"),
              QStringList({"2004-03-01", "211", "248", "986", "40", "160"}));
    EXPECT_EQ(modulo().enlace.N_PartoActual, "0");
}

TEST_F(PartosPrueba, NavegacionFechaYToro) {
    Partos& w = abrirParto(2024, "1");
    w.B_Anterior->click();  // the first calving: saved, stays
    EXPECT_EQ(w.Ct_G[0]->text(), "1");
    w.B_Siguiente->click();
    w.B_Siguiente->click();  // the last: stays
    EXPECT_EQ(w.Ct_G[0]->text(), "2");
    w.B_Anterior->click();
    EXPECT_EQ(pestanas(w), QStringList({" Ficha - Ternero"}));

    // A date that is no date, or none, stops every way out and is never stored.
    struct Caso { const char* fecha; const char* mensaje; const char* titulo; };
    for (const Caso& caso : {Caso{"31/02/2024", "La fecha no es correcta, dd/mm/aa", "Atención!"},
                             Caso{"", "Debe indicar la fecha de parto", "Atención"}}) {
        w.Ct_G[2]->setText(caso.fecha);
        for (QPushButton* b : {w.B_Siguiente, w.B_IrCubricion, w.B_Aceptar}) {
            b->click();
            EXPECT_EQ(c.mensajes.ultimo().texto, t(caso.mensaje)) << b->objectName().toStdString();
            EXPECT_EQ(c.mensajes.ultimo().titulo, t(caso.titulo));
            EXPECT_EQ(w.focusWidget(), w.Ct_G[2]);
        }
        EXPECT_TRUE(ui::cargado<Partos>());
        EXPECT_EQ(w.Ct_G[0]->text(), "1");
        EXPECT_EQ(valor("SELECT Fecha_Parto FROM T_Partos WHERE Id_Parto = 1"), "2024-01-10");
    }
    // The close box: a mistyped date stays to be corrected; without one it
    // asks before it closes without saving.
    w.Ct_G[2]->setText("31/02/2024");
    const auto vistos = c.mensajes.vistos.size();
    w.close();
    ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
    EXPECT_EQ(c.mensajes.ultimo().texto, t("La fecha no es correcta, dd/mm/aa"));
    EXPECT_TRUE(ui::cargado<Partos>());
    w.Ct_G[2]->clear();
    c.mensajes.responder(ui::Respuesta::No);
    w.close();
    EXPECT_TRUE(c.mensajes.ultimo().texto.startsWith(t("No se han podido guardar los datos del parto")));
    EXPECT_TRUE(ui::cargado<Partos>());
    w.Ct_G[2]->setText("11/01/2024");

    // The sire from the farm's bulls; a name edited keeps no code.
    {
        RespuestaSelector respuesta(1, QStringLiteral("4"));
        w.IconoBusDato[1]->alPulsar();
        EXPECT_EQ(respuesta.titulo, " Selector de Sementales - Padres");
    }
    EXPECT_EQ(w.Ct_Toro[0]->text(), "Negro");
    EXPECT_EQ(w.Ct_Toro[1]->text(), "Negro");
    EXPECT_EQ(w.Id_Toro->text(), "4");
    QTest::keyClicks(w.Ct_Toro[1], "s");
    EXPECT_EQ(w.Ct_Toro[0]->text(), "Negros");
    EXPECT_EQ(w.Id_Toro->text(), "");
    // The way to the cycle saves and hands the calving over to the add-cycle dialog.
    std::vector<QString> mostradas;
    ui::usarEjecutorModal([&](QWidget& v) {
        mostradas.push_back(v.windowTitle());
        if (auto* d = dynamic_cast<AnadirCubricion*>(&v)) mostradas.push_back(d->CT_Estandar[0]->text());
        return 0;
    });
    w.B_IrCubricion->click();
    ui::usarEjecutorModal({});
    EXPECT_FALSE(ui::cargado<Partos>());
    EXPECT_EQ(mostradas, (std::vector<QString>{"Ir a Cubriciones", "2024"}));
    const EnlaceFormularios& e = modulo().enlace;
    EXPECT_EQ(e.Id_VacaCubricion, 2500001);
    EXPECT_EQ(e.AnioRefCubricion, 2024);
    EXPECT_EQ(e.N_PartoActual, "1");
    EXPECT_EQ(e.FechaPartoCubricion, "11/01/2024");
    EXPECT_EQ(fila("SELECT Fecha_Parto, Semental, Id_Semental FROM T_Partos WHERE Id_Parto = 1"),
              QStringList({"2024-01-11", "Negros", ""}));
}

#include "SementalesPrueba.h"
#include "shell/Modulo.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Ficha.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

QStringList lineas(const char* tabla, std::int64_t toro) {
    QStringList l;
    for (const auto& f : Conexion().query(QStringLiteral("SELECT * FROM %1 WHERE Id_Animal = ? ORDER BY ANatural").arg(tabla),
                                          {toro})) {
        QStringList celdas;
        for (int i = 1; i < f.columnCount(); ++i) celdas << f.text(i);
        l << celdas.join('|');
    }
    return l;
}

// A new line typed into a grid's row: the year, then the texts of the further boxes, then Enter.
void nuevaLinea(EditorAnual& e, const QString& anio, const QStringList& resto = {}) {
    QTest::keyClick(e.Rejilla, Qt::Key_Insert);
    QTest::keyClicks(e.caja(1), anio);
    int col = 2;
    for (const QString& t : resto) {
        if (QLineEdit* c = e.caja(col)) c->setText(t);
        else e.lista(col)->setEditText(t);
        ++col;
    }
    QTest::keyClick(e.caja(1), Qt::Key_Return);
}

}  // namespace

TEST_F(SementalesPrueba, RejillasCarganYGuardanCadaUnaLaSuya) {
    db::Database& b = Conexion();
    for (int anio : {2003, 2005, 2004}) b.insert("T_PatologiaSem", {{"Id_Animal", 57001}, {"ANatural", anio}, {"Edad", 2}});
    b.insert("T_PatologiaSemR", {{"Id_Animal", 57001}, {"ANatural", 2004}, {"VIBR", "01/04/2023"}});
    b.insert("T_PatologiaSem", {{"Id_Animal", 6001}, {"ANatural", 2005}});
    Sementales& w = abrirToro("57001");
    EditorAnual& s = *w.GridPatologia;
    EditorAnual& r = *w.GridPatologiaR;
    EXPECT_EQ(s.celda(0, 1), "AñoNat");
    EXPECT_EQ(s.celda(1, 1), "2005");  // latest first
    EXPECT_EQ(s.celda(3, 1), "2003");
    EXPECT_EQ(r.celda(0, 4), "V.Neospora");
    EXPECT_FALSE(w.Ct_IBN->isEnabled());  // both rows closed

    // A line open in each grid: each commit writes its own grid's line.
    ASSERT_TRUE(s.AbrirLinea(2));  // 2004
    QTest::keyClick(r.Rejilla, Qt::Key_Insert);
    EXPECT_EQ(s.FilaEdicion, 2);
    EXPECT_EQ(r.FilaEdicion, 0);
    w.Cb_IBR[0]->setEditText("Dudosa");
    w.Ct_IBN->setText("2006");
    w.Cb_IBN[0]->setCurrentIndex(1);  // a date of the farm
    w.Cb_IBN[3]->setEditText("Texto libre");
    QTest::keyClick(w.Cb_IBN[3], Qt::Key_Return);  // Enter in a list of the row commits
    QTest::keyClick(w.Cb_IBR[0], Qt::Key_Return);
    EXPECT_EQ(lineas("T_PatologiaSem", 57001), (QStringList{"2003|2||||||", "2004|2|Dudosa|||||", "2005|2||||||"}));
    EXPECT_EQ(lineas("T_PatologiaSemR", 57001),
              (QStringList{"2004|01/04/2023|||||", "2006|01/10/2023|||Texto libre||"}));
    EXPECT_EQ(lineas("T_PatologiaSem", 6001), QStringList{"2005|||||||"});

    // A new line with a year already there is refused and stays open.
    nuevaLinea(s, "2003");
    EXPECT_EQ(c.mensajes.ultimo().texto, "Ya existe una línea para el año natural 2003");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
    EXPECT_TRUE(s.filaAbierta());
    QTest::keyClick(s.caja(1), Qt::Key_Escape);
    EXPECT_FALSE(s.filaAbierta());
    EXPECT_EQ(s.Rows(), 4);
}

// A vaccination date stored with a two-digit year shows with four, as every
// date; another text shows as it is.
TEST_F(SementalesPrueba, VacunasConAnioDeDosCifrasSeVenConCuatro) {
    Conexion().insert("T_PatologiaSemR",
                      {{"Id_Animal", 57001}, {"ANatural", 2010}, {"VIBR", "12/03/10"}, {"VBVD", "sin vacunar"}});
    Sementales& w = abrirToro("57001");
    const EditorAnual& r = *w.GridPatologiaR;
    EXPECT_EQ(r.celda(1, 2), "12/03/2010");
    EXPECT_EQ(r.celda(1, 3), "sin vacunar");
    EXPECT_GE(r.Rejilla->columnWidth(2), r.Rejilla->fontMetrics().horizontalAdvance("12/03/2010"));
}

TEST_F(SementalesPrueba, LineasYModificacionDelToro) {
    Sementales& w = abrirToro("57001");
    // A committed serology line leaves the bull shown; a vaccination line puts it into modification.
    nuevaLinea(*w.GridPatologia, "2024", {"3", "Negativa"});
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(lineas("T_PatologiaSem", 57001), QStringList{"2024|3|Negativa|||||"});
    EXPECT_EQ(w.GridPatologia->Rows(), 2);  // the first line took the blank line
    nuevaLinea(*w.GridPatologiaR, "2024");
    EXPECT_EQ(botones(w), kEditando);
    w.B_Cancelar->click();
    EXPECT_EQ(lineas("T_PatologiaSemR", 57001).size(), 1);  // cancelling the bull does not undo the line

    // Deleting a line asks, then starts the modification and writes the table at once.
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(w.GridPatologia->Rejilla, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Confirme Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Eliminar");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_TRUE(lineas("T_PatologiaSem", 57001).isEmpty());
    EXPECT_TRUE(w.GridPatologia->lineaVacia(1));
}

TEST_F(SementalesPrueba, GuardadoDeRejillaQueFallaDejaLaTabla) {
    for (int anio : {2003, 2004}) Conexion().insert("T_PatologiaSemR", {{"Id_Animal", 57001}, {"ANatural", anio}});
    Conexion().exec("CREATE TRIGGER falla BEFORE INSERT ON T_PatologiaSemR WHEN NEW.ANatural = 2099"
                    " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Sementales& w = abrirToro("57001");
    const QStringList antes = lineas("T_PatologiaSemR", 57001);
    nuevaLinea(*w.GridPatologiaR, "2099");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    EXPECT_EQ(lineas("T_PatologiaSemR", 57001), antes);
    EXPECT_EQ(w.GridPatologiaR->Rows(), 3);
    EXPECT_TRUE(ui::cargado<Sementales>());
}

TEST_F(SementalesPrueba, LineasDeUnAltaCancelada) {
    Conexion().insert("T_PatologiaSem", {{"Id_Animal", 6001}, {"ANatural", 2020}});
    Sementales& w = abrirToro("57001");
    w.B_Anadir->click();
    ASSERT_EQ(w.CT_Estandar[0]->text(), "57002");
    nuevaLinea(*w.GridPatologia, "2024");  // stored under the proposed code at once
    nuevaLinea(*w.GridPatologiaR, "2024");
    EXPECT_EQ(lineas("T_PatologiaSem", 57002).size(), 1);

    // A code another bull holds: its lines are not written over.
    w.CT_Estandar[0]->setText("6001");
    nuevaLinea(*w.GridPatologia, "2025");
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("Codigo no Valido, Cambielo por Otro"));
    EXPECT_EQ(lineas("T_PatologiaSem", 6001), QStringList{"2020|||||||"});
    QTest::keyClick(w.CT_Estandar[22], Qt::Key_Escape);

    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Rubio");
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSem WHERE Id_Animal = 57002"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSemR WHERE Id_Animal = 57002"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSem WHERE Id_Animal = 6001"), 1);

    // Saved, the new bull keeps the lines written while it was added.
    w.B_Anadir->click();
    nuevaLinea(*w.GridPatologia, "2024");
    w.CT_Estandar[1]->setText("Nuevo");
    w.B_Guardar->click();
    EXPECT_EQ(w.ficha->ClaveActual, 57002);
    EXPECT_EQ(lineas("T_PatologiaSem", 57002), QStringList{"2024|||||||"});
    EXPECT_EQ(w.GridPatologia->celda(1, 1), "2024");

    // Lines of an add the window is closed on go as well.
    w.B_Anadir->click();
    nuevaLinea(*w.GridPatologiaR, "2024");
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSemR WHERE Id_Animal = 57003"), 1);
    w.close();
    EXPECT_FALSE(ui::cargado<Sementales>());
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSemR WHERE Id_Animal = 57003"), 0);
}

TEST_F(SementalesPrueba, LineasSoloDelToroMostrado) {
    Conexion().insert("T_PatologiaSem", {{"Id_Animal", 6001}, {"ANatural", 2020}});
    Sementales& w = abrirToro("57001");
    w.CT_Estandar[0]->setText("6001");  // typed, not loaded
    nuevaLinea(*w.GridPatologia, "2024");
    EXPECT_EQ(lineas("T_PatologiaSem", 57001), QStringList{"2024|||||||"});
    EXPECT_EQ(lineas("T_PatologiaSem", 6001), QStringList{"2020|||||||"});
}

TEST_F(SementalesPrueba, NotaDePatologia) {
    Conexion().exec("UPDATE T_Sementales SET ObsPatologia = 'otra nota' WHERE Id_Semental = 6001");
    Sementales& w = abrirToro("57001");
    EXPECT_FALSE(w.B_GuardarPato->isEnabled());
    const QString nota = "Cojera de l'anterior; revisar \"pronto\"' OR 1=1 --";
    w.CT_Estandar21->setFocus();
    QTest::keyClick(w.CT_Estandar21, Qt::Key_A);
    EXPECT_TRUE(w.B_GuardarPato->isEnabled());
    EXPECT_TRUE(w.B_CancelarPato->isEnabled());
    EXPECT_EQ(botones(w), kMostrado);  // the note never starts the modification
    w.CT_Estandar21->setPlainText(nota);
    w.B_GuardarPato->click();
    EXPECT_FALSE(w.B_GuardarPato->isEnabled());
    EXPECT_FALSE(w.B_CancelarPato->isEnabled());
    EXPECT_EQ(Conexion().scalar("SELECT ObsPatologia FROM T_Sementales WHERE Id_Semental = 57001").toText(), nota);
    EXPECT_EQ(Conexion().scalar("SELECT ObsPatologia FROM T_Sementales WHERE Id_Semental = 6001").toText(), "otra nota");

    // Cancel shows the stored note again; it also comes back on a later load.
    QTest::keyClick(w.CT_Estandar21, Qt::Key_B);
    w.CT_Estandar21->setPlainText("a medias");
    w.B_CancelarPato->click();
    EXPECT_EQ(w.CT_Estandar21->toPlainText(), nota);
    teclearCodigo(w, "6001");
    teclearCodigo(w, "57001");
    EXPECT_EQ(w.CT_Estandar21->toPlainText(), nota);

    // An empty note is stored as Null.
    QTest::keyClick(w.CT_Estandar21, Qt::Key_B);
    w.CT_Estandar21->clear();
    w.B_GuardarPato->click();
    EXPECT_TRUE(Conexion().scalar("SELECT ObsPatologia FROM T_Sementales WHERE Id_Semental = 57001").isNull());
}

TEST_F(SementalesPrueba, UnaLineaSinAnioNoSePierde) {
    Conexion().insert("T_PatologiaSem", {{"Id_Animal", 57001}, {"ANatural", 2004}, {"IBRsp", "Negativa"}});
    Sementales& w = abrirToro("57001");
    EditorAnual& s = *w.GridPatologia;
    // Results typed without a year: refused, and the row stays open with what was typed.
    nuevaLinea(s, "", {"3", "Positiva"});
    ASSERT_FALSE(c.mensajes.vistos.empty());
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe indicar el año de la línea.");
    EXPECT_EQ(s.FilaEdicion, 0);
    EXPECT_TRUE(s.caja(1)->isEnabled());
    // A stored line whose year is cleared is not deleted behind the user's back.
    QTest::keyClick(s.caja(1), Qt::Key_Escape);
    ASSERT_TRUE(s.AbrirLinea(1));
    s.caja(1)->clear();
    QTest::keyClick(s.caja(1), Qt::Key_Return);
    EXPECT_EQ(lineas("T_PatologiaSem", 57001), QStringList{"2004||Negativa|||||"});
}

TEST_F(SementalesPrueba, UnaRejillaQueNoSePudoLeerNoBorraLoGuardado) {
    for (int anio : {2003, 2004}) Conexion().insert("T_PatologiaSem", {{"Id_Animal", 57001}, {"ANatural", anio}});
    Sementales& w = abrirToro("57001");
    const QStringList antes = lineas("T_PatologiaSem", 57001);
    Conexion().exec("ALTER TABLE T_PatologiaSem RENAME TO T_Apartada");
    w.GridPatologia->Cargar();  // the read fails: the grid is left empty
    Conexion().exec("ALTER TABLE T_Apartada RENAME TO T_PatologiaSem");
    const auto vistos = c.mensajes.vistos.size();
    nuevaLinea(*w.GridPatologia, "2005");
    ASSERT_GT(c.mensajes.vistos.size(), vistos);
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(lineas("T_PatologiaSem", 57001), antes);
}

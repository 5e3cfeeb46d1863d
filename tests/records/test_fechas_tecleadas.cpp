// Typed dates in every record window, on the sample association. A
// mistyped date: the box is entered and its whole text replaced by keys, the
// save refuses the date before it writes anything, the box gets the focus
// back with the text selected, the window stays as it was, and the good
// stored date is still there. Blanks around a date, in those windows and in
// a year grid: the date is stored, and blanks only are an empty box.
#include "BotonesFicha.h"
#include "CarpetaPrueba.h"
#include "ImpresionQt.h"

#include "Clock.h"
#include "records/breeding/CamposTernero.h"
#include "records/breeding/Cubriciones.h"
#include "records/breeding/Partos.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/RejillasMamitis.h"
#include "records/cows/Vacas.h"
#include "records/farms/Cebo.h"
#include "records/farms/Ganaderos.h"
#include "records/veterinarians_bulls/Sementales.h"
#include "records/veterinarians_bulls/Veterinarios.h"
#include "shell/Modulo.h"
#include "shell/familias/EditorAnual.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// A record of the sample with the date stored, shown in its window.
struct Abierta {
    QWidget* ventana = nullptr;
    QLineEdit* fecha = nullptr;    // the date box
    QWidget* guardar = nullptr;    // the button that saves (or leaves, saving first), or a grid's list Enter commits
    QPushButton* edicion = nullptr;  // enabled while the record is being changed; none: no edit state
};

// Saved as the user saves: a click on the button, or Enter in the grid's row.
void guardar(const Abierta& a) {
    if (qobject_cast<QPushButton*>(a.guardar)) QTest::mouseClick(a.guardar, Qt::LeftButton);
    else QTest::keyClick(a.guardar, Qt::Key_Return);
}

struct Caso {
    const char* ventana;
    const char* tabla;
    const char* clave;    // the record's key as one text (SQL)
    const char* columna;  // the stored date
    const char* otras;    // what else the record must be
    std::function<Abierta(const QString& clave)> abrir;
    bool vaciaConserva = false;  // an empty box keeps the stored date (otherwise: Null)

    QString guardada(const QString& registro) const {
        return Conexion()
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t(columna), t(tabla), t(clave)), {registro})
            .toText();
    }
    // A record of the sample with the date stored.
    QString registro() const {
        return Conexion()
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NOT NULL AND %4 ORDER BY 1")
                        .arg(t(clave), t(tabla), t(columna), t(otras)))
            .toText();
    }
};

void teclearEn(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    QTest::keyClick(caja, Qt::Key_Return);
}

template <class T>
T& mostrada() {
    T& w = ui::formulario<T>();
    w.show();
    return w;
}

// The cow window showing cow `clave`, through her ear tag typed and Enter.
Vacas& vacaPorCrotal(const QString& clave) {
    modulo().enlace.OrigenVacas = 2;
    Vacas& w = mostrada<Vacas>();
    const QString crotal = Conexion().scalar(t("SELECT Crotal FROM T_Vacas WHERE Id_Vaca = ?"), {clave}).toText();
    w.CT_Estandar[kCrotal]->clear();
    QTest::keyClicks(w.CT_Estandar[kCrotal], crotal);
    QTest::keyClick(w.CT_Estandar[kCrotal], Qt::Key_Return);
    return w;
}

// A window whose record comes up by its code typed in the first box and
// Enter, with its date in box `kFecha`.
template <class T, int kFecha>
Abierta porCodigo(const QString& clave) {
    T& w = ui::mostrarNoModal<T>();
    teclearEn(w.CT_Estandar[0], clave);
    return Abierta{&w, w.CT_Estandar[kFecha], w.B_Guardar, w.B_Guardar};
}

// A cycle or calving "cow|year|number": the cow in the cow window, then
// the window of T on it, named by the hand-over values `vaca` and `anio`.
template <class T>
T& deLaVaca(const QString& clave, double EnlaceFormularios::*vaca, double EnlaceFormularios::*anio) {
    const QStringList c = clave.split(QLatin1Char('|'));
    vacaPorCrotal(c[0]);
    EnlaceFormularios& e = modulo().enlace;
    e.*vaca = c[0].toDouble();
    e.*anio = c[1].toDouble();
    e.N_PartoActual = c[2];
    return mostrada<T>();
}

const Caso kCasos[] = {
    {"Veterinarios", "T_Veterinarios", "Id_Veterinario", "FechaAlta", "1", porCodigo<Veterinarios, 12>, true},
    {"Sementales", "T_Sementales", "Id_Semental", "FechaNac", "1", porCodigo<Sementales, 6>, true},
    {"Ganaderos", "T_Ganaderos", "Id_Ganadero", "FechaAlta", "Id_Ganadero > 1", porCodigo<Ganaderos, 12>, true},
    {"Cebo", "T_Cebo", "Id_Ganadero || '|' || Id_Cebo", "FechaNac", "Id_Parto IS NULL",
     [](const QString& clave) {
         EnlaceFormularios& e = modulo().enlace;
         e.OrigenCebo = 1;
         e.CeboNuevo = 0;
         e.Id_GanaderoCebo = clave.section(QLatin1Char('|'), 0, 0).toDouble();
         e.Id_CeboActual = clave.section(QLatin1Char('|'), 1, 1).toDouble();
         Cebo& w = mostrada<Cebo>();
         return Abierta{&w, w.CT_Estandar[1], w.B_Guardar, w.B_Guardar};
     }},
    {"Vacas", "T_Vacas", "Id_Vaca", "FechaNac", "Crotal IS NOT NULL",
     [](const QString& clave) {
         Vacas& w = vacaPorCrotal(clave);
         return Abierta{&w, w.CT_Estandar[kFechaNac], w.B_Guardar, w.B_Guardar};
     }},
    {"Cubriciones", "T_Cubriciones", "Id_Vaca || '|' || Año_Ref || '|' || N_Parto", "FechaIPR", "1",
     [](const QString& clave) {
         auto& w = deLaVaca<Cubriciones>(clave, &EnlaceFormularios::Id_VacaCubricion,
                                         &EnlaceFormularios::AnioRefCubricion);
         return Abierta{&w, w.Ct_FechaIPR, w.B_Cerrar, nullptr};
     }},
    {"Partos", "T_Partos p", "Id_Vaca || '|' || Año_Ref || '|' || N_Parto", "FechaDestete",
     "(SELECT count(*) FROM T_Partos o WHERE o.Id_Vaca = p.Id_Vaca AND o.Año_Ref = p.Año_Ref"
     " AND o.N_Parto = p.N_Parto) = 1",
     [](const QString& clave) {
         auto& w = deLaVaca<Partos>(clave, &EnlaceFormularios::Id_VacaParto, &EnlaceFormularios::AnioRefParto);
         return Abierta{&w, w.Ct_T1[kCajasIndices[0].fechaDestete], w.B_Aceptar, nullptr};
     }},
};

// The cow's mastitis vaccination grid (its date box takes any key): the
// line of the year opened from the grid by Enter.
const Caso kVacunasMamitis{
    "Vacunas de mamitis", "T_MAMIVACU", "Id_Vaca || '|' || AñoNat", "FechaVacu",
    "Id_Vaca IN (SELECT Id_Vaca FROM T_Vacas WHERE Crotal IS NOT NULL)", [](const QString& clave) {
        Vacas& w = vacaPorCrotal(clave.section(QLatin1Char('|'), 0, 0));
        QTest::mouseClick(w.TabGeneral, Qt::LeftButton, {}, w.TabGeneral->tabRect(Vacas::PestanaMamitis - 1).center());
        EditorAnual& g = *w.mamitis->Grid_MVacu;
        for (int fila = 1; fila < g.Rows(); ++fila)
            if (g.celda(fila, 0) == clave.section(QLatin1Char('|'), 1, 1)) g.ponerFilaActual(fila);
        QTest::keyClick(g.Rejilla, Qt::Key_Return);
        return Abierta{&w, g.filaAbierta() ? g.lista(2)->lineEdit() : nullptr, g.lista(2), nullptr};
    }};

class FechasTecleadas : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2024, 12, 2), QTime(9, 0)));
        c.abrirConexion();
    }
    void TearDown() override {
        ui::descargarTodos();
        Clock::release();
    }

    CarpetaPrueba c{CarpetaPrueba::Contenido::Ejemplo};
};

}  // namespace

TEST_F(FechasTecleadas, UnaFechaMalEscritaNoSeGuardaYVuelveASuCaja) {
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.ventana);
        const QString clave = caso.registro();
        ASSERT_FALSE(clave.isEmpty()) << "the sample has no such record";
        const QString guardada = caso.guardada(clave);
        const Abierta a = caso.abrir(clave);
        ASSERT_TRUE(a.ventana->isVisible());
        a.ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.ventana));
        QLineEdit* caja = a.fecha;
        ASSERT_FALSE(caja->text().isEmpty()) << "the stored date is shown";

        // Entering the box by a click selects the date; Ctrl+A does too; typing replaces it.
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() / 2, caja->height() / 2));
        QTest::qWait(0);
        EXPECT_EQ(caja->selectedText(), caja->text());
        caja->setCursorPosition(1);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(caja->selectedText(), caja->text());
        QTest::keyClicks(caja, "31/02/2024");
        ASSERT_EQ(caja->text(), "31/02/2024");
        if (a.edicion) {
            EXPECT_TRUE(a.edicion->isEnabled()) << "typing starts the change";
        }

        const auto vistos = c.mensajes.vistos.size();
        guardar(a);
        EXPECT_EQ(c.mensajes.vistos.size(), vistos + 1);
        if (c.mensajes.vistos.size() > vistos) {
            EXPECT_EQ(c.mensajes.vistos[vistos].texto, "La fecha no es correcta, dd/mm/aa");
            EXPECT_EQ(c.mensajes.vistos[vistos].titulo, t("Atención!"));
            EXPECT_EQ(c.mensajes.vistos[vistos].icono, ui::Icono::Exclamacion);
        }
        EXPECT_TRUE(a.ventana->isVisible());
        if (a.edicion) {
            EXPECT_TRUE(a.edicion->isEnabled()) << "still being changed";
        }
        EXPECT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(caja->text(), "31/02/2024");
        EXPECT_EQ(caja->selectedText(), "31/02/2024");
        EXPECT_EQ(caso.guardada(clave), guardada);
        ui::descargarTodos();
    }
}

// Blanks around a date typed by keys are no part of it: the date is stored
// without a message, and a box of blanks only does what an empty box does
// in that window. Boxes that take dates only drop the blanks as they are
// typed; the others hold them until the save.
TEST_F(FechasTecleadas, BlancosAlrededorDeLaFechaSeIgnoran) {
    std::vector<const Caso*> casos;
    for (const Caso& caso : kCasos) casos.push_back(&caso);
    casos.push_back(&kVacunasMamitis);
    for (const Caso* caso : casos) {
        SCOPED_TRACE(caso->ventana);
        const QString clave = caso->registro();
        ASSERT_FALSE(clave.isEmpty()) << "the sample has no such record";
        struct Paso { const char* tecleado; const char* guardada; };
        const Paso pasos[] = {{"06/11/2023 ", "2023-11-06"},
                              {" 7/11/23 ", "2023-11-07"},
                              {"  ", caso->vaciaConserva ? "2023-11-07" : ""}};
        for (const Paso& paso : pasos) {
            SCOPED_TRACE(paso.tecleado);
            const Abierta a = caso->abrir(clave);
            ASSERT_TRUE(a.fecha) << "the date box is open";
            QTest::keyClick(a.fecha, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(a.fecha, Qt::Key_Delete);
            QTest::keyClicks(a.fecha, t(paso.tecleado));
            const auto vistos = c.mensajes.vistos.size();
            guardar(a);
            EXPECT_EQ(c.mensajes.vistos.size(), vistos)
                << (c.mensajes.vistos.size() > vistos ? c.mensajes.ultimo().texto.toStdString() : std::string());
            EXPECT_EQ(caso->guardada(clave), paso.guardada);
            ui::descargarTodos();
        }
    }
}

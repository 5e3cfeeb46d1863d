#pragma once
#include "db/Database.h"
#include "shell/familias/Eventos.h"
#include "ui/KeyFilters.h"
#include "ui/MessageService.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QScrollArea;
class QTableWidget;

// How a cell's text is stored, and a stored value shown in the cell.
enum class ValorCelda {
    Texto,   // the text as typed; Null when empty
    Entero,  // a whole number when the text is one, otherwise the text as typed; Null when empty
    Numero,  // a number read with the decimal comma; Null when the text reads as none
    Fecha,   // a day/month/year date, stored ISO and shown dd/mm/yyyy; Null when the text is none
    // Any text, stored as typed; a stored text that reads as a day/month/year
    // date (an old "dd/mm/yy") is shown dd/mm/yyyy, as every date is.
    TextoFecha,
};
db::Value valorGuardado(ValorCelda valor, const QString& texto);
QString textoCelda(ValorCelda valor, const db::Value& guardado);

// The control of the input row that edits a column.
enum class Entrada { Ninguna, Caja, Lista, ListaEditable };

struct ColumnaAnual {
    QString titulo;   // caption in the heading row
    int ancho = 0;    // twips; 0 hides the column
    QString campo;    // the table's column; empty: not stored
    Entrada entrada = Entrada::Caja;
    ValorCelda valor = ValorCelda::Texto;
    std::optional<ui::FiltroTexto> filtro;  // keys its box accepts; none: any
    int longitud = 0;                       // most characters its box takes; 0: no limit
    QStringList elementos;                  // the items of its list
    Qt::Alignment alineacion = Qt::AlignCenter;
};

// The members' columns in short.
ColumnaAnual columnaOculta();  // width 0, nothing stored: the grid's hidden column 0
ColumnaAnual columnaCaja(const QString& titulo, int ancho, const QString& campo, ValorCelda valor = ValorCelda::Texto,
                         std::optional<ui::FiltroTexto> filtro = {}, int longitud = 0);
ColumnaAnual columnaLista(const QString& titulo, int ancho, const QString& campo, const QStringList& elementos,
                          bool editable = false);

// A message box of the editor; "%1" in the text stands for the line's key.
struct AvisoAnual {
    QString texto;
    QString titulo;
    ui::Icono icono = ui::Icono::Exclamacion;
    QString con(const QString& clave) const;
};

// What one member of the editor is: its table and owner, its columns and its
// texts. The rest of the protocol is the same for every member.
struct MiembroAnual {
    QString tabla;
    QStringList dueno;       // the owner's key columns: the rows the grid holds
    QStringList duenoExtra;  // further owner columns written into every row (the cow's farm)
    std::vector<ColumnaAnual> columnas;
    int columnaClave = 1;    // the line's key (year, number); -1: none, and a line is blank when all its cells are
    QString condicion;       // a fixed condition on the rows besides the owner's ("AñoNatural IS NOT NULL")
    QString orden;           // ORDER BY of the load, e.g. "ANatural DESC"
    QString campoLinea;      // a column that takes the line's number on the save ("Ln"); empty: none
    AvisoAnual preguntaBorrar{QStringLiteral("Confirme Eliminar"), QStringLiteral("Eliminar")};
    int columnaPregunta = -1;  // the cell "%1" of the delete question names; -1: the key
    std::optional<AvisoAnual> claveVacia;     // refuses a line without a key
    std::optional<AvisoAnual> claveRepetida;  // refuses a key that another line has
    QString formatoClave;                     // a regular expression the key must match; empty: any
    std::optional<AvisoAnual> claveNoValida;  // refuses a key that does not match it
    // Refuses a typed number that does not read as one ("%1": the column's
    // caption); without it such a cell is stored as Null. A typed date that
    // is none is refused in every member (FechaTecleada.h).
    std::optional<AvisoAnual> numeroNoValido;
    bool ocultarCerrada = false;     // a closed input row is hidden (otherwise disabled)
    bool claveFijaAlEditar = false;  // the key of a stored line cannot be changed
    // Where the focus goes when a line opens: -1 the key's box (the first box
    // when there is no key), kFocoRejilla the grid. A box that cannot take it
    // (none in that column, hidden, disabled) passes it to the next one of the row.
    int columnaFoco = -1;
    bool abandonarAlEnfocar = true;  // the grid taking the focus drops the open line (else only closes the row)
    // The lines are given (EditorAnual::Lineas), one per thing the owner has
    // (the cow's breeding cycles): Insert and Delete do nothing, and a line
    // keeps the key it came with. Without a table the grid keeps what is
    // committed into it, and its window saves it.
    bool lineasFijas = false;
    // Delete removes the line's stored row at once (the owner's row with the
    // line's key), then the grid shows the table again; a blank line is not
    // asked about.
    bool borrarFila = false;
};

// MiembroAnual::columnaFoco: an opened line leaves the focus on the grid.
inline constexpr int kFocoRejilla = -2;

// The year-grid editor: a read-only grid of an owner's child rows (heading
// row 0, lines from 1, one blank line when there is none) and an input row
// above it. Insert opens the row for a new line, a double click (or Enter)
// opens a line, Enter in the row commits it and Esc drops it, Delete in the
// grid deletes the current line after the member's question. Every commit
// and every delete writes all the owner's rows at once (delete them, insert
// one per line) in one transaction, and the grid is loaded again, so it
// always shows what the table holds. Each grid keeps its own line under edit.
class EditorAnual : public QWidget {
public:
    EditorAnual(MiembroAnual miembro, QWidget* padre = nullptr);

    // The owner's values: those of `dueno`, then those of `duenoExtra`.
    std::function<db::Params()> Dueno;
    // More of the member's save, in the same transaction: before the owner's
    // rows are deleted, and after the lines are written (a note of the owner).
    std::function<void(db::Database&)> antesDeGuardar;
    std::function<void(db::Database&)> guardarAdemas;
    // After a commit's or a delete's save, once the grid shows the table again.
    std::function<void()> despuesDeGuardar;
    // Runs on Yes to the delete question, before the line goes.
    std::function<void()> antesDeBorrar;
    // What follows a delete instead of the save and the load (a tab's save button).
    std::function<void()> despuesDeBorrar;
    // Every key typed in the row, after the editor handled it (not Esc, nor a refused Enter).
    std::function<void()> alEscribir;
    // The key a new line is offered (the next service number); the focus then goes to the next box.
    std::function<QString()> proponerClave;
    // After an abandoned line, once the grid shows the table again.
    std::function<void()> despuesDeAbandonar;
    // The lines of a member with `lineasFijas`: their cells' texts, in column order.
    std::function<std::vector<QStringList>()> Lineas;

    // The protocol's steps.
    void Iniciar();            // heading and one blank line
    // Set-up, then one line per row of the owner; an open row closes first.
    // False on an error (shown; the grid keeps the lines read so far).
    bool Cargar();
    void Activar(bool abrir);  // open or close the input row
    void EditarLinea(int fila);
    void LimpiarLinea();
    void Guardar();            // the owner's rows := the lines; throws, leaving the table as it was

    // The user's actions (errors are shown, the window stays as it is).
    bool NuevaLinea();
    bool AbrirLinea(int fila);
    bool Confirmar();
    void Abandonar();
    bool BorrarLinea();

    int FilaEdicion = 0;  // 0: the open row makes a new line; n: it rewrites line n
    bool filaAbierta() const { return abierta_; }
    int Rows() const;                            // heading row included
    QString celda(int fila, int columna) const;  // row 0: the captions
    bool lineaVacia(int fila) const;
    int filaActual() const;                      // the current line, 1 when none is chosen
    void ponerFilaActual(int fila);

    const MiembroAnual& miembro() const { return m_; }
    QTableWidget* Rejilla;
    QWidget* entrada(int columna) const { return entradas_.at(static_cast<size_t>(columna)); }
    QLineEdit* caja(int columna) const;
    QComboBox* lista(int columna) const;

private:
    void crearFila(QWidget* fila);
    void instalarEventos();
    void leer();
    void restaurar();
    void ponerCelda(int fila, int columna, const QString& texto);
    void pintar(int fila);
    QString textoEntrada(int columna) const;
    QString claveEntrada() const;
    void borrarGuardada(const QString& clave);
    void ponerEntrada(int columna, const QString& texto);
    void enfocar(int columna);
    bool teclaFila(QEvent* e);
    bool lineaAdmitida(const QString& clave);
    QString condicionFilas() const;
    bool hayFilaVacia() const;
    db::Params valoresDueno() const;
    void ajustarAnchos();
    void ajustarFila();

    MiembroAnual m_;
    std::vector<QWidget*> entradas_;
    std::vector<QWidget*> huecosFila_;
    QWidget* fila_ = nullptr;            // the input row
    QScrollArea* marcoFila_ = nullptr;   // shows it, scrolled as the grid is  // what stands above each column in the input row (control or space)
    bool abierta_ = false;
    bool leida_ = true;  // false while (or after) reading the stored lines failed
    Manejadores manejadores_;  // last: the handlers go quiet before any other member goes
};

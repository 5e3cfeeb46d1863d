#pragma once
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QPushButton;
class QTableWidget;
class Vacas;

// One of the cow's two lists, the " Partos " and " Cubriciones " tabs: a
// title, a grid whose hidden column 0 tells a real line from the empty line
// of an empty list, a button that adds (through its dialog) and one that
// deletes the current line after a question. A double click opens the line
// in its record window; every change fills both lists again (Vacas::PartosCambiados).
class ListaVaca : public QWidget {
public:
    QTableWidget* Grid;
    QPushButton* B_Anadir;
    QPushButton* B_Eliminar;  // B_EliminarPC(0) calvings, (1) cycles

    // The heading and one empty line; the delete button off.
    void Cabecera();
    // Cabecera, then the lines of the cow in the window's code box. Errors
    // are shown; the lines read so far stay.
    void Cargar();

protected:
    struct Columna {
        const char* titulo;
        int ancho;  // twips; 0 hides it
    };
    ListaVaca(Vacas& ventana, const QString& titulo, std::vector<Columna> columnas);

    Vacas& ventana;
    // The cow in the window's code box; nothing when it holds no number.
    std::optional<double> vaca() const;
    QString celda(int columna) const;  // of the current line

    virtual std::vector<QStringList> lineas(double vaca) const = 0;
    virtual void abrir(double vaca) = 0;    // the current line's record window
    virtual void anadir(double vaca) = 0;   // the add dialog
    virtual void eliminar(double vaca) = 0;  // the current line, after the question

private:
    void alDobleClic();
    std::vector<Columna> columnas_;
};

// The calvings: hidden Año_Ref, "Nº de Parto", "Fecha de Parto", "Año Ref", "Datos Completos".
class ListaPartos : public ListaVaca {
public:
    explicit ListaPartos(Vacas& ventana);

protected:
    std::vector<QStringList> lineas(double vaca) const override;
    void abrir(double vaca) override;
    void anadir(double vaca) override;
    void eliminar(double vaca) override;
};

// The cycles: hidden Id_Cubricion, "Año de Referencia", "Nº de Parto", "Datos Completos".
class ListaCubriciones : public ListaVaca {
public:
    explicit ListaCubriciones(Vacas& ventana);

protected:
    std::vector<QStringList> lineas(double vaca) const override;
    void abrir(double vaca) override;
    void anadir(double vaca) override;
    void eliminar(double vaca) override;
};

#pragma once
#include "CarpetaPrueba.h"
#include "records/veterinarians_bulls/Sementales.h"
#include "shell/familias/EstadoFicha.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A collective database with farms 1 (common insemination bulls), 5, 6 and
// 57, some bulls, and the bull window opened on it.
class SementalesPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Sementales& abrir();
    // The bull window showing bull `codigo`, loaded through the code box.
    Sementales& abrirToro(const QString& codigo);
    static void teclearCodigo(Sementales& w, const QString& codigo);
    static void salir(QWidget* caja);
    static EstadoBotones botones(const Sementales& w);
    static void toro(std::int64_t codigo, std::int64_t ganadero, const QString& nombre, const QString& nombreC = {});
    static int filas(const QString& sql);

    CarpetaPrueba c;
};

inline const EstadoBotones kSinRegistro{true, false, false, false, false, true};
inline const EstadoBotones kEditando{false, false, false, true, true, false};
inline const EstadoBotones kMostrado{true, true, true, false, false, true};

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }

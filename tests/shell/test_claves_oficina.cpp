/*
 * Tests office passwords: cifrar turns a password into an Argon2id string with a fresh salt on
 * each call, and comprobar checks a typed password against such a string. guardarUsuarioOficina
 * and usuarioOficinaValido use them to keep and check office users in the Claves table.
 */
#include "CarpetaPrueba.h"
#include "shell/ClavesOficina.h"

#include <gtest/gtest.h>

TEST(ClavesOficina, ElHashComprueba) {
    const QString hash = claves::cifrar(QString::fromUtf8("Señora-1"));
    EXPECT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    EXPECT_NE(hash, claves::cifrar(QString::fromUtf8("Señora-1")));  // a fresh salt each time

    EXPECT_TRUE(claves::comprobar(QString::fromUtf8("Señora-1"), hash));
    // The check is exact: a change of case, a missing last character, an extra trailing blank or
    // an empty password each fail.
    for (const char* otra : {"señora-1", "Señora-", "Señora-1 ", ""})
        EXPECT_FALSE(claves::comprobar(QString::fromUtf8(otra), hash)) << otra;
    // A stored value that is no hash matches nothing, not even itself.
    for (const char* guardado : {"", "secreta", "$argon2id$roto"})
        EXPECT_FALSE(claves::comprobar(QString::fromUtf8(guardado), QString::fromUtf8(guardado))) << guardado;
    EXPECT_FALSE(claves::comprobar("x", QString(300, 'a')));
}

TEST(ClavesOficina, UsuariosDeLaOficina) {
    CarpetaPrueba c;
    auto& base = c.abrirConexion("Base de Datos/BD_VacunoP.mdb");
    claves::guardarUsuarioOficina(base, QString::fromUtf8("Begoña"), "primera");
    // The user name matches without regard to case, even for Ñ, while the password must match
    // exactly.
    EXPECT_TRUE(claves::usuarioOficinaValido(base, QString::fromUtf8("BEGOÑA"), "primera"));
    EXPECT_FALSE(claves::usuarioOficinaValido(base, QString::fromUtf8("Begoña"), "PRIMERA"));
    EXPECT_FALSE(claves::usuarioOficinaValido(base, "Otra", "primera"));
    // Only the hash is stored, so the plain password appears nowhere in the table.
    EXPECT_EQ(base.count("SELECT * FROM Claves WHERE Clave LIKE '%primera%'"), 0);

    // A new password replaces the old one; the user stays one row.
    claves::guardarUsuarioOficina(base, QString::fromUtf8("begoña"), "segunda");
    // One row because "begoña" and "Begoña" are the same user.
    EXPECT_EQ(base.count("SELECT * FROM Claves"), 1);
    EXPECT_FALSE(claves::usuarioOficinaValido(base, QString::fromUtf8("Begoña"), "primera"));
    EXPECT_TRUE(claves::usuarioOficinaValido(base, QString::fromUtf8("Begoña"), "segunda"));

    // Only CENTRAL rows are office users.
    base.exec("UPDATE Claves SET Nivel = 'OTRO'");
    EXPECT_FALSE(claves::usuarioOficinaValido(base, QString::fromUtf8("Begoña"), "segunda"));

    // A name of blanks only, or an empty password, is refused with ErrorApp.
    EXPECT_THROW(claves::guardarUsuarioOficina(base, "  ", "x"), ErrorApp);
    EXPECT_THROW(claves::guardarUsuarioOficina(base, "ana", ""), ErrorApp);
}

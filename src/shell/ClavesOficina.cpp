/*
 * Hashes and checks office passwords with libsodium and reads and writes the office rows of
 * Claves; every hashing call first makes sure the library has been initialised.
 */
#include "ClavesOficina.h"

#include "ErrorApp.h"
#include "db/Database.h"

#include <sodium.h>

#include <string>

namespace claves {

const QString kNivelOficina = QStringLiteral("CENTRAL");

namespace {

void iniciarSodium() {
    // The static runs sodium_init once; a failed start is remembered, and every later call then
    // throws.
    static const bool listo = sodium_init() >= 0;
    if (!listo) throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede iniciar la biblioteca de claves"));
}

}  // namespace

QString cifrar(const QString& clave) {
    iniciarSodium();
    const QByteArray texto = clave.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, texto.constData(), static_cast<unsigned long long>(texto.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No hay memoria para cifrar la contraseña"));
    // The hash string is plain ASCII ending in a zero byte, so the Latin-1 conversion stops at its
    // end.
    return QString::fromLatin1(hash);
}

bool comprobar(const QString& clave, const QString& cifrada) {
    iniciarSodium();
    const std::string hash = cifrada.toStdString();
    // crypto_pwhash_str_verify needs a zero-terminated string shorter than crypto_pwhash_STRBYTES,
    // so an empty or overlong stored value is refused before it is read.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray texto = clave.toUtf8();
    return crypto_pwhash_str_verify(hash.c_str(), texto.constData(), static_cast<unsigned long long>(texto.size())) == 0;
}

bool usuarioOficinaValido(db::Database& base, const QString& usuario, const QString& clave) {
    // Every matching row is tried, so one fitting hash is enough even when the name has several
    // rows.
    for (const auto& r : base.query(QStringLiteral("SELECT Clave FROM Claves WHERE Nivel = ? AND Usuario = ?"),
                                    {kNivelOficina, usuario}))
        if (comprobar(clave, r.text(0))) return true;
    return false;
}

void comprobarUsuarioOficina(const QString& usuario, const QString& clave) {
    if (usuario.trimmed().isEmpty() || clave.isEmpty())
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("El usuario y la contraseña no pueden estar vacíos"));
}

void guardarUsuarioOficina(db::Database& base, const QString& usuario, const QString& clave) {
    comprobarUsuarioOficina(usuario, clave);
    // The slow hash is made before the transaction opens, so the write lock is held only for the
    // two statements.
    const QString hash = cifrar(clave);
    auto tx = base.transaction();
    // Delete and insert share one transaction: any earlier rows of that name go, and a failure
    // keeps the old password.
    base.exec(QStringLiteral("DELETE FROM Claves WHERE Nivel = ? AND Usuario = ?"), {kNivelOficina, usuario});
    base.exec(QStringLiteral("INSERT INTO Claves (Nivel, Usuario, Clave) VALUES (?, ?, ?)"), {kNivelOficina, usuario, hash});
    tx.commit();
}

}  // namespace claves

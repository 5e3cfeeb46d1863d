#pragma once
#include <QString>

namespace db {
class Database;
}

// Office users: the rows of Claves whose Nivel is 'CENTRAL'. A password is
// never stored: Clave holds a salted, deliberately slow hash of it
// (libsodium's crypto_pwhash_str, Argon2id), checked here.
namespace claves {

extern const QString kNivelOficina;  // "CENTRAL"

// A new hash of `clave` (a fresh salt each time). Throws ErrorApp when the
// hashing library cannot work (no memory).
QString cifrar(const QString& clave);

// True when `clave` is the password `cifrada` was made from. A stored value
// that is no hash (empty, a plain-text password of an old file) never matches.
bool comprobar(const QString& clave, const QString& cifrada);

// True when `base` holds an office user `usuario` (compared without regard
// to case) whose password is `clave`.
bool usuarioOficinaValido(db::Database& base, const QString& usuario, const QString& clave);

// Throws ErrorApp when the name or the password is empty.
void comprobarUsuarioOficina(const QString& usuario, const QString& clave);

// Adds the office user `usuario` to `base`, or gives the existing one the
// new password. Empty names and passwords are refused (ErrorApp).
void guardarUsuarioOficina(db::Database& base, const QString& usuario, const QString& clave);

}  // namespace claves

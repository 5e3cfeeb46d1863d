/*
 * Decides whether a login name can name a file: one pass over its characters, then whole-name
 * checks for ".." and a lone dot.
 */
#include "shell/UsuarioFichero.h"

#include <algorithm>

namespace {

bool caracterProhibido(QChar c) { return c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c); }

}  // namespace

QString problemaUsuario(const QString& usuario) {
    const bool prohibido = std::any_of(usuario.begin(), usuario.end(), caracterProhibido);
    // A name that is only a dot with blanks around it, like " . ", is refused too.
    if (!prohibido && !usuario.contains(QStringLiteral("..")) && usuario.trimmed() != QStringLiteral("."))
        return {};
    return QStringLiteral("El Usuario: ") + usuario +
           QStringLiteral(" no es válido. Da nombre a su fichero de intercambio y no puede contener \"..\" "
                          "ni ninguno de estos caracteres: / \\ : * ? \" < > |");
}

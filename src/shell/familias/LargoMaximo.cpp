/*
 * Cuts a plain-text box back to its limit after each change and keeps the cursor near where it
 * was.
 */
#include "shell/familias/LargoMaximo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

void LargoMaximo(QPlainTextEdit* caja, int largo) {
    QObject::connect(caja, &QPlainTextEdit::textChanged, caja, [caja, largo] {
        const QString texto = caja->toPlainText();
        if (texto.size() <= largo) return;
        const int posicion = std::min(caja->textCursor().position(), largo);
        // This emits textChanged again, but the text is now at the limit, so the handler returns
        // at once.
        caja->setPlainText(texto.left(largo));
        QTextCursor cursor = caja->textCursor();
        cursor.setPosition(posicion);
        caja->setTextCursor(cursor);
    });
}

// Turns the user manual, written in Markdown, into the PDF the program's
// "Manual" command opens:  valdora-manual <manual.md> <manual.pdf>
#include "ui/CarpetaEjecucion.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <manual.md> <manual.pdf>\n", argv[0]);
        return 2;
    }
    // This is called before the application object is made.
    ui::prepararCarpetaEjecucion();
    QGuiApplication app(argc, argv);
    QFile origen(QString::fromLocal8Bit(argv[1]));
    if (!origen.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "no se puede leer %s\n", argv[1]);
        return 1;
    }
    QTextDocument documento;
    // The style sheet is set before the content so that it applies to the headings made from the
    // Markdown.
    documento.setDefaultStyleSheet(QStringLiteral("h1 { color: #2e5d34; } h2 { color: #2e5d34; }"));
    documento.setMarkdown(QString::fromUtf8(origen.readAll()));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("VALDORA: manual de usuario"));
    pdf.setCreator(QStringLiteral("VALDORA"));
    // Pages are A4 portrait with 20 mm margins on each side, printed at 300 dpi.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    // print lays the document out over as many pages as it needs.
    documento.print(&pdf);
    return 0;
}

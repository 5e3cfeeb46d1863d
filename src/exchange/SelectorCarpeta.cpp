/*
 * Builds the folder picker from a drive combo box and a folder tree, both over one file-system
 * model that lists only folders and drives. Choosing a drive goes through elegirUnidad, which
 * checks the drive before ponerCarpeta moves both lists. Choosing a folder in the tree stores it
 * and runs alCambiar. mostrarUnidad and ponerCarpeta block the widgets' signals while moving them,
 * so these moves do not re-enter the handlers, and ponerCarpeta runs alCambiar itself once.
 */
#include "exchange/SelectorCarpeta.h"

#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr long kDispositivoNoDisponible = 68;

QString raizDe(const QString& ruta) {
    const QString raiz = QStorageInfo(ruta).rootPath();
    // A path on no known volume has an empty root and falls back to the file system's root.
    return raiz.isEmpty() ? QDir::rootPath() : raiz;
}

}  // namespace

SelectorCarpeta::SelectorCarpeta(QWidget* padre) : QWidget(padre) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    QStringList raices;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !raices.contains(v.rootPath())) raices << v.rootPath();
    raices.sort();
    Drive1->addItems(raices);
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path lets the model resolve paths on any drive.
    modelo_->setRootPath(QString());
    Dir1->setModel(modelo_);
    Dir1->setHeaderHidden(true);
    // Only the name column shows.
    for (int c = 1; c < modelo_->columnCount(); ++c) Dir1->hideColumn(c);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1, 1);

    // ui::atrapar keeps an error from the drive change from leaving the Qt slot.
    connect(Drive1, &QComboBox::activated, this, [this](int i) { ui::atrapar([&] { elegirUnidad(Drive1->itemText(i)); }); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& actual) {
        if (!actual.isValid()) return;
        carpeta_ = modelo_->filePath(actual);
        if (alCambiar) ui::atrapar(alCambiar);
    });
    // alCambiar is still empty at this point, so nothing is composed yet.
    ponerCarpeta(QDir::currentPath());
}

void SelectorCarpeta::mostrarUnidad(const QString& raiz) {
    const QSignalBlocker bloqueo(Drive1);
    // A root missing from the list, such as one no mounted volume reported, is added so the combo
    // box can show it.
    if (Drive1->findText(raiz) < 0) Drive1->addItem(raiz);
    Drive1->setCurrentText(raiz);
    Dir1->setRootIndex(modelo_->index(raiz));
}

void SelectorCarpeta::ponerCarpeta(const QString& ruta) {
    const QString limpia = QDir::cleanPath(ruta);
    mostrarUnidad(raizDe(limpia));
    {
        // Blocked so that setting the current index does not fire currentChanged and run alCambiar
        // a second time.
        const QSignalBlocker bloqueo(Dir1->selectionModel());
        const QModelIndex i = modelo_->index(limpia);
        Dir1->setCurrentIndex(i);
        // A path the model cannot resolve gives an invalid index, yet carpeta_ still takes the
        // path.
        if (i.isValid()) Dir1->scrollTo(i);
    }
    carpeta_ = limpia;
    if (alCambiar) alCambiar();
}

// A drive is a folder that can be read; one the system lists as a mounted
// volume must also be ready. (Inside a chroot the root folder is no listed
// volume, yet it is the drive every folder is on.)
void SelectorCarpeta::elegirUnidad(const QString& raiz) {
    const QStorageInfo volumen(raiz);
    const QDir carpeta(raiz);
    // A missing or unreadable folder fails; a listed volume also fails when it is not ready, while
    // a root that no volume describes is judged by the folder alone.
    if (!carpeta.exists() || !carpeta.isReadable() || (volumen.isValid() && !volumen.isReady())) {
        // Puts the combo box back on the current folder's drive; the tree never moved.
        mostrarUnidad(raizDe(carpeta_));
        ui::informar(QString::number(kDispositivoNoDisponible) + QStringLiteral(" .... El dispositivo no está disponible"),
                     QStringLiteral("Error..."), ui::Icono::Critico);
        return;
    }
    ponerCarpeta(raiz);
}

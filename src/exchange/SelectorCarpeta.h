#pragma once
#include <QWidget>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QTreeView;

// The folder picker of the exchange dialogs: the drive list Drive1 (the
// mounted volumes) and the folder list Dir1 (the folders of that drive).
// Choosing a drive moves the folder list to the drive's root; a drive that
// cannot be read is reported ("<n> .... <text>", title "Error...") and both
// lists stay where they were. Choosing a folder, or setting one, runs
// alCambiar (the dialog then composes the path of its exchange file).
class SelectorCarpeta : public QWidget {
public:
    explicit SelectorCarpeta(QWidget* padre = nullptr);

    QComboBox* Drive1;
    QTreeView* Dir1;
    std::function<void()> alCambiar;

    // The folder the list shows as chosen.
    QString carpeta() const { return carpeta_; }
    // Moves both lists to `ruta` and runs alCambiar.
    void ponerCarpeta(const QString& ruta);
    // Drive1 Change: the folder list goes to the root of the drive.
    void elegirUnidad(const QString& raiz);

private:
    void mostrarUnidad(const QString& raiz);
    QFileSystemModel* modelo_;
    QString carpeta_;
};

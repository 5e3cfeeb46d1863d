#include "ui/CarpetaEjecucion.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// XDG_RUNTIME_DIR and TMPDIR as a test sets them, put back afterwards.
class Entorno {
public:
    explicit Entorno(const QString& temporal) : runtime_(qgetenv("XDG_RUNTIME_DIR")), tmp_(qgetenv("TMPDIR")) {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temporal.toLocal8Bit());
    }
    ~Entorno() {
        restaurar("XDG_RUNTIME_DIR", runtime_);
        restaurar("TMPDIR", tmp_);
    }

private:
    static void restaurar(const char* nombre, const QByteArray& valor) {
        if (valor.isNull()) qunsetenv(nombre);
        else qputenv(nombre, valor);
    }
    QByteArray runtime_, tmp_;
};

unsigned modo(const QString& ruta) {
    struct stat info {};
    lstat(QFile::encodeName(ruta).constData(), &info);
    return info.st_mode & 07777;
}

}  // namespace

// Without a runtime folder one private to the user is made under the
// temporary folder, the same one each time; its mode is put back to 0700.
TEST(CarpetaEjecucion, CarpetaPrivadaBajoLaTemporal) {
    QTemporaryDir tmp;
    Entorno entorno(tmp.path());
    const QString carpeta = ui::prepararCarpetaEjecucion();
    EXPECT_EQ(carpeta, tmp.path() + "/valdora-runtime-" + QString::number(geteuid()));
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), carpeta);
    EXPECT_EQ(modo(carpeta), 0700u);
    EXPECT_EQ(QFileInfo(carpeta).ownerId(), geteuid());

    ::chmod(QFile::encodeName(carpeta).constData(), 0755);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ui::prepararCarpetaEjecucion(), carpeta);
    EXPECT_EQ(modo(carpeta), 0700u);

    // One already set is left alone.
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(ui::prepararCarpetaEjecucion(), "/run/user/1000");
}

// A link or a file under that name is not used: a fresh folder instead.
TEST(CarpetaEjecucion, NombreOcupadoDaOtraCarpeta) {
    for (bool enlace : {true, false}) {
        QTemporaryDir tmp, otra;
        Entorno entorno(tmp.path());
        const QString nombre = tmp.path() + "/valdora-runtime-" + QString::number(geteuid());
        if (enlace) {
            ASSERT_TRUE(QFile::link(otra.path(), nombre));
        } else {
            QFile f(nombre);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString carpeta = ui::prepararCarpetaEjecucion();
        EXPECT_TRUE(carpeta.startsWith(nombre + "-")) << carpeta.toStdString();
        EXPECT_TRUE(QFileInfo(carpeta).isDir());
        EXPECT_FALSE(QFileInfo(carpeta).isSymLink());
        EXPECT_EQ(modo(carpeta), 0700u);
    }
}

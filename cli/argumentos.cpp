#include "cli/argumentos.h"

#include "cli/salida.h"

#include <QStringDecoder>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovira {

namespace {

QByteArray Carpeta(const QByteArray& ruta)
{
    const qsizetype barra = ruta.lastIndexOf('/');
    if (barra < 0) return QByteArrayLiteral(".");
    return barra == 0 ? QByteArrayLiteral("/") : ruta.left(barra);
}

QByteArray Ultimo(const QByteArray& ruta) { return ruta.mid(ruta.lastIndexOf('/') + 1); }

// Moves `de` to `a` unless something is already there.
bool RenombrarSinReemplazar(const QByteArray& de, const QByteArray& a)
{
    if (renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: a second link, then the first removed.
    if (link(de.constData(), a.constData()) != 0) return false;
    unlink(de.constData());
    return true;
}

}  // namespace

TArgumentos::TArgumentos(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8(bytes);
        // The link keeps the last part of the name (undecodable bytes shown
        // as U+FFFD) so that what the command prints still resembles it.
        QString nombre = texto.section(QLatin1Char('/'), -1);
        if (nombre.isEmpty()) nombre = QStringLiteral("archivo");
        struct stat st {};
        char real[PATH_MAX];
        if (!utf8.hasError()) {
            lista_ << texto;
        } else if (lstat(argv[i], &st) == 0) {
            const QString enlace = realpath(argv[i], real) ? Enlazar(i, real, nombre) : QString();
            lista_ << (enlace.isEmpty() ? texto : enlace);
        } else if (realpath(Carpeta(bytes).constData(), real)) {
            // Made under a private name in the real folder (reached through a
            // link to it), renamed when the command ends well.
            const QString carpeta = Enlazar(i, real, QStringLiteral("carpeta"));
            if (carpeta.isEmpty()) {
                lista_ << texto;
                continue;
            }
            const QString provisional = QStringLiteral(".ovira-%1-%2-%3").arg(getpid()).arg(i).arg(nombre);
            lista_ << carpeta + QLatin1Char('/') + provisional;
            const QByteArray enCarpeta = QByteArray(real) + '/';
            pendientes_.push_back({enCarpeta + provisional.toUtf8(), enCarpeta + Ultimo(bytes)});
            RegistrarNombreReal(carpeta + QLatin1Char('/') + provisional, enCarpeta + Ultimo(bytes));
        } else {
            lista_ << texto;
        }
    }
}

TArgumentos::~TArgumentos() = default;

// A link to `real` named `nombre` in the private folder; empty when none could be made.
QString TArgumentos::Enlazar(int i, const char* real, const QString& nombre)
{
    if (!enlaces_) enlaces_ = std::make_unique<QTemporaryDir>(CarpetaTemporalCli() + QStringLiteral("/ovira-nombres-XXXXXX"));
    const QString carpeta = enlaces_->path() + QStringLiteral("/%1").arg(i);
    const QString enlace = carpeta + QLatin1Char('/') + nombre;
    if (!enlaces_->isValid() || mkdir(carpeta.toUtf8().constData(), 0700) != 0 ||
        symlink(real, enlace.toUtf8().constData()) != 0)
        return {};
    RegistrarNombreReal(enlace, QByteArray(real));
    return enlace;
}

int TArgumentos::Terminar(int codigo)
{
    for (const TPendiente& p : pendientes_) {
        struct stat st {};
        if (lstat(p.provisional.constData(), &st) != 0) continue;  // the command made nothing there
        if (codigo != 0) {
            unlink(p.provisional.constData());
            continue;
        }
        if (!RenombrarSinReemplazar(p.provisional, p.real)) {
            Error(Cli::tr("No se pudo dar su nombre a «%1»: ya existe o la carpeta no se puede escribir.")
                      .arg(QString::fromUtf8(p.real)));
            unlink(p.provisional.constData());
            codigo = 1;
        }
    }
    return codigo;
}

}  // namespace ovira

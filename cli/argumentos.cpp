#include "cli/argumentos.h"

#include <QDir>
#include <QStringDecoder>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ovira {

TArgumentos::TArgumentos(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8(bytes);
        struct stat st {};
        if (!utf8.hasError() || lstat(argv[i], &st) != 0) {
            lista_ << texto;
            continue;
        }
        // The link keeps the last part of the name (undecodable bytes shown
        // as U+FFFD) so that what the command prints still resembles it.
        char real[PATH_MAX];
        if (!realpath(argv[i], real)) {
            lista_ << texto;
            continue;
        }
        if (!enlaces_) enlaces_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ovira-nombres-XXXXXX"));
        const QString carpeta = enlaces_->path() + QStringLiteral("/%1").arg(i);
        QDir().mkpath(carpeta);
        QString nombre = texto.section(QLatin1Char('/'), -1);
        if (nombre.isEmpty()) nombre = QStringLiteral("archivo");
        const QString enlace = carpeta + QLatin1Char('/') + nombre;
        if (symlink(real, enlace.toUtf8().constData()) != 0) {
            lista_ << texto;
            continue;
        }
        lista_ << enlace;
    }
}

}  // namespace ovira

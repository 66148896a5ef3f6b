#include "reports/abrir_escritorio.h"

#include "reports/marco.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace ovira {

namespace {
TAvisoNoAbierto g_aviso = nullptr;

// An opener that fails later than this has most likely run the application
// in the foreground and reports how that ended, not whether it opened.
constexpr qint64 kFalloInmediatoMs = 20000;

void Avisar(const QString& ruta)
{
    if (g_aviso) g_aviso(ruta);
}

// Whether the desktop names an application for the file's type; true when
// it cannot be asked.
bool HayAplicacion(const QString& ruta)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return true;
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(ruta).name()});
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit) return true;
    return !p.readAllStandardOutput().trimmed().isEmpty();
}

// Like the shell's open, but a failure is told instead of lost: xdg-open
// runs on its own and its exit code is looked at when it ends.
void AbrirConEscritorio(const QString& ruta)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ruta))) Avisar(ruta);
        return;
    }
    if (!HayAplicacion(ruta)) {
        Avisar(ruta);
        return;
    }
    auto* p = new QProcess(QCoreApplication::instance());
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    QObject::connect(p, &QProcess::finished, p, [p, ruta, reloj](int codigo, QProcess::ExitStatus estado) {
        if ((estado != QProcess::NormalExit || codigo != 0) && reloj->elapsed() < kFalloInmediatoMs) Avisar(ruta);
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, ruta](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        Avisar(ruta);
        p->deleteLater();
    });
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(xdgOpen, {ruta});
}
}  // namespace

void InstalarAbridorEscritorio(TAvisoNoAbierto aviso)
{
    g_aviso = aviso;
    SetAbridorReportes(AbrirConEscritorio);
}

}  // namespace ovira

// ovira demo FILE
#include "cli/comandos.h"
#include "cli/demo.h"
#include "cli/notificador_consola.h"
#include "cli/salida.h"

#include <QFile>
#include <QScopeGuard>

namespace ovira {

namespace {
QByteArray Recurso(const char* nombre)
{
    QFile f(QStringLiteral(":/datos/%1").arg(QLatin1String(nombre)));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(Cli::tr("Falta el recurso %1").arg(QLatin1String(nombre)).toStdString());
    return f.readAll();
}
std::string_view Vista(const QByteArray& b) { return {b.constData(), static_cast<size_t>(b.size())}; }
}  // namespace

int ComandoDemo(const QStringList& args)
{
    if (args.size() != 1) return Uso(Cli::tr("demo espera un archivo"));
    const QByteArray biblioteca = Recurso("biblioteca.csv"), formulas = Recurso("formulas.csv"),
                     animales = Recurso("animales.json"), calculados = Recurso("calculados.csv");
    TNotificadorMudo mudo;
    TdmOVD dm(&mudo);
    if (!dm.CrearNuevo(args[0])) {
        Error(Cli::tr("No se pudo crear la base de datos especificada."));
        return kSalidaError;
    }
    auto deshacer = qScopeGuard([&] {
        dm.CerrarOV4();
        QFile::remove(args[0]);  // the file this command created, half filled
    });
    if (!AbrirArchivo(dm, args[0])) throw std::runtime_error(Cli::tr("No se pudo abrir el archivo especificado.").toStdString());
    const TResumenDemo r = LlenarDemo(dm, Vista(biblioteca), Vista(formulas), Vista(animales), Vista(calculados));
    deshacer.dismiss();
    dm.CerrarOV4();
    Salida(Cli::tr("Base de datos de ejemplo creada: %1 grupos, %2 fórmulas (%3 con solución óptima), %4 mezclas.")
               .arg(r.grupos)
               .arg(r.formulas)
               .arg(r.resueltas)
               .arg(r.mezclas));
    return kSalidaOk;
}

}  // namespace ovira

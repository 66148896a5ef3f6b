// ovira import FILE LIBRARY.csv [--codificacion latin1|windows-1252]
#include "cli/comandos.h"
#include "cli/notificador_consola.h"
#include "cli/salida.h"
#include "core/archivo_acotado.h"
#include "store/importar_biblioteca.h"

#include <QFile>

namespace ovira {

int ComandoImport(const QStringList& args)
{
    QStringList pos;
    TCodificacion codificacion = TCodificacion::Automatica;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--codificacion")) {
            const auto c = i + 1 < args.size() ? CodificacionDeNombre(args[i + 1].toStdString()) : std::nullopt;
            if (!c) return Uso(Cli::tr("--codificacion espera latin1 o windows-1252"));
            codificacion = *c;
            ++i;
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return Uso(Cli::tr("Opción desconocida: %1").arg(args[i]));
        } else {
            pos << args[i];
        }
    }
    if (pos.size() != 2) return Uso(Cli::tr("import espera una base de datos y un archivo CSV"));
    const TLectura csv = LeerArchivoAcotado(QFile::encodeName(pos[1]).toStdString(), kMaximoBiblioteca);
    if (csv.estado != TEstadoLectura::Leido) {
        Error(QString::fromStdString(ProblemaDeLectura(csv.estado, pos[1].toStdString(), kMaximoBiblioteca)));
        return kSalidaError;
    }
    TNotificadorConsola consola;
    TdmOVD dm(&consola);
    if (!AbrirArchivo(dm, pos[0])) return kSalidaError;
    try {
        const TResumenImportacion r = ImportarBiblioteca(dm, csv.datos, codificacion);
        Salida(Cli::tr("Importados %1 insumos (%2 nuevos), %3 nutrientes nuevos, %4 valores.")
                   .arg(r.insumos)
                   .arg(r.insumosNuevos)
                   .arg(r.itemsNuevos)
                   .arg(r.valores));
    } catch (const EImportacion& e) {
        Error(Cli::tr("%1: %2 No se importó nada.").arg(pos[1], QString::fromUtf8(e.what())));
        if (e.DeCodificacion() && codificacion == TCodificacion::Automatica)
            Error(Cli::tr("Guárdelo como UTF-8, o indique su codificación con --codificacion latin1 o --codificacion windows-1252."));
        return kSalidaError;
    }
    dm.CerrarOV4();
    return kSalidaOk;
}

}  // namespace ovira

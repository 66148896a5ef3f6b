// ovira import FILE LIBRARY.csv
#include "cli/comandos.h"
#include "cli/notificador_consola.h"
#include "cli/salida.h"
#include "store/importar_biblioteca.h"

#include <QFile>

namespace ovira {

int ComandoImport(const QStringList& args)
{
    if (args.size() != 2) return Uso(Cli::tr("import espera una base de datos y un archivo CSV"));
    QFile csv(args[1]);
    if (!csv.open(QIODevice::ReadOnly)) {
        Error(Cli::tr("No se pudo leer el archivo «%1».").arg(args[1]));
        return kSalidaError;
    }
    const QByteArray texto = csv.readAll();
    TNotificadorConsola consola;
    TdmOVD dm(&consola);
    if (!AbrirArchivo(dm, args[0])) return kSalidaError;
    try {
        const TResumenImportacion r = ImportarBiblioteca(dm, std::string_view(texto.constData(), static_cast<size_t>(texto.size())));
        Salida(Cli::tr("Importados %1 insumos (%2 nuevos), %3 nutrientes nuevos, %4 valores.")
                   .arg(r.insumos)
                   .arg(r.insumosNuevos)
                   .arg(r.itemsNuevos)
                   .arg(r.valores));
    } catch (const EImportacion& e) {
        Error(Cli::tr("%1: %2 No se importó nada.").arg(args[1], QString::fromUtf8(e.what())));
        return kSalidaError;
    }
    dm.CerrarOV4();
    return kSalidaOk;
}

}  // namespace ovira

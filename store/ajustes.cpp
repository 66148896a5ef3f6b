// The settings file of the program.
#include "store/dmovd.h"

#include "core/settings.h"

#include <QCoreApplication>

namespace ovira {

bool TdmOVD::LoadIniFile()
{
    const std::string carpeta = carpetaPrograma_.isEmpty() ? CarpetaPrograma() : carpetaPrograma_.toStdString();
    Configuracion = CargarConfiguracion(carpeta);
    if (!Configuracion.problema.empty())
        Notificador().Mensaje(QCoreApplication::translate("BaseDatos", "Advertencia"),
                              QString::fromStdString(Configuracion.problema));
    QString formulador = QString::fromStdString(Configuracion.Formulador).trimmed();
    if (formulador.isEmpty()) formulador = NombreUsuario();
    Configuracion.Formulador = formulador.toStdString();
    return Configuracion.existe;
}

}  // namespace ovira

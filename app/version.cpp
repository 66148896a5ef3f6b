#include "app/version.h"

#include <QCoreApplication>

namespace ovira {

QString TextoVersion(const std::optional<TVersionArchivo>& v)
{
    if (!v) return {};
    return QStringLiteral("%1.%2.%3").arg(v->mayor).arg(v->menor).arg(v->revision);
}

const QString& VersionPrograma()
{
    static const QString texto =
        TextoVersion(TVersionArchivo{OVIRA_VERSION_MAYOR, OVIRA_VERSION_MENOR, OVIRA_VERSION_REVISION, 0});
    return texto;
}

QStringList LineasVersion()
{
    // Entry, label; LegalCopyright is labelled with its key's second word.
    struct Entrada {
        const char* etiqueta;
        const char* texto;
    };
    static const Entrada entradas[] = {
        {QT_TRANSLATE_NOOP("Version", "Diseñado por "), QT_TRANSLATE_NOOP("Version", "Proyecto Ovira DM")},
        {QT_TRANSLATE_NOOP("Version", "Descripción"),
         QT_TRANSLATE_NOOP("Version", "Formulación de raciones al mínimo costo en materia seca")},
        {QT_TRANSLATE_NOOP("Version", "Copyright"), QT_TRANSLATE_NOOP("Version", "© 2026 Proyecto Ovira DM")},
        {QT_TRANSLATE_NOOP("Version", "Nombre original"), "OviraDMW"},
    };
    QStringList lineas;
    for (const Entrada& e : entradas)
        if (*e.texto)
            lineas << QStringLiteral("%1 = %2").arg(QCoreApplication::translate("Version", e.etiqueta),
                                                    QCoreApplication::translate("Version", e.texto));
    return lineas;
}

}  // namespace ovira

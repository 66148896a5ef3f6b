#include "ui/mix/cantidades_clip.h"

namespace ovira {

QList<TFilaValor> LeerCantidadesMezcla(const QString& texto, const QLocale& locale)
{
    const QList<QStringList> tabla = LeerTabla(texto);
    QList<TFilaValor> filas;
    if (tabla.isEmpty()) return filas;
    int columna = 1;
    int primera = 0;
    const QStringList& titulo = tabla.front();
    if (titulo.value(0) == QStringLiteral("Insumo")) {
        primera = 1;
        if (titulo.size() > 2 && titulo.at(2) == QStringLiteral("Resultado")) columna = 2;
    }
    for (int i = primera; i < tabla.size(); ++i) {
        const QStringList& campos = tabla.at(i);
        if (campos.size() <= columna) continue;
        const std::optional<Currency> v = LecturaSimple(campos.at(columna), locale);
        if (!v) continue;
        filas.append({i, campos.at(0), *v});
    }
    return filas;
}

}  // namespace ovira

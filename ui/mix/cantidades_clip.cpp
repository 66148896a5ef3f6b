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
        // A formula's grid: its as-fed column when it was copied, since a
        // mix's amounts are as fed; else its result column.
        const int fresca = titulo.indexOf(QStringLiteral("B. Fresca%"));
        if (fresca > 0) columna = fresca;
        else if (titulo.size() > 2 && titulo.at(2) == QStringLiteral("Resultado")) columna = 2;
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

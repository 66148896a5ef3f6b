#include "ui/mix/cantidades_clip.h"

#include <QCoreApplication>

namespace ovira {

namespace {
// A heading of the formula's grid, in Spanish or as the program shows it.
bool EsTituloFormula(const QString& texto, const char* titulo)
{
    return texto == QString::fromUtf8(titulo) || texto == QCoreApplication::translate("ovira::TLimitesFormula", titulo) ||
           texto == QCoreApplication::translate("Portapapeles", titulo);
}
}  // namespace

QList<TFilaValor> LeerCantidadesMezcla(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos)
{
    const QList<QStringList> tabla = LeerTabla(texto);
    QList<TFilaValor> filas;
    if (tabla.isEmpty()) return filas;
    int columna = 1;
    int primera = 0;
    const QStringList& titulo = tabla.front();
    if (EsTituloFormula(titulo.value(0), "Insumo")) {
        primera = 1;
        // A formula's grid: its as-fed column when it was copied, since a
        // mix's amounts are as fed; else its result column.
        int fresca = -1;
        for (int c = 1; c < titulo.size() && fresca < 0; ++c)
            if (EsTituloFormula(titulo.at(c), "B. Fresca%")) fresca = c;
        if (fresca > 0) columna = fresca;
        else if (titulo.size() > 2 && EsTituloFormula(titulo.at(2), "Resultado"))
            columna = 2;
    }
    for (int i = primera; i < tabla.size(); ++i) {
        const QStringList& campos = tabla.at(i);
        if (campos.size() <= columna) continue;
        const std::optional<Currency> v = NumeroPegado(campos, i, columna, locale, rechazos);
        if (!v) continue;
        filas.append({i, campos.at(0), *v});
    }
    return filas;
}

}  // namespace ovira

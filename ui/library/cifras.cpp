#include "ui/library/cifras.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace ovira {

namespace {

QString Tr(const char* texto) { return QCoreApplication::translate("Cifras", texto); }

bool Cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool SoloCifras(const QString& s)
{
    for (QChar c : s)
        if (!Cifra(c)) return false;
    return true;
}

// Digits grouped by three behind a first group of one to three that does
// not start with 0 ("1.250.000"): what thousands separators look like.
bool AgrupadoPorMiles(const QStringList& grupos)
{
    if (grupos.size() < 2) return false;
    const QString& primero = grupos.front();
    if (primero.isEmpty() || primero.size() > 3 || primero.front() == QLatin1Char('0') || !SoloCifras(primero)) return false;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i].size() != 3 || !SoloCifras(grupos[i])) return false;
    return true;
}

// The plain text "[-]digits[.digits]" as a number; out of range otherwise.
TLecturaNumero Valor(const QString& original, bool negativo, const QString& entero, const QString& decimales)
{
    std::string plano = negativo ? "-" : "";
    plano += (entero.isEmpty() ? QStringLiteral("0") : entero).toStdString();
    if (!decimales.isEmpty()) plano += "." + decimales.toStdString();
    if (std::optional<Currency> v = Currency::Parse(plano)) return {v, {}};
    return {std::nullopt, Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» está fuera del rango de valores que se pueden guardar.")).arg(original)};
}

// The designed refusal, then what in the text made it.
TLecturaNumero NoEsNumero(const QString& detalle)
{
    return {std::nullopt, QCoreApplication::translate("Portapapeles", "El dato ingresado no es un valor numérico.") + QLatin1Char('\n') + detalle};
}

// A number written in the locale's form, shortest, without grouping.
QString Corto(const QString& entero, const QString& decimales, bool negativo, const QLocale& locale)
{
    QString s = negativo ? QStringLiteral("-") : QString();
    s += entero.isEmpty() ? QStringLiteral("0") : entero;
    QString d = decimales;
    while (d.endsWith(QLatin1Char('0'))) d.chop(1);
    if (!d.isEmpty()) s += locale.decimalPoint() + d;
    return s;
}

}  // namespace

TLecturaNumero LeerNumero(const QString& texto, const QLocale& locale)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    const QString decimal = locale.decimalPoint();
    const QString miles = locale.groupSeparator();
    // The mark a user of this locale may still type as a decimal point.
    const QString otro = decimal == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");

    QString cuerpo = t;
    bool negativo = false;
    if (cuerpo.startsWith(QLatin1Char('-')) || cuerpo.startsWith(QLatin1Char('+')) || cuerpo.startsWith(locale.negativeSign())) {
        negativo = !cuerpo.startsWith(QLatin1Char('+'));
        cuerpo.remove(0, 1);
    }
    if (std::none_of(cuerpo.begin(), cuerpo.end(), Cifra)) return NoEsNumero(Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» no tiene cifras.")).arg(t));
    for (QChar c : cuerpo) {
        const QString s(c);
        if (!Cifra(c) && s != decimal && s != miles && s != otro)
            return NoEsNumero(Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» tiene «%2», que no es una cifra ni un separador.")).arg(t, s));
    }

    const qsizetype posDecimal = cuerpo.indexOf(decimal);
    if (posDecimal >= 0) {
        if (cuerpo.indexOf(decimal, posDecimal + 1) >= 0)
            return NoEsNumero(Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» tiene más de un separador decimal «%2».")).arg(t, decimal));
        const QString entero = cuerpo.left(posDecimal);
        const QString decimales = cuerpo.mid(posDecimal + 1);
        if (!SoloCifras(decimales)) {
            const QChar despues = *std::find_if_not(decimales.begin(), decimales.end(), Cifra);
            return NoEsNumero(Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» tiene «%2» después del separador decimal «%3».")).arg(t, despues, decimal));
        }
        if (SoloCifras(entero)) return Valor(t, negativo, entero, decimales);
        // Separators in the whole part: thousands, grouped by three.
        if (AgrupadoPorMiles(entero.split(miles))) return Valor(t, negativo, QString(entero).remove(miles), decimales);
        const QString marca(*std::find_if_not(entero.begin(), entero.end(), Cifra));
        return NoEsNumero(
            Tr(QT_TRANSLATE_NOOP("Cifras", "«%1»: «%2» se leyó como separador de miles, pero no separa grupos de tres cifras.")).arg(t, marca));
    }

    if (SoloCifras(cuerpo)) return Valor(t, negativo, cuerpo, {});
    // No decimal separator: the marks are thousands, or one decimal point.
    const QChar marca = *std::find_if_not(cuerpo.begin(), cuerpo.end(), Cifra);
    const QStringList partes = cuerpo.split(marca);
    const bool comoMiles = QString(marca) == miles && AgrupadoPorMiles(partes);
    const bool comoDecimal = QString(marca) == otro && partes.size() == 2;
    if (comoMiles && comoDecimal) {
        const QString milesLeido = Corto(partes[0] + partes[1], {}, negativo, locale);
        const QString decimalLeido = Corto(partes[0], partes[1], negativo, locale);
        return {std::nullopt, Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» es ambiguo: puede ser %2 (si «%3» separa los miles) o %4 (si «%3» separa "
                                                             "los decimales). Escriba %2 o %4."))
                                  .arg(t, milesLeido, QString(marca), decimalLeido)};
    }
    if (comoMiles) return Valor(t, negativo, partes.join(QString()), {});
    if (comoDecimal) return Valor(t, negativo, partes[0], partes[1]);
    if (QString(marca) == otro && partes.size() > 2 && QString(marca) != miles)
        return NoEsNumero(Tr(QT_TRANSLATE_NOOP("Cifras", "«%1» tiene más de un separador decimal «%2».")).arg(t, QString(marca)));
    return NoEsNumero(
        Tr(QT_TRANSLATE_NOOP("Cifras", "«%1»: «%2» se leyó como separador de miles, pero no separa grupos de tres cifras.")).arg(t, QString(marca)));
}

QString TextoPrecio(Currency precio, const QLocale& locale, bool miles)
{
    // The stored count of ten-thousandths, exactly: whole part and four decimals.
    const qint64 raw = precio.Raw();
    const quint64 magnitud = raw < 0 ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    QString decimales = QStringLiteral("%1").arg(magnitud % 10000, 4, 10, QLatin1Char('0'));
    while (decimales.size() > 2 && decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
    // Thousands grouped by three here: Qt's own grouping of some locales
    // (Spanish of Spain) leaves a first group of four digits that the
    // number reader rightly refuses.
    QString entero = QString::number(magnitud / 10000);
    if (miles && !locale.groupSeparator().isEmpty())
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, locale.groupSeparator());
    QString s = entero + locale.decimalPoint() + decimales;
    if (raw < 0) s.prepend(locale.negativeSign());
    return s;
}

QString NumerosDelMensaje(const QString& mensaje, const QLocale& locale)
{
    static const QRegularExpression numeroFinal(QStringLiteral("(^|\\s)(-?\\d+)\\.(\\d+)$"));
    if (locale.decimalPoint() == QLatin1String(".")) return mensaje;
    QStringList lineas = mensaje.split(QLatin1Char('\n'));
    for (QString& l : lineas) {
        const QRegularExpressionMatch m = numeroFinal.match(l);
        if (m.hasMatch()) l.replace(m.capturedStart(3) - 1, 1, locale.decimalPoint());
    }
    return lineas.join(QLatin1Char('\n'));
}

}  // namespace ovira

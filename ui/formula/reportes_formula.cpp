#include "ui/formula/reportes_formula.h"

#include "reports/abrir_escritorio.h"
#include "reports/reportes.h"
#include "ui/comun/preguntas.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ovira {

TReportesFormula& ReportesFormula()
{
    static TReportesFormula r{
        [](TMixDM& m, const TConsultasFormula& q) { return PrintSolXLS(m, q); },
        // The weight-basis report when the formula was solved in weights.
        [](TMixDM& m, const TConsultasFormula& q) { return PrintSolFrac(m, q); },
        [](TMixDM& m) { return PrintSensXLS(m); },
        [](TMixDM& m) { return PrintAporteNutricional(m); },
        [](TMixDM& m, const TConsultasFormula& q, int p, float x) { return PrintLoteXLS(m, q, p, x); },
        [](TMixDM& m, const TConsultasFormula& q, int p, float x) { return PrintLoteMSXLS(m, q, p, x); },
    };
    return r;
}

void AvisarReporteNoAbierto(const QString& ruta)
{
    const QString texto =
        QCoreApplication::translate("ReportesFormula",
                                    "No se pudo abrir el reporte: no hay una aplicación para archivos .xls o no pudo abrirlo.\n\n"
                                    "El reporte quedó guardado en:\n%1\n\n¿Desea abrir la carpeta que lo contiene?")
            .arg(QDir::toNativeSeparators(ruta));
    if (!Preguntas().Confirmar(nullptr, texto, TIcono::Advertencia)) return;
    if (qgetenv("OVIRA_NO_OPEN") == "1") return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ruta).absolutePath())))
        Preguntas().Avisar(nullptr,
                           QCoreApplication::translate("ReportesFormula", "Tampoco se pudo abrir la carpeta del reporte:\n%1")
                               .arg(QDir::toNativeSeparators(QFileInfo(ruta).absolutePath())),
                           TIcono::Advertencia);
}

void InstalarReportesFormula() { InstalarAbridorEscritorio(AvisarReporteNoAbierto); }

}  // namespace ovira

// The mix window's clipboard: the lines or the nutrient values copied as
// text, amounts pasted into the mix's lines.

#include "ui/mix/fmm.h"

#include "store/dmovd.h"
#include "store/transaccion.h"
#include "store/valores_sql.h"
#include "ui/comun/pantalla_congelada.h"
#include "ui/library/grid.h"
#include "ui/library/portapapeles.h"
#include "ui/mix/cantidades_clip.h"
#include "ui/mix/listas_mezcla.h"

#include <QSqlQuery>

namespace ovira {

void TfMM::acSelAllTabExecute() { SelectAllGrid(*objetivo_); }

void TfMM::acCopyTabExecute()
{
    if (objetivo_ == dbgdet) {
        CopyGridToClip(*dbgdet);
        return;
    }
    // The lines without Usar and Precio.
    const TPantallaCongelada congelada(dbg);
    const auto mostrar = qScopeGuard([this] {
        dbg->setColumnHidden(TConsultaMezcla::cUsar, false);
        dbg->setColumnHidden(TConsultaMezcla::cPrecio, false);
    });
    dbg->setColumnHidden(TConsultaMezcla::cUsar, true);
    dbg->setColumnHidden(TConsultaMezcla::cPrecio, true);
    CopyGridToClip(*dbg);
}

void TfMM::acPasteTabExecute()
{
    QList<TRechazo> rechazos;
    const QList<TFilaValor> filas = LeerCantidadesMezcla(TextoPortapapeles(), QLocale(), &rechazos);
    if (filas.isEmpty()) {
        AvisarRechazos(this, rechazos);
        return;
    }
    EnTransaccion(dm_.Base(), [&] {
        for (const TFilaValor& f : filas) {
            // Looked up in the mix as it stands, so a name given twice edits
            // the line its first occurrence added.
            QSqlQuery q = dm_.Sql("SELECT MIns.IdI, V.Valor FROM MIns JOIN Ins ON Ins.Id = MIns.IdI "
                                  "LEFT JOIN Vals V ON V.IdI = MIns.IdI AND V.IdN = ? WHERE MIns.IdM = ? AND Ins.Nombre = ?",
                                  {R.Precio, R.IdM, f.nombre});
            if (q.next()) {
                const int idI = q.value(0).toInt();
                const Currency precio = LeerMoneda(q.value(1));
                q.finish();
                dm_.EditarMIMS(R.IdM, idI, f.valor, precio);
                continue;
            }
            q.finish();
            const int idI = dm_.GetIdInsumo(f.nombre);
            if (idI != 0) dm_.NuevaMIMS(R.IdM, idI, R.Precio, f.valor);
        }
        RecalcularTodo();
    });
    Releer(-2);
    AvisarRechazos(this, rechazos);
}

}  // namespace ovira

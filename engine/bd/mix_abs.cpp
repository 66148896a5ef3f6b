#include "engine/bd/mix_abs.h"

#include "core/numeric.h"
#include "engine/bd/contenidos_bd.h"
#include "store/transaccion.h"
#include "store/valores_sql.h"

#include <QDateTime>

namespace ovira {

Currency LeerMonedaSingle(const QVariant& v, Currency porDefecto)
{
    if (!v.isValid() || v.isNull()) return porDefecto;
    const float f = LeerCampoSingle(static_cast<double>(v.toLongLong()) / Currency::kEscala, 0.0f);
    return Currency::FromDoubleOr(f, porDefecto);
}

TMixABS::TMixABS(const TMezclaData& Data, const TConsultasFormula& consultas) : TMixObject(Data), q_(consultas)
{
    QString n, u;
    dm().CargarPrecioNyU(D.Precio, n, u);
    PxName = n.toStdString();
    PxUni = u.toStdString();
}

void TMixABS::InicializaData()
{
    auto cn = std::make_unique<TContF>(q_);
    cn->GenerarMatrices();
    cn->CargarDatos();
    CN = std::move(cn);
}

void TMixABS::CargarLineaInsumo(TInsumo& ins, const QSqlRecord& r)
{
    ins.Codigo = r.value(QStringLiteral("IdI")).toInt();
    ins.Restric.Min = LeerMonedaSingle(r.value(QStringLiteral("MIN")), Currency());
    ins.NombreCompleto = r.value(QStringLiteral("NOMBRE")).toString().toStdString();
    ins.Nombre = ins.NombreCompleto;
    ins.Restric.Max = LeerMonedaSingle(r.value(QStringLiteral("MAX")), Currency::FromInt(100));
    ins.Precio = LeerMonedaSingle(r.value(QStringLiteral("VALOR")), Currency());
    ins.EsEq = ins.Restric.Max == ins.Restric.Min && ins.Restric.Min != Currency();
}

void TMixABS::CargarInsumos()
{
    InsCol->Clear();
    for (const QSqlRecord& r : q_.qRI())
        if (r.value(QStringLiteral("USAR")).toInt() > 0) CargarLineaInsumo(InsCol->Add(), r);
}

std::unique_ptr<TNutCol> TMixABS::CargarNutrientes()
{
    auto col = std::make_unique<TNutCol>();
    for (const QSqlRecord& r : q_.qRN()) {
        if (r.value(QStringLiteral("Usar")).toInt() <= 0) continue;
        TNutriente& n = col->Add();
        n.Codigo = r.value(QStringLiteral("IdN")).toInt();
        n.NombreCompleto = r.value(QStringLiteral("Nombre")).toString().toStdString();
        n.Nombre = n.NombreCompleto;
        n.Unidad = r.value(QStringLiteral("Unidad")).toString().toStdString();
        n.Restric.Min = LeerMonedaSingle(r.value(QStringLiteral("MIN")), Currency());
        n.Restric.Max = LeerMonedaSingle(r.value(QStringLiteral("MAX")), Currency());
        n.EsEq = n.Restric.Max == n.Restric.Min && n.Restric.Min != Currency();
    }
    return col;
}

void TMixABS::SetFFecha()
{
    // The previous cost is the one the copy held until now.
    dm().Sql("UPDATE TF SET Fecha = ?, ValorPrev = coalesce(Valor, 0), Valor = ? WHERE Id = ?",
             {QDateTime::currentDateTime().toString(QLatin1String(kFormatoFecha)), Moneda(Sol), q_.tIdM()});
}

std::string TMixABS::GetFNombre() { return q_.que().value(QStringLiteral("Nombre")).toString().toStdString(); }

std::string TMixABS::GetFFechaStr() { return q_.que().value(QStringLiteral("Fecha")).toString().toStdString(); }

void TMixABS::SaveToIns(int Insumo)
{
    TCNFromSol cn(dm(), *InsCol, D.IdG);
    cn.ProcesaContNutricional();
    const std::map<int, Currency> especiales = ValoresEspeciales(cn);
    EnTransaccion(dm().Base(), [&] {
        for (int n = 1; n <= cn.Xs; ++n) {
            const auto it = especiales.find(cn.CN[n]);
            const Currency valor = it != especiales.end() ? it->second : Currency::FromDoubleOr(cn.Suma[n], Currency());
            dm().AddValor(Insumo, cn.CN[n], valor);
        }
    });
}

TMixDM::TMixDM(const TMezclaData& Data, const TConsultasFormula& consultas) : TMixABS(Data, consultas) { EnMS = true; }

void TMixDM::CargarInsumos()
{
    InsCol->Clear();
    for (const QSqlRecord& r : q_.qRI()) {
        if (r.value(QStringLiteral("USAR")).toInt() <= 0) continue;
        TInsumo& ins = InsCol->Add();
        CargarLineaInsumo(ins, r);
        const int tipo = r.value(QStringLiteral("IdT")).toInt();
        ins.Tipo = static_cast<std::uint8_t>(tipo == 0 ? 2 : tipo);
        ins.MS = dm().MS > 0 ? dm().GetValor(ins.Codigo, dm().MS) : Currency();
    }
}

void TMixDM::GetSolucion()
{
    TMixObject::GetSolucion();
    SumAF = SumFAF = SumCAF = SumFDM = SumCDM = Currency();
    for (const TOrden& o : *OrdCol) {
        TInsumo& ins = (*InsCol)[o.Codigo];
        const float d = static_cast<float>(ins.MS.ToDouble() / 100.0);
        if (d <= 0.0f) continue;
        ins.SolAF = Currency::FromDoubleOr(ins.Solucion.ToDouble() / d, Currency());
        SumAF += ins.SolAF;
        if (ins.Tipo == 1) {
            SumFDM += ins.Solucion;
            SumFAF += ins.SolAF;
        } else {
            SumCDM += ins.Solucion;
            SumCAF += ins.SolAF;
        }
    }
    if (SumAF == Currency()) throw EMezclaRango("No existe información de Materia Seca");
    D.PesoAF = static_cast<float>(SumAF.ToDouble() * D.Peso / 100.0);
    Sol = Currency();
    for (TInsumo& ins : *InsCol) {
        const Currency suma = ins.Tipo == 1 ? SumFAF : SumCAF;
        ins.SolPerT = suma == Currency() ? Currency() : Currency::FromDoubleOr(ins.SolAF.ToDouble() / suma.ToDouble() * 100.0, Currency());
        ins.SolAF = Currency::FromDoubleOr(ins.SolAF.ToDouble() / SumAF.ToDouble() * 100.0, Currency());
        Sol += Currency::FromDoubleOr(ins.SolAF.ToDouble() * ins.Precio.ToDouble() / 100.0, Currency());
    }
    SumFAF = Currency::FromDoubleOr(SumFAF.ToDouble() / SumAF.ToDouble() * 100.0, Currency());
    SumCAF = Currency::FromDoubleOr(SumCAF.ToDouble() / SumAF.ToDouble() * 100.0, Currency());
}

void TMixDM::GuardarResultados()
{
    EnTransaccion(dm().Base(), [&] {
        for (const TInsumo& ins : *InsCol) dm().EditarRISolDM(D.tIdM, ins.Codigo, ins.Est, ins.Solucion, ins.SolAF);
        for (const TNutriente& n : *NutCol) dm().EditarRNSol(D.tIdM, n.Codigo, n.Est, n.Solucion);
    });
}

double TMixDM::GetValueBase(double valor) { return D.Base != 0 ? valor / 100.0 * D.Peso : valor; }

std::map<int, Currency> TMixDM::ValoresEspeciales(const TCNFromSol& cn)
{
    // Weighting price and dry-matter values by dry-matter shares would mix
    // bases: a price is per unit as fed, and the dry matter of the whole is
    // not the average of its parts' percentages. The saved ingredient gets
    // the ration's own figures instead: its dry matter is 100 units of dry
    // matter over the as-fed total, and each price item its as-fed cost.
    std::map<int, Currency> v;
    if (SumAF <= Currency()) return v;
    for (int n = 1; n <= cn.Xs; ++n) {
        const int id = cn.CN[n];
        const int tipo = dm().Escalar("SELECT IdT FROM Nut WHERE Id = ?", {id}).toInt();
        if (tipo == 2) {
            v[id] = Currency::FromDouble(100.0 * 100.0 / SumAF.ToDouble());
        } else if (tipo == 1) {
            double costo = 0.0;
            for (const TInsumo& ins : *InsCol)
                if (ins.SolAF > Currency()) costo += ins.SolAF.ToDouble() * dm().GetValor(ins.Codigo, id).ToDouble() / 100.0;
            v[id] = Currency::FromDoubleOr(costo, Currency());
        }
    }
    return v;
}

}  // namespace ovira

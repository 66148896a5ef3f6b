#include "engine/bd/mix_abs.h"

#include "core/numeric.h"
#include "engine/bd/contenidos_bd.h"
#include "store/transaccion.h"
#include "store/valores_sql.h"

#include <QDateTime>
#include <QSqlQuery>

namespace ovira {

Currency LeerMonedaExacta(const QVariant& v, Currency porDefecto)
{
    if (!v.isValid() || v.isNull()) return porDefecto;
    return Currency::FromRaw(v.toLongLong());
}

TMixABS::TMixABS(const TConsultasFormula& consultas, TModeloMezcla& modelo) : q_(consultas), modelo_(modelo) {}

void TMixABS::CargarPrecio(std::string& nombre, std::string& unidad) const
{
    QString n, u;
    dm().CargarPrecioNyU(modelo_.D.Precio, n, u);
    nombre = n.toStdString();
    unidad = u.toStdString();
}

void TMixABS::InicializaData()
{
    auto cn = std::make_unique<TContF>(q_);
    cn->GenerarMatrices();
    cn->CargarDatos();
    modelo_.CN = std::move(cn);
}

void TMixABS::CargarLineaInsumo(TInsumo& ins, const QSqlRecord& r) const
{
    ins.Codigo = r.value(QStringLiteral("IdI")).toInt();
    // Limits and prices as stored: the program solved is the one the user wrote.
    ins.Restric.Min = LeerMonedaExacta(r.value(QStringLiteral("MIN")), Currency());
    ins.NombreCompleto = r.value(QStringLiteral("NOMBRE")).toString().toStdString();
    ins.Nombre = ins.NombreCompleto;
    ins.Restric.Max = LeerMonedaExacta(r.value(QStringLiteral("MAX")), Currency::FromInt(100));
    ins.Precio = LeerMonedaExacta(r.value(QStringLiteral("VALOR")), Currency());
    ins.EsEq = ins.Restric.Max == ins.Restric.Min && ins.Restric.Min != Currency();
    ins.Firme = r.value(QStringLiteral("FIRME")).toInt() != 0;
}

std::unique_ptr<TNutCol> TMixABS::CargarNutrientes() const
{
    auto col = std::make_unique<TNutCol>();
    // The price and dry-matter items are as-fed figures of the ration.
    std::map<int, int> especiales;
    QSqlQuery t = dm().Sql("SELECT Id, IdT FROM Nut WHERE IdT <> 0");
    while (t.next()) especiales[t.value(0).toInt()] = t.value(1).toInt();
    for (const QSqlRecord& r : q_.qRN()) {
        if (r.value(QStringLiteral("Usar")).toInt() <= 0) continue;
        TNutriente& n = col->Add();
        n.Codigo = r.value(QStringLiteral("IdN")).toInt();
        n.NombreCompleto = r.value(QStringLiteral("Nombre")).toString().toStdString();
        n.Nombre = n.NombreCompleto;
        n.Unidad = r.value(QStringLiteral("Unidad")).toString().toStdString();
        n.Restric.Min = LeerMonedaExacta(r.value(QStringLiteral("MIN")), Currency());
        n.Restric.Max = LeerMonedaExacta(r.value(QStringLiteral("MAX")), Currency());
        const auto e = especiales.find(n.Codigo);
        n.TipoItem = e != especiales.end() ? e->second : tiNutriente;
        n.EsEq = n.Restric.Max == n.Restric.Min && n.Restric.Min != Currency();
        n.Firme = r.value(QStringLiteral("FIRME")).toInt() != 0;
    }
    return col;
}

std::unique_ptr<TRelCol> TMixABS::CargarRelaciones() const
{
    auto col = std::make_unique<TRelCol>();
    std::map<std::int32_t, std::int32_t> tipos;
    QSqlQuery t = dm().Sql("SELECT Id, IdT FROM Nut");
    while (t.next()) tipos[t.value(0).toInt()] = t.value(1).toInt();
    t.finish();
    // The contents of a nutrient in the used ingredients, by ingredient id.
    auto contenidos = [&](int n, std::map<std::int32_t, double>& destino) {
        if (n <= 0) return;
        QSqlQuery q = dm().Sql("SELECT IdI, Valor FROM Vals WHERE IdN = ? AND IdI IN (SELECT IdI FROM TRI WHERE IdF = ? AND Usar > 0)",
                               {n, q_.tIdM()});
        while (q.next()) destino[q.value(0).toInt()] = static_cast<double>(q.value(1).toLongLong()) / Currency::kEscala;
    };
    for (const QSqlRecord& r : q_.qRR()) {
        if (r.value(QStringLiteral("Usar")).toInt() <= 0) continue;
        TRelacion& rel = col->Add();
        rel.Codigo = r.value(QStringLiteral("Id")).toInt();
        rel.NombreCompleto = r.value(QStringLiteral("Nombre")).toString().toStdString();
        rel.Nombre = rel.NombreCompleto;
        rel.Tipo = r.value(QStringLiteral("Tipo")).toInt();
        rel.N1 = r.value(QStringLiteral("N1")).toInt();
        rel.N2 = r.value(QStringLiteral("N2")).toInt();
        const QVariant clase = r.value(QStringLiteral("Clase"));
        rel.Clase = clase.isNull() ? ccLista : clase.toInt();
        if (rel.Clase == ccLista) rel.Insumos = q_.InsumosRelacion(rel.Codigo);
        rel.Restric.Min = LeerMonedaExacta(r.value(QStringLiteral("MIN")), Currency());
        rel.Restric.Max = LeerMonedaExacta(r.value(QStringLiteral("MAX")), Currency());
        rel.EsEq = rel.Restric.Max == rel.Restric.Min && rel.Restric.Min > Currency();
        rel.Firme = r.value(QStringLiteral("FIRME")).toInt() != 0;
        contenidos(rel.N1, rel.A);
        if (rel.Tipo == trelCociente) contenidos(rel.N2, rel.B);
    }
    TModeloMezcla::VerificarRelaciones(*col, tipos);
    return col;
}

void TMixABS::SetFFecha(Currency Sol)
{
    dm().EstamparCostoCopia(q_.tIdM(), Sol);
}

std::string TMixABS::GetFNombre() const { return q_.que().value(QStringLiteral("Nombre")).toString().toStdString(); }

std::string TMixABS::GetFFechaStr() const { return q_.que().value(QStringLiteral("Fecha")).toString().toStdString(); }

void TMixABS::SaveToIns(int Insumo)
{
    TCNFromSol cn(dm(), *modelo_.InsCol, modelo_.D.IdG);
    cn.ProcesaContNutricional();
    const std::map<int, Currency> especiales = ValoresEspeciales(cn);
    std::vector<std::pair<int, Currency>> valores;
    for (int n = 1; n <= cn.Xs; ++n) {
        const auto it = especiales.find(cn.CN[n]);
        valores.emplace_back(cn.CN[n], it != especiales.end() ? it->second : Currency::FromDoubleOr(cn.Suma[n], Currency()));
    }
    // Computed nutrients come from the new ingredient's own values.
    dm().AddValores(Insumo, valores);
}

void TMixABS::CargarInsumos()
{
    modelo_.InsCol->Clear();
    for (const QSqlRecord& r : q_.qRI()) {
        if (r.value(QStringLiteral("USAR")).toInt() <= 0) continue;
        TInsumo& ins = modelo_.InsCol->Add();
        CargarLineaInsumo(ins, r);
        const int tipo = r.value(QStringLiteral("IdT")).toInt();
        ins.Tipo = static_cast<std::uint8_t>(tipo == 0 ? 2 : tipo);
        ins.MS = dm().MS > 0 ? dm().GetValor(ins.Codigo, dm().MS) : Currency();
    }
}

void TMixABS::GuardarResultados()
{
    EnTransaccion(dm().Base(), [&] {
        for (const TInsumo& ins : *modelo_.InsCol) dm().EditarRISolDM(modelo_.D.tIdM, ins.Codigo, ins.Est, ins.Solucion, ins.SolAF);
        for (const TNutriente& n : *modelo_.NutCol) dm().EditarRNSol(modelo_.D.tIdM, n.Codigo, n.Est, n.Solucion);
        // A ratio without a denominator has no result ("—").
        for (const TRelacion& r : *modelo_.RelCol)
            dm().EditarRRelSol(modelo_.D.tIdM, r.Codigo, r.Est, r.SinCociente ? std::nullopt : std::optional(r.Solucion));
    });
}

std::map<int, Currency> TMixABS::ValoresEspeciales(const TCNFromSol& cn) const
{
    // Weighting price and dry-matter values by dry-matter shares would mix
    // bases: a price is per unit as fed, and the dry matter of the whole is
    // not the average of its parts' percentages. The part of the ration in cn
    // (its columns) gets its own figures instead: its dry matter over its
    // as-fed weight, and for each price item the cost of its as-fed amounts,
    // as the ration's cost is worked out.
    std::map<int, Currency> v;
    double seca = 0.0, fresca = 0.0, partes = 0.0;
    std::vector<double> af(static_cast<std::size_t>(cn.Ys) + 1, 0.0);
    for (int c = 1; c <= cn.Ys; ++c) {
        const int linea = modelo_.InsCol->CheckItem(cn.CI[c]);
        if (linea < 0) continue;
        const TInsumo& ins = (*modelo_.InsCol)[linea];
        const double x = cn.VI[c].ToDouble();
        if (!(x > 0.0) || !(ins.MS > Currency())) continue;
        seca += x;
        fresca += x * 100.0 / ins.MS.ToDouble();
        af[static_cast<std::size_t>(c)] = ins.SolAF.ToDouble();
        partes += ins.SolAF.ToDouble();
    }
    if (!(fresca > 0.0)) return v;
    for (int n = 1; n <= cn.Xs; ++n) {
        const int id = cn.CN[n];
        const int tipo = dm().Escalar("SELECT IdT FROM Nut WHERE Id = ?", {id}).toInt();
        if (tipo == tiMateriaSeca) {
            v[id] = Currency::FromDoubleOr(seca / fresca * 100.0, Currency());
        } else if (tipo == tiPrecio && partes > 0.0) {
            double costo = 0.0;
            for (int c = 1; c <= cn.Ys; ++c) costo += af[static_cast<std::size_t>(c)] * cn.M(n, c);
            v[id] = Currency::FromDoubleOr(costo / partes, Currency());
        }
    }
    return v;
}

}  // namespace ovira

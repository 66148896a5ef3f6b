/*
 * Decides the dry-matter intake. ConsumoPredicho picks the diet NDF, copies earlier results into
 * DatosConsumo, records the equations for the animal's state, and stores the state's own
 * prediction with the name of the equation behind it. ConsumoUsado then settles on the intake
 * used. In order, it takes a given An_DMIn, a non-zero DMIn_eqn, the target, or that prediction.
 * It keeps dmi and the pasture intakes for Energia. Leche must run before both parts, and
 * ConsumoPredicho before ConsumoUsado, which reuses dc and the prediction.
 */
#include "requerimientos/calculo.h"

#include "requerimientos/consumo.h"
#include "requerimientos/cuerpo.h"
#include "requerimientos/reglas.h"

namespace ovira::req {

namespace {
constexpr Area C = Area::Consumo;
}  // namespace

// Intake: the state's predictions, then the intake the requirements use.
void Calculo::ConsumoPredicho()
{
    // NDF comes from Dt_NDF, then An_NDF, else 30 recorded as an omission. anNDF is kept apart for
    // anNdf later.
    const std::optional<double> dtNDF = in.Num("Dt_NDF");
    anNDF = in.Num("An_NDF");
    if (dtNDF) ndf = *dtNDF;
    else if (anNDF) ndf = *anNDF;
    else {
        ndf = 30;
        r.omisiones.push_back({"Dt_NDF", ndf, Tr(QT_TRANSLATE_NOOP("Requerimientos", "FDN de la dieta no dada"))});
    }
    dc.An_BW = BW;
    dc.An_BW_mature = MatBW;
    dc.An_BCS = BCS;
    dc.An_LactDay = lactDay;
    dc.An_Parity_rl = parity;
    dc.An_GestDay = gestDay;
    dc.An_GestLength = gestLength;
    dc.Trg_MilkProd = milk;
    dc.Trg_NEmilkOut = neMilkOut;
    dc.An_PrePartWk = preWk;
    dc.An_PrePartWklim = wkLim;
    dc.An_PrePartWkDurat = durat;
    dc.Dt_NDF = ndf;
    // Both late-gestation values are computed for every state but recorded only for animals not in
    // lactation.
    const double kb = Kb_LateGest_DMIn(ndf);
    P(C, "Kb_LateGest_DMIn", kb, kPctPVsem);
    const double lgI = Dt_DMIn_BW_LateGest_i(wkLim, kb), lgP = Dt_DMIn_BW_LateGest_p(durat, kb);
    // Dt_DMIn receives the equation number of the state's branch: 8 in lactation, 2 for a heifer,
    // 10 otherwise.
    int ecuacion = 0;
    if (lact) {
        P(C, "Trg_NEmilkOut", neMilkOut, "Mcal/d");
        ecuacion = 8;
        const auto adf = in.Num("Dt_ADF"), forNDF = in.Num("Dt_ForNDF"), dndf = in.Num("Dt_ForDNDF48_ForNDF");
        // The second lactation equation is recorded only when Dt_ADF, Dt_ForNDF and
        // Dt_ForDNDF48_ForNDF are all given and the NDF is positive.
        if (adf && forNDF && dndf && ndf > 0) P(C, "Dt_DMIn_Lact2", Dt_DMIn_Lact2(*forNDF, *adf, ndf, *dndf, milk), kKgMSd);
        P(C, "Dt_DMIn_Lact1", Dt_DMIn_Lact1(BW, BCS, lactDay, parity, neMilkOut), kKgMSd);
    } else if (novilla) {
        ecuacion = 2;
        const double dev = Dt_NDFdev_DMI(BW, ndf);
        P(C, "Dt_DMIn_BW_LateGest_i", lgI, kPctPV);
        P(C, "Dt_DMIn_BW_LateGest_p", lgP, kPctPV);
        P(C, "Dt_DMIn_Heif_LateGestInd", Dt_DMIn_Heif_LateGestInd(BW, lgI), kKgMSd);
        P(C, "Dt_DMIn_Heif_LateGestPen", Dt_DMIn_Heif_LateGestPen(BW, lgP), kKgMSd);
        P(C, "Dt_NDFdev_DMI", dev, kPctMS);
        P(C, "Dt_DMIn_Heif_NRCad", Dt_DMIn_Heif_NRCad(BW, MatBW, ndf), kKgMSd);
        P(C, "Dt_DMIn_Heif_H1", Dt_DMIn_Heif_H1(BW), kKgMSd);
        P(C, "Dt_DMIn_Heif_H2", Dt_DMIn_Heif_H2(BW, dev), kKgMSd);
        P(C, "Dt_DMIn_Heif_HJ1", Dt_DMIn_Heif_HJ1(BW), kKgMSd);
        P(C, "Dt_DMIn_Heif_HJ2", Dt_DMIn_Heif_HJ2(BW, dev), kKgMSd);
        P(C, "Dt_DMIn_Heif_NRCa", Dt_DMIn_Heif_NRCa(BW, MatBW), kKgMSd);
    } else {
        ecuacion = 10;
        const double adj = Dt_DMIn_DryCow_AdjGest(gestDay, gestLength, BW);
        P(C, "Dt_DMIn_BW_LateGest_i", lgI, kPctPV);
        P(C, "Dt_DMIn_BW_LateGest_p", lgP, kPctPV);
        P(C, "Dt_DMIn_DryCow1_FarOff", Dt_DMIn_DryCow1_FarOff(BW, lgI), kKgMSd);
        P(C, "Dt_DMIn_DryCow1_Close", Dt_DMIn_DryCow1_Close(BW, lgP), kKgMSd);
        P(C, "Dt_DMIn_DryCow_AdjGest", adj, kKgMSd);
        P(C, "Dt_DMIn_DryCow2", Dt_DMIn_DryCow2(BW, adj), kKgMSd);
    }
    // The state's own prediction: with the late-gestation rule the smaller
    // of two equations wins, and the prediction goes by the winner's name.
    r.consumoPredicho = Dt_DMIn(ecuacion, dc);
    // A lactating cow always gets the Lact1 name. For other states, the late-gestation name is
    // used only past durat weeks and when the prediction falls below the far-off equation.
    const bool tardia = preWk > durat;
    if (lact) r.ecuacionConsumo = "Dt_DMIn_Lact1";
    else if (novilla)
        r.ecuacionConsumo = tardia && r.consumoPredicho < Dt_DMIn_Heif_NRCa(BW, MatBW) ? "Dt_DMIn_Heif_LateGestInd"
                                                                                       : "Dt_DMIn_Heif_NRCa";
    else
        r.ecuacionConsumo = tardia && r.consumoPredicho < Dt_DMIn_DryCow1_FarOff(BW, lgI) ? "Dt_DMIn_DryCow1_Close"
                                                                                          : "Dt_DMIn_DryCow1_FarOff";
}

// The intake the requirements use: given, predicted by the chosen equation, the
// target, or the state's own prediction.
void Calculo::ConsumoUsado()
{
    const auto trgDMI = in.Num("Trg_Dt_DMIn");
    const auto eqn = in.Num("DMIn_eqn");
    // An intake given as An_DMIn wins over every other source. A DMIn_eqn of 0 counts as not
    // given.
    if (auto v = in.Num("An_DMIn")) {
        dmi = *v;
    } else if (eqn && *eqn != 0) {
        // These inputs are filled only when an equation is chosen, so the state's prediction above
        // never sees them.
        dc.Trg_Dt_DMIn = trgDMI.value_or(0);
        dc.Dt_ADF = in.Silencioso("Dt_ADF", 0);
        dc.Dt_ForNDF = in.Silencioso("Dt_ForNDF", 0);
        dc.Dt_ForDNDF48_ForNDF = in.Num("Dt_ForDNDF48_ForNDF");
        // An equation number that Dt_DMIn rejects is reported as an input error on DMIn_eqn.
        try {
            dmi = Dt_DMIn(static_cast<int>(*eqn), dc);
        } catch (const std::invalid_argument& e) {
            throw EEntrada("DMIn_eqn", e.what());
        }
        // Only predicted intakes are noted as omissions. A given An_DMIn or target is used without
        // a note.
        r.omisiones.push_back(
            {"An_DMIn", dmi,
             ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho con DMIn_eqn = %1")), {Numero(*eqn)})});
    } else if (trgDMI) {
        dmi = *trgDMI;
    } else {
        dmi = r.consumoPredicho;
        r.omisiones.push_back(
            {"An_DMIn", dmi,
             ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho (%1)")), {r.ecuacionConsumo})});
    }
    r.consumo = dmi;
    P(C, "An_DMIn", dmi, kKgMSd);
    // The same intake is recorded under both the animal and diet names.
    P(C, "Dt_DMIn", dmi, kKgMSd);
    P(C, "An_DMIn_BW", dmi / BW, "kg/kg");
    P(C, "Dt_DMIn_BW", dmi / BW, "kg/kg");
    P(C, "Dt_DMIn_MBW", dmi / mbw, "kg/kg^0.75");
    // The animal's NDF falls back to the diet NDF chosen above.
    anNdf = anNDF.value_or(ndf);
    pastIn = in.Silencioso("Dt_PastIn", 0);
    // Supplement defaults to the rest of the intake. For example, dmi 20 and pasture 5 give 15.
    pastSuppl = in.Silencioso("Dt_PastSupplIn", dmi - pastIn);
    P(C, "An_Grazing", An_Grazing(pastIn, dmi), "0/1");
}

}  // namespace ovira::req

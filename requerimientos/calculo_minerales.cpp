/*
 * Turns body weight, intake, milk, gestation and growth into daily net needs for Ca, P, Mg, Na,
 * Cl, K and S, then into dietary concentrations. Minerales sums maintenance, growth, gestation and
 * lactation terms for each element and stores the totals in caReq, pReq, mgReq, naReq, clReq, kReq
 * and sReq. Absorcion reads those totals, so it must run after Minerales or it works from whatever
 * the members held before. Absorcion then picks an absorption coefficient per element and, with
 * dmi, turns each net need into a share of dry matter.
 */
#include "requerimientos/calculo.h"

#include "requerimientos/minerales.h"

namespace ovira::req {

namespace {
// M files every value in this file under the minerals area.
constexpr Area M = Area::Minerales;
}  // namespace

// Minerals.
void Calculo::Minerales()
{
    const double caMlk = Ca_Mlk(breed);
    // Ca maintenance here is fecal only: feCa goes straight into An_Ca_req, while P, Mg and K
    // first sum urinary and fecal losses through their An_X_m step.
    const double feCa = Fe_Ca_m(dmi), caG = An_Ca_g(MatBW, BW, body), caY = An_Ca_y(gestDay, BW);
    // With no milk true protein percentage (tpp empty), 0 is passed and the lactation term is
    // still computed.
    const double caL = An_Ca_l(mlkNPpred, caMlk, milk, tpp.value_or(0));
    caReq = An_Ca_req(st, 0, 0, feCa, caG, caY, caL);
    P(M, "Ca_Mlk", caMlk, "g/kg");
    P(M, "Fe_Ca_m", feCa, "g/d");
    P(M, "An_Ca_g", caG, "g/d");
    P(M, "An_Ca_y", caY, "g/d");
    P(M, "An_Ca_l", caL, "g/d");
    P(M, "An_Ca_req", caReq, "g/d");
    // Fecal P maintenance depends on parity as well as intake.
    const double urP = Ur_P_m(BW), feP = Fe_P_m(parity, dmi), pM = An_P_m(urP, feP);
    const double pG = An_P_g(MatBW, BW, body), pY = An_P_y(gestDay, BW), pL = An_P_l(milk, npMilk);
    pReq = An_P_req(st, 0, 0, pM, pG, pY, pL);
    P(M, "Ur_P_m", urP, "g/d");
    P(M, "Fe_P_m", feP, "g/d");
    P(M, "An_P_m", pM, "g/d");
    P(M, "An_P_g", pG, "g/d");
    P(M, "An_P_y", pY, "g/d");
    P(M, "An_P_l", pL, "g/d");
    P(M, "An_P_req", pReq, "g/d");
    const double urMg = Ur_Mg_m(BW), feMg = Fe_Mg_m(dmi), mgM = An_Mg_m(urMg, feMg);
    const double mgG = An_Mg_g(body), mgY = An_Mg_y(gestDay, BW), mgL = An_Mg_l(milk);
    mgReq = An_Mg_req(st, 0, 0, mgM, mgG, mgY, mgL);
    P(M, "Ur_Mg_m", urMg, "g/d");
    P(M, "Fe_Mg_m", feMg, "g/d");
    P(M, "An_Mg_m", mgM, "g/d");
    P(M, "An_Mg_g", mgG, "g/d");
    P(M, "An_Mg_y", mgY, "g/d");
    P(M, "An_Mg_l", mgL, "g/d");
    P(M, "An_Mg_req", mgReq, "g/d");
    // Na and Cl, like Ca, have no urinary maintenance term here.
    const double feNa = Fe_Na_m(dmi), naG = An_Na_g(body), naY = An_Na_y(gestDay, BW), naL = An_Na_l(milk);
    naReq = An_Na_req(st, 0, 0, feNa, naG, naY, naL);
    P(M, "Fe_Na_m", feNa, "g/d");
    P(M, "An_Na_g", naG, "g/d");
    P(M, "An_Na_y", naY, "g/d");
    P(M, "An_Na_l", naL, "g/d");
    P(M, "An_Na_req", naReq, "g/d");
    const double feCl = Fe_Cl_m(dmi), clG = An_Cl_g(body), clY = An_Cl_y(gestDay, BW), clL = An_Cl_l(milk);
    clReq = An_Cl_req(st, 0, 0, feCl, clG, clY, clL);
    P(M, "Fe_Cl_m", feCl, "g/d");
    P(M, "An_Cl_g", clG, "g/d");
    P(M, "An_Cl_y", clY, "g/d");
    P(M, "An_Cl_l", clL, "g/d");
    P(M, "An_Cl_req", clReq, "g/d");
    // Urinary K loss depends on milk yield as well as body weight.
    const double urK = Ur_K_m(milk, BW), feK = Fe_K_m(dmi), kM = An_K_m(urK, feK);
    const double kG = An_K_g(body), kY = An_K_y(gestDay, BW), kL = An_K_l(milk);
    kReq = An_K_req(st, 0, 0, kM, kG, kY, kL);
    P(M, "Ur_K_m", urK, "g/d");
    P(M, "Fe_K_m", feK, "g/d");
    P(M, "An_K_m", kM, "g/d");
    P(M, "An_K_g", kG, "g/d");
    P(M, "An_K_y", kY, "g/d");
    P(M, "An_K_l", kL, "g/d");
    P(M, "An_K_req", kReq, "g/d");
    // S is the one element whose requirement rests on intake alone, with no growth, gestation or
    // lactation parts.
    sReq = An_S_req(dmi);
    P(M, "An_S_req", sReq, "g/d");
}

// Absorption coefficients of the diet: given, or typical of a mixed
// dairy ration (Mg from dietary K when that is known).
void Calculo::Absorcion()
{
    const char* tipico = QT_TRANSLATE_NOOP("Requerimientos", "coeficiente típico de una ración lechera mixta");
    const double acCa = in.O("Dt_acCa", 0.40, tipico);
    const double acP = in.O("Dt_acP", 0.73, tipico);
    const double acNa = in.O("Dt_acNa", 1.0, tipico);
    const double acCl = in.O("Dt_acCl", 0.92, tipico);
    const double acK = in.O("Dt_acK", 1.0, tipico);
    const auto dtK = in.Num("Dt_K"), mgIn = in.Num("Dt_MgIn"), mgInMin = in.Num("Dt_MgIn_min");
    double acMg = 0;
    // Three sources, in this order: an entered Dt_acMg wins; otherwise, when dietary K is known,
    // the coefficient is computed from it; otherwise the fixed 0.27 is used and recorded as an
    // omission with the typical-ration reason.
    if (auto v = in.Num("Dt_acMg")) {
        acMg = *v;
    } else if (dtK) {
        // The mineral share of Mg intake counts only when Dt_MgIn is known and positive; e.g.
        // Dt_MgIn = 0 gives share 0 and passes 1 as the intake, whatever Dt_MgIn_min holds.
        const double share = mgIn && *mgIn > 0 ? mgInMin.value_or(0) : 0;
        acMg = Dt_acMg(st, *dtK, share, mgIn && *mgIn > 0 ? *mgIn : 1);
        r.omisiones.push_back(
            {"Dt_acMg", acMg, Tr(QT_TRANSLATE_NOOP("Requerimientos", "calculado con el K de la dieta (Dt_K)"))});
    } else {
        acMg = 0.27;
        r.omisiones.push_back({"Dt_acMg", acMg, Tr(tipico)});
    }
    P(M, "Dt_acCa", acCa, "g/g");
    P(M, "Dt_acP", acP, "g/g");
    P(M, "Dt_acMg", acMg, "g/g");
    P(M, "Dt_acNa", acNa, "g/g");
    P(M, "Dt_acCl", acCl, "g/g");
    P(M, "Dt_acK", acK, "g/g");
    // Absorbed Mg is reported only when Mg intake is given.
    if (mgIn) P(M, "Abs_MgIn", Abs_MgIn(acMg, *mgIn), "g/d");
    P(M, "Dt_CaReq_DMI", Dt_XReq_DMI(caReq, acCa, dmi), kPctMS);
    P(M, "Dt_PReq_DMI", Dt_XReq_DMI(pReq, acP, dmi), kPctMS);
    P(M, "Dt_MgReq_DMI", Dt_XReq_DMI(mgReq, acMg, dmi), kPctMS);
    P(M, "Dt_NaReq_DMI", Dt_XReq_DMI(naReq, acNa, dmi), kPctMS);
    P(M, "Dt_ClReq_DMI", Dt_XReq_DMI(clReq, acCl, dmi), kPctMS);
    P(M, "Dt_KReq_DMI", Dt_XReq_DMI(kReq, acK, dmi), kPctMS);
    // S has no absorption coefficient: its dietary share comes from the net requirement and dmi
    // alone.
    P(M, "Dt_SReq_DMI", Dt_SReq_DMI(sReq, dmi), kPctMS);
}

}  // namespace ovira::req

/*
 * Computes body-side quantities the requirement steps use: metabolic weight, milk energy and
 * composition, uterus, gravid uterus and fetus weights with their daily gains, empty body weight,
 * and how frame and reserve gain split into fat and protein. Each function is one equation and
 * takes earlier results as arguments, so callers chain them: Uter_Wtpart, Uter_Wt, GrUter_Wt,
 * An_BWnp, An_GutFill_Wt, An_BW_empty. Pregnancy means a gestation day in (0, GestLength];
 * involution means no gestation day and 0 < LactDay < 100.
 */
#include "requerimientos/cuerpo.h"

#include "requerimientos/coeficientes.h"
#include "requerimientos/estado.h"

#include <algorithm>
#include <cmath>

namespace ovira::req {

namespace {
// Day 0 and days past GestLength count as not pregnant, so every gestation curve below is zero or
// skipped there.
bool Prenada(double GestDay, double GestLength) { return GestDay > 0 && GestDay <= GestLength; }
// After calving the uterus shrinks back during the first 100 days in milk.
bool Involucion(double GestDay, double LactDay) { return GestDay <= 0 && LactDay > 0 && LactDay < 100; }
}  // namespace

// e.g. 600 kg gives about 121.3 kg^0.75.
double An_MBW(double An_BW) { return std::pow(An_BW, 0.75); }

double Trg_NEmilk_Milk(double Trg_MilkFatp, std::optional<double> Trg_MilkTPp,
                       std::optional<double> Trg_MilkLacp)
{
    // The component equation needs both protein and lactose; e.g. 4% fat, 3.2% protein and 4.8%
    // lactose give 0.748 Mcal/kg, and 4% fat alone gives 0.36 + 0.388 = 0.748.
    if (Trg_MilkTPp && Trg_MilkLacp)
        return 9.29 * Trg_MilkFatp / 100 + 5.85 * *Trg_MilkTPp / 100 + 3.95 * *Trg_MilkLacp / 100;
    return 0.36 + 9.69 * Trg_MilkFatp / 100;
}

double Trg_MilkLac(double Trg_MilkLacp, double Trg_MilkProd) { return Trg_MilkLacp / 100 * Trg_MilkProd; }
double Trg_Mlk_Fat(double Trg_MilkProd, double Trg_MilkFatp) { return Trg_MilkProd * Trg_MilkFatp / 100; }
double Trg_Mlk_Fat_g(double Trg_Mlk_Fat) { return Trg_Mlk_Fat * 1000; }
double Trg_Mlk_NP(double Trg_Mlk_NP_g) { return Trg_Mlk_NP_g / 1000; }

double MlkNP_Milk(std::string_view An_StatePhys, double Mlk_NP_g, double Mlk_Prod)
{
    // Non-lactating animals or zero yield give 0 instead of a division; otherwise g NP becomes kg
    // NP per kg milk.
    if (!EsLactante(An_StatePhys) || Mlk_Prod <= 0) return 0;
    return Mlk_NP_g / 1000 / Mlk_Prod;
}

double Uter_Wtpart(double Fet_BWbrth) { return Fet_BWbrth * UterWt_FetBWbrth; }
double GrUter_Wtpart(double Fet_BWbrth) { return Fet_BWbrth * GrUterWt_FetBWbrth; }

double Uter_Wt(double An_Parity_rl, double An_AgeDay, double An_LactDay, double An_GestDay,
               double An_GestLength, double Uter_Wtpart)
{
    // Later rules override earlier ones: under 240 days of age there is no uterus, pregnancy and
    // involution replace the value with their curves, and a parous animal never drops below
    // Uter_Wt_coeff (0.204 kg).
    double w = Uter_Wt_coeff;
    if (An_AgeDay < 240) w = 0;
    if (Prenada(An_GestDay, An_GestLength))
        w = Uter_Wtpart * std::exp(-(Uter_Ksyn - Uter_KsynDecay * An_GestDay) * (An_GestLength - An_GestDay));
    if (Involucion(An_GestDay, An_LactDay))
        w = (Uter_Wtpart - Uter_Wt_coeff) * std::exp(-Uter_Kdeg * An_LactDay) + Uter_Wt_coeff;
    if (An_Parity_rl > 0 && w < Uter_Wt_coeff) w = Uter_Wt_coeff;
    return w;
}

double GrUter_Wt(double An_GestDay, double An_GestLength, double Uter_Wt, double GrUter_Wtpart)
{
    double w = Uter_Wt;
    if (Prenada(An_GestDay, An_GestLength))
        w = GrUter_Wtpart *
            std::exp(-(GrUter_Ksyn - GrUter_KsynDecay * An_GestDay) * (An_GestLength - An_GestDay));
    // The gravid uterus is never lighter than the uterus; outside pregnancy it equals Uter_Wt.
    return std::max(w, Uter_Wt);
}

double Uter_BWgain(double An_LactDay, double An_GestDay, double An_GestLength, double Uter_Wt)
{
    // Daily gain is the current synthesis rate (Ksyn less its decay by gestation day) times the
    // present weight; involution gives a loss of Kdeg times the weight.
    if (Prenada(An_GestDay, An_GestLength)) return (Uter_Ksyn - Uter_KsynDecay * An_GestDay) * Uter_Wt;
    if (Involucion(An_GestDay, An_LactDay)) return -Uter_Kdeg * Uter_Wt;
    return 0;
}

double GrUter_BWgain(double An_LactDay, double An_GestDay, double An_GestLength, double GrUter_Wt,
                     double Uter_BWgain)
{
    if (Prenada(An_GestDay, An_GestLength)) return (GrUter_Ksyn - GrUter_KsynDecay * An_GestDay) * GrUter_Wt;
    // During involution the gravid uterus is the uterus, so it shares that loss.
    if (Involucion(An_GestDay, An_LactDay)) return Uter_BWgain;
    return 0;
}

double Fet_Wt(double An_GestDay, double An_GestLength, double Fet_BWbrth)
{
    if (!Prenada(An_GestDay, An_GestLength)) return 0;
    return Fet_BWbrth * std::exp(-(Fet_Ksyn - Fet_KsynDecay * An_GestDay) * (An_GestLength - An_GestDay));
}

double Fet_BWgain(double An_GestDay, double An_GestLength, double Fet_Wt)
{
    if (!Prenada(An_GestDay, An_GestLength)) return 0;
    return (Fet_Ksyn - Fet_KsynDecay * An_GestDay) * Fet_Wt;
}

double An_Preg(double An_GestDay, double An_GestLength) { return Prenada(An_GestDay, An_GestLength) ? 1 : 0; }
// Conceptus gain is the gravid-uterus gain less the uterus's own tissue gain.
double Conc_BWgain(double GrUter_BWgain, double Uter_BWgain) { return GrUter_BWgain - Uter_BWgain; }

double An_BWnp(double An_BW, double GrUter_Wt) { return An_BW - GrUter_Wt; }

double An_GutFill_BW(double An_BW, double An_BW_mature, std::string_view An_StatePhys,
                     double An_Parity_rl, double Dt_DMIn_ClfLiq, double Dt_DMIn_ClfStrt)
{
    // Gut fill defaults to 6% of non-pregnant BW. Calf rules run in order and later ones win:
    // under 0.01 kg of liquid feed gives 0.15, while exactly 0.01 kg matches none and keeps 0.06.
    // Parous dry or lactating cows take 0.18 and heifers 0.15.
    double f = 0.06;
    if (EsTernero(An_StatePhys)) {
        if (Dt_DMIn_ClfLiq > 0.01 && Dt_DMIn_ClfStrt <= 0.01 && An_BW > 0.16 * An_BW_mature) f = 0.09;
        if (Dt_DMIn_ClfLiq > 0.01 && Dt_DMIn_ClfStrt > 0.01) f = 0.07;
        if (Dt_DMIn_ClfLiq < 0.01) f = 0.15;
    } else if ((EsSeca(An_StatePhys) || EsLactante(An_StatePhys)) && An_Parity_rl > 0) {
        f = An_GutFill_BWmature;
    } else if (EsNovilla(An_StatePhys)) {
        f = 0.15;
    }
    return f;
}

double An_GutFill_Wt(double An_GutFill_BW, double An_BWnp) { return An_GutFill_BW * An_BWnp; }
double An_BW_empty(double An_BW, double An_GutFill_Wt) { return An_BW - An_GutFill_Wt; }
double An_BWmature_empty(double An_BW_mature) { return An_BW_mature * (1 - An_GutFill_BWmature); }

double Frm_Gain(double Trg_FrmGain) { return Trg_FrmGain; }
double Rsrv_Gain(double Trg_RsrvGain) { return Trg_RsrvGain; }
double Body_Gain(double Frm_Gain, double Rsrv_Gain) { return Frm_Gain + Rsrv_Gain; }
double Trg_BWgain(double Trg_FrmGain, double Trg_RsrvGain) { return Trg_FrmGain + Trg_RsrvGain; }
double Trg_BWgain_g(double Trg_BWgain) { return Trg_BWgain * 1000; }

double Frm_Gain_empty(double Frm_Gain, double Dt_DMIn_ClfLiq, double Dt_DMIn_ClfStrt, double An_GutFill_BW)
{
    // Calves on both liquid feed and starter lose a fixed 9%; otherwise the gut-fill share is
    // removed, e.g. 1 kg with fill 0.18 gives 0.82 kg of empty gain.
    if (Dt_DMIn_ClfLiq > 0 && Dt_DMIn_ClfStrt > 0) return 0.91 * Frm_Gain;
    return Frm_Gain * (1 - An_GutFill_BW);
}

double Rsrv_Gain_empty(double Rsrv_Gain) { return Rsrv_Gain; }
double Body_Gain_empty(double Frm_Gain_empty, double Rsrv_Gain_empty) { return Frm_Gain_empty + Rsrv_Gain_empty; }

double FatGain_FrmGain(std::string_view An_StatePhys, double An_REgain_Calf, double An_BW, double An_BW_mature)
{
    if (EsTernero(An_StatePhys)) {
        const double f = 0.0786 + 0.0370 * An_REgain_Calf;
        // For calves a NaN energy gain gives fraction 0 instead of spreading NaN; for others,
        // BW/mature 0.5 gives 0.067 + 0.1875 = 0.2545.
        return std::isnan(f) ? 0 : f;
    }
    return 0.067 + 0.375 * An_BW / An_BW_mature;
}

double Frm_Fatgain(double FatGain_FrmGain, double Frm_Gain_empty) { return FatGain_FrmGain * Frm_Gain_empty; }
double Rsrv_Fatgain(double Rsrv_Gain_empty) { return FatGain_RsrvGain * Rsrv_Gain_empty; }
double Body_Fatgain(double Frm_Fatgain, double Rsrv_Fatgain) { return Frm_Fatgain + Rsrv_Fatgain; }
// The protein share of frame gain falls as the animal matures, e.g. 0.1605 CP (0.138 NP) at half
// mature weight.
double CPGain_FrmGain(double An_BW, double An_BW_mature) { return 0.201 - 0.081 * An_BW / An_BW_mature; }
double NPGain_FrmGain(double CPGain_FrmGain) { return CPGain_FrmGain * Body_NP_CP; }

double Frm_NPgain(std::string_view An_StatePhys, double NPGain_FrmGain, double Frm_Gain_empty,
                  double Body_Gain_empty, double An_REgain_Calf)
{
    if (EsTernero(An_StatePhys))
        return (166.22 * Body_Gain_empty + 6.13 * An_REgain_Calf / Body_Gain_empty) / 1000;
    return NPGain_FrmGain * Frm_Gain_empty;
}

double Frm_CPgain(double Frm_NPgain) { return Frm_NPgain / Body_NP_CP; }
// 0.068 * 0.86 = 0.0585 kg NP per kg of reserve gain.
double NPGain_RsrvGain() { return CPGain_RsrvGain * Body_NP_CP; }
double Rsrv_NPgain(double NPGain_RsrvGain, double Rsrv_Gain_empty) { return NPGain_RsrvGain * Rsrv_Gain_empty; }
// The reserve CP uses the frame CP fraction: the model's values depend on it.
double Rsrv_CPgain(double CPGain_FrmGain, double Rsrv_Gain_empty) { return CPGain_FrmGain * Rsrv_Gain_empty; }
double Body_NPgain(double Frm_NPgain, double Rsrv_NPgain) { return Frm_NPgain + Rsrv_NPgain; }
double Body_CPgain(double Body_NPgain) { return Body_NPgain / Body_NP_CP; }
double Body_NPgain_g(double Body_NPgain) { return Body_NPgain * 1000; }
double Body_CPgain_g(double Body_CPgain) { return Body_CPgain * 1000; }

// Under 0.5% pasture in the intake, the animal counts as not grazing.
double An_Grazing(double Dt_PastIn, double Dt_DMIn) { return Dt_PastIn / Dt_DMIn < 0.005 ? 0 : 1; }

double An_MEIn_approx(double An_DEInp, double An_DENPNCPIn, double An_DigTPaIn, double Body_NPgain,
                      double An_GasEOut)
{
    // Digestible protein not retained counts at 4 Mcal per kg and retained NP at En_CP (5.65), so
    // each kg retained adds 1.65 Mcal; gas energy is then subtracted.
    return An_DEInp + An_DENPNCPIn + (An_DigTPaIn - Body_NPgain) * 4.0 + Body_NPgain * En_CP - An_GasEOut;
}

}  // namespace ovira::req

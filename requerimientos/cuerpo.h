#pragma once
// Upstream quantities: metabolic weight, milk energy and components, uterus and
// gravid uterus, empty body weight and the composition of gain. One function
// per equation, named after the quantity it gives; arguments keep the model's
// names and units (kg, d, % of milk).

#include <optional>
#include <string_view>

namespace ovira::req {

double An_MBW(double An_BW);
// Fat, true protein and lactose in % of milk; without protein or lactose the
// fat-only equation applies.
double Trg_NEmilk_Milk(double Trg_MilkFatp, std::optional<double> Trg_MilkTPp,
                       std::optional<double> Trg_MilkLacp);
double Trg_MilkLac(double Trg_MilkLacp, double Trg_MilkProd);
double Trg_Mlk_Fat(double Trg_MilkProd, double Trg_MilkFatp);
double Trg_Mlk_Fat_g(double Trg_Mlk_Fat);
double Trg_Mlk_NP(double Trg_Mlk_NP_g);
double MlkNP_Milk(std::string_view An_StatePhys, double Mlk_NP_g, double Mlk_Prod);

double Uter_Wtpart(double Fet_BWbrth);
double GrUter_Wtpart(double Fet_BWbrth);
double Uter_Wt(double An_Parity_rl, double An_AgeDay, double An_LactDay, double An_GestDay,
               double An_GestLength, double Uter_Wtpart);
double GrUter_Wt(double An_GestDay, double An_GestLength, double Uter_Wt, double GrUter_Wtpart);
double Uter_BWgain(double An_LactDay, double An_GestDay, double An_GestLength, double Uter_Wt);
double GrUter_BWgain(double An_LactDay, double An_GestDay, double An_GestLength, double GrUter_Wt,
                     double Uter_BWgain);
double Fet_Wt(double An_GestDay, double An_GestLength, double Fet_BWbrth);
double Fet_BWgain(double An_GestDay, double An_GestLength, double Fet_Wt);
double An_Preg(double An_GestDay, double An_GestLength);
double Conc_BWgain(double GrUter_BWgain, double Uter_BWgain);

double An_BWnp(double An_BW, double GrUter_Wt);
double An_GutFill_BW(double An_BW, double An_BW_mature, std::string_view An_StatePhys,
                     double An_Parity_rl, double Dt_DMIn_ClfLiq, double Dt_DMIn_ClfStrt);
double An_GutFill_Wt(double An_GutFill_BW, double An_BWnp);
double An_BW_empty(double An_BW, double An_GutFill_Wt);
double An_BWmature_empty(double An_BW_mature);

double Frm_Gain(double Trg_FrmGain);
double Rsrv_Gain(double Trg_RsrvGain);
double Body_Gain(double Frm_Gain, double Rsrv_Gain);
double Trg_BWgain(double Trg_FrmGain, double Trg_RsrvGain);
double Trg_BWgain_g(double Trg_BWgain);
double Frm_Gain_empty(double Frm_Gain, double Dt_DMIn_ClfLiq, double Dt_DMIn_ClfStrt,
                      double An_GutFill_BW);
double Rsrv_Gain_empty(double Rsrv_Gain);
double Body_Gain_empty(double Frm_Gain_empty, double Rsrv_Gain_empty);

// An_REgain_Calf may be NaN (no calf energy): the calf fraction is then 0.
double FatGain_FrmGain(std::string_view An_StatePhys, double An_REgain_Calf, double An_BW,
                       double An_BW_mature);
double Frm_Fatgain(double FatGain_FrmGain, double Frm_Gain_empty);
double Rsrv_Fatgain(double Rsrv_Gain_empty);
double Body_Fatgain(double Frm_Fatgain, double Rsrv_Fatgain);
double CPGain_FrmGain(double An_BW, double An_BW_mature);
double NPGain_FrmGain(double CPGain_FrmGain);
double Frm_NPgain(std::string_view An_StatePhys, double NPGain_FrmGain, double Frm_Gain_empty,
                  double Body_Gain_empty, double An_REgain_Calf);
double Frm_CPgain(double Frm_NPgain);
double NPGain_RsrvGain();
double Rsrv_NPgain(double NPGain_RsrvGain, double Rsrv_Gain_empty);
double Rsrv_CPgain(double CPGain_FrmGain, double Rsrv_Gain_empty);
double Body_NPgain(double Frm_NPgain, double Rsrv_NPgain);
double Body_CPgain(double Body_NPgain);
double Body_NPgain_g(double Body_NPgain);
double Body_CPgain_g(double Body_CPgain);

double An_Grazing(double Dt_PastIn, double Dt_DMIn);
// Approximate ME intake (Mcal/d) for the heifer MP:ME floor.
double An_MEIn_approx(double An_DEInp, double An_DENPNCPIn, double An_DigTPaIn,
                      double Body_NPgain, double An_GasEOut);

}  // namespace ovira::req

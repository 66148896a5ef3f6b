#pragma once
// Energy requirements (Mcal/d): net energy for maintenance with activity, milk,
// gestation and gain, each turned into metabolizable energy with its own
// efficiency; the target total Trg_MEuse and its NEL equivalent Trg_NELuse.

#include <string_view>

namespace ovira::req {

double An_NEmUse_NS(std::string_view An_StatePhys, double An_BW, double An_BW_empty, double An_Parity_rl,
                    double Dt_DMIn_ClfLiq);
double An_NEm_Act_Graze(double Dt_PastIn, double Dt_DMIn, double Dt_PastSupplIn, double An_MBW);
double An_NEm_Act_Parlor(double An_BW, double Env_DistParlor, double Env_TripsParlor);
double An_NEm_Act_Topo(double An_BW, double Env_Topo);
double An_NEmUse_Act(double An_NEm_Act_Graze, double An_NEm_Act_Parlor, double An_NEm_Act_Topo);
double An_NEmUse(double An_NEmUse_NS, double An_NEmUse_Act);
double Km_ME_NE(std::string_view An_StatePhys);
double An_MEmUse(double An_NEmUse, double Km_ME_NE);
double An_MEmUse_NS(double An_NEmUse_NS, double Km_ME_NE);
double An_MEmUse_Act(double An_NEmUse_Act, double Km_ME_NE);
double An_MEmUse_Env(double Km_ME_NE);

double Trg_Mlk_NEout(double Trg_MilkProd, double Trg_NEmilk_Milk);
double Trg_Mlk_MEout(double Trg_Mlk_NEout);
// Predicted milk: fat and true protein as fractions, lactose in % of milk.
double MlkNE_Milk(double MlkFat_Milk, double MlkNP_Milk, double Trg_MilkLacp);
double Mlk_NEout(double MlkNE_Milk, double Mlk_Prod);
double Mlk_MEout(double Mlk_NEout);

double Gest_REgain(double GrUter_BWgain);
double Ky_ME_NE(double Gest_REgain);
double Gest_MEuse(double Gest_REgain, double Ky_ME_NE);
double Gest_NELuse(double Gest_MEuse);

double Frm_NEgain(double Frm_Fatgain, double Frm_CPgain);
double Rsrv_NEgain(double Rsrv_Fatgain, double Rsrv_CPgain);
double An_REgain(double Body_Fatgain, double Body_CPgain);
double Kf_ME_RE(std::string_view An_StatePhys, double Kf_ME_RE_ClfDry, double Dt_DMIn_ClfLiq, double Dt_DMIn);
double Kr_ME_RE(double Trg_MilkProd, double Trg_RsrvGain);
double Frm_MEgain(double Frm_NEgain, double Kf_ME_RE);
double Rsrv_MEgain(double Rsrv_NEgain, double Kr_ME_RE);
double An_MEgain(double Rsrv_MEgain, double Frm_MEgain);
double Frm_NELgain(double Frm_MEgain);
double Rsrv_NELgain(double Rsrv_MEgain);
double An_NELgain(double An_MEgain);
double Body_NEgain_BWgain(double An_REgain, double Body_Gain);
double An_ME_NEg(double An_REgain, double An_MEgain);

double Trg_MEuse(double An_MEmUse, double An_MEgain, double Gest_MEuse, double Trg_Mlk_MEout);
double Trg_NELuse(double Trg_MEuse);
double Trg_NEuse(double An_NEmUse, double An_REgain, double Gest_REgain, double Trg_Mlk_NEout);
double An_MEuse(double An_MEmUse, double An_MEgain, double Gest_MEuse, double Mlk_MEout);
double An_NELuse(double An_MEuse);
double An_NEuse(double An_NEmUse, double An_REgain, double Gest_REgain, double Mlk_NEout);

}  // namespace ovira::req

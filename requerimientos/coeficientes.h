#pragma once
// Default coefficients of the dairy requirement model (NASEM 2021), under the
// model's own names so that each equation reads as it is written.

namespace ovira::req {

inline constexpr double Body_NP_CP = 0.86;          // NP/CP of body, scurf and conceptus protein
inline constexpr double Kl_ME_NE = 0.66;            // ME -> NEL (milk; converts totals to NEL)
inline constexpr double Kf_ME_RE_noTernero = 0.4;   // ME -> RE, frame gain
inline constexpr double Kf_ME_RE_ClfLiq = 0.56;     // ME -> RE, calf liquid feed
inline constexpr double NE_GrUtWt = 0.95;           // Mcal per kg gravid uterus
inline constexpr double CP_GrUtWt = 0.123;          // kg CP per kg gravid uterus
inline constexpr double GrUterWt_FetBWbrth = 1.816;
inline constexpr double UterWt_FetBWbrth = 0.2311;
inline constexpr double GrUter_Ksyn = 2.43e-2, GrUter_KsynDecay = 2.45e-5;
inline constexpr double Uter_Ksyn = 2.42e-2, Uter_KsynDecay = 3.53e-5, Uter_Kdeg = 0.20;
inline constexpr double Fet_Ksyn = 5.16e-2, Fet_KsynDecay = 7.59e-5;
inline constexpr double Uter_Wt_coeff = 0.204;      // non-pregnant uterus, kg
inline constexpr double An_GutFill_BWmature = 0.18;
inline constexpr double FatGain_RsrvGain = 0.622;
inline constexpr double CPGain_RsrvGain = 0.068;
inline constexpr double Trg_MP_NP = 0.69;           // MP -> NP milk, maintenance and growth of cows
inline constexpr double Kx_MP_NP_Trg = 0.69;
inline constexpr double Kl_MP_NP_Trg = 0.69;
inline constexpr double Km_MP_NP_Heifer = 0.66;     // maintenance, heifers and calves
inline constexpr double Ky_MP_NP_Trg = 0.33, Ky_NP_MP_Trg = 1.0;
inline constexpr double Gest_NPother_g = 0.0;
inline constexpr double En_CP = 5.65;               // Mcal per kg CP
inline constexpr double Ka_LateGest_DMIn = 1.47, Kc_LateGest_DMIn = -0.035;
inline constexpr double An_NEmUse_Env = 0.0;

}  // namespace ovira::req

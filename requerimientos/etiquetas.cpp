#include "requerimientos/etiquetas.h"

#include <utility>

namespace ovira::req {

const char* Etiqueta(std::string_view nombre)
{
    static const std::pair<std::string_view, const char*> kEtiquetas[] = {
        {"An_DMIn", "consumo de materia seca usado"},
        {"Dt_DMIn_Lact1", "consumo predicho, vaca en lactación"},
        {"Dt_DMIn_Lact2", "consumo predicho con la dieta, vaca en lactación"},
        {"Dt_DMIn_Heif_NRCa", "consumo predicho, novilla"},
        {"Dt_DMIn_Heif_LateGestInd", "consumo predicho, novilla al final de la gestación"},
        {"Dt_DMIn_DryCow1_FarOff", "consumo predicho, vaca seca"},
        {"Dt_DMIn_DryCow1_Close", "consumo predicho, vaca seca próxima al parto"},
        {"An_BW_empty", "peso vacío"},
        {"GrUter_Wt", "peso del útero grávido"},
        {"An_NEmUse", "ENm de mantenimiento con actividad"},
        {"Trg_Mlk_NEout", "ENl de la leche"},
        {"Gest_NELuse", "gestación, en ENl"},
        {"An_NELgain", "ganancia, en ENl"},
        {"Trg_MEuse", "requerimiento de energía metabolizable"},
        {"Trg_NELuse", "requerimiento de ENl"},
        {"An_MPm_g_Trg", "proteína metabolizable de mantenimiento"},
        {"Mlk_MPUse_g_Trg", "proteína metabolizable de la leche"},
        {"Gest_MPUse_g_Trg", "proteína metabolizable de la gestación"},
        {"Body_MPUse_g_Trg", "proteína metabolizable de la ganancia"},
        {"An_MPuse_g_Trg", "requerimiento de proteína metabolizable"},
        {"An_Ca_req", "Ca absorbido"},
        {"An_P_req", "P absorbido"},
        {"An_Mg_req", "Mg absorbido"},
        {"An_Na_req", "Na absorbido"},
        {"An_Cl_req", "Cl absorbido"},
        {"An_K_req", "K absorbido"},
        {"An_S_req", "S de la dieta"},
        {"Dt_CaReq_DMI", "Ca en la materia seca"},
        {"Dt_PReq_DMI", "P en la materia seca"},
        {"Dt_MgReq_DMI", "Mg en la materia seca"},
        {"Dt_NaReq_DMI", "Na en la materia seca"},
        {"Dt_ClReq_DMI", "Cl en la materia seca"},
        {"Dt_KReq_DMI", "K en la materia seca"},
        {"Dt_SReq_DMI", "S en la materia seca"},
    };
    for (const auto& [n, e] : kEtiquetas)
        if (n == nombre) return e;
    return "";
}

}  // namespace ovira::req

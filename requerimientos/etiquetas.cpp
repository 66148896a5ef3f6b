#include "requerimientos/etiquetas.h"

#include "core/traduccion.h"

#include <utility>

namespace ovira::req {

const char* Etiqueta(std::string_view nombre)
{
    static const std::pair<std::string_view, const char*> kEtiquetas[] = {
        {"An_DMIn", QT_TRANSLATE_NOOP("Requerimientos", "consumo de materia seca usado")},
        {"Dt_DMIn_Lact1", QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho, vaca en lactación")},
        {"Dt_DMIn_Lact2", QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho con la dieta, vaca en lactación")},
        {"Dt_DMIn_Heif_NRCa", QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho, novilla")},
        {"Dt_DMIn_Heif_LateGestInd", QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho, novilla al final de la gestación")},
        {"Dt_DMIn_DryCow1_FarOff", QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho, vaca seca")},
        {"Dt_DMIn_DryCow1_Close", QT_TRANSLATE_NOOP("Requerimientos", "consumo predicho, vaca seca próxima al parto")},
        {"An_BW_empty", QT_TRANSLATE_NOOP("Requerimientos", "peso vacío")},
        {"GrUter_Wt", QT_TRANSLATE_NOOP("Requerimientos", "peso del útero grávido")},
        {"An_NEmUse", QT_TRANSLATE_NOOP("Requerimientos", "ENm de mantenimiento con actividad")},
        {"Trg_Mlk_NEout", QT_TRANSLATE_NOOP("Requerimientos", "ENl de la leche")},
        {"Gest_NELuse", QT_TRANSLATE_NOOP("Requerimientos", "gestación, en ENl")},
        {"An_NELgain", QT_TRANSLATE_NOOP("Requerimientos", "ganancia, en ENl")},
        {"Trg_MEuse", QT_TRANSLATE_NOOP("Requerimientos", "requerimiento de energía metabolizable")},
        {"Trg_NELuse", QT_TRANSLATE_NOOP("Requerimientos", "requerimiento de ENl")},
        {"An_MPm_g_Trg", QT_TRANSLATE_NOOP("Requerimientos", "proteína metabolizable de mantenimiento")},
        {"Mlk_MPUse_g_Trg", QT_TRANSLATE_NOOP("Requerimientos", "proteína metabolizable de la leche")},
        {"Gest_MPUse_g_Trg", QT_TRANSLATE_NOOP("Requerimientos", "proteína metabolizable de la gestación")},
        {"Body_MPUse_g_Trg", QT_TRANSLATE_NOOP("Requerimientos", "proteína metabolizable de la ganancia")},
        {"An_MPuse_g_Trg", QT_TRANSLATE_NOOP("Requerimientos", "requerimiento de proteína metabolizable")},
        {"An_Ca_req", QT_TRANSLATE_NOOP("Requerimientos", "Ca absorbido")},
        {"An_P_req", QT_TRANSLATE_NOOP("Requerimientos", "P absorbido")},
        {"An_Mg_req", QT_TRANSLATE_NOOP("Requerimientos", "Mg absorbido")},
        {"An_Na_req", QT_TRANSLATE_NOOP("Requerimientos", "Na absorbido")},
        {"An_Cl_req", QT_TRANSLATE_NOOP("Requerimientos", "Cl absorbido")},
        {"An_K_req", QT_TRANSLATE_NOOP("Requerimientos", "K absorbido")},
        {"An_S_req", QT_TRANSLATE_NOOP("Requerimientos", "S de la dieta")},
        {"Dt_CaReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "Ca en la materia seca")},
        {"Dt_PReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "P en la materia seca")},
        {"Dt_MgReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "Mg en la materia seca")},
        {"Dt_NaReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "Na en la materia seca")},
        {"Dt_ClReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "Cl en la materia seca")},
        {"Dt_KReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "K en la materia seca")},
        {"Dt_SReq_DMI", QT_TRANSLATE_NOOP("Requerimientos", "S en la materia seca")},
    };
    for (const auto& [n, e] : kEtiquetas)
        if (n == nombre) return e;
    return "";
}

}  // namespace ovira::req

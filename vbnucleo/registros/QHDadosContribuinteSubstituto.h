/*
 * Ties a state to the registration held there in a packed 56-byte struct, with an accessor for
 * each of the three fields.
 */
#pragma once
// A taxpayer registration in another state for tax substitution, from the ERP.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CONTRIBUINTE_SUBSTITUTOPS {
    // Year first, so comparing two values as plain numbers compares their dates.
    uint32_t DataInclusaoAlteracao;  // yyyymmdd
    char UF[4];
    char InscricaoEstadual[22];
    // 4 + 4 + 22 = 30, where the reserve starts; it runs to 56.
    uint8_t Reservado30[26];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, 56);
VB_OFFSET(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, DataInclusaoAlteracao, 0);
VB_OFFSET(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, UF, 4);
VB_OFFSET(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, InscricaoEstadual, 8);

class CQHDadosContribuinteSubstituto : public CQHDadosReg<_REG_QH_CONTRIBUINTE_SUBSTITUTOPS> {
public:
    ~CQHDadosContribuinteSubstituto() override;

    VB_CAMPO(uint32_t, DataInclusaoAlteracao);
    VB_CAMPO_TEXTO(UF);
    VB_CAMPO_TEXTO(InscricaoEstadual);
};

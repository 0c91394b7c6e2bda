#pragma once
// The text shown when the ERP refuses to generate an invoice from a coupon.
// The list of integration errors of a hand-over and its release
// (LiberaListaIntegracaoErro) live with the hand-over structs.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"


class CQHInterpretaErroIntegracao {
public:
    // "Não foi possível gerar a nota fiscal." with hr, its low 16 bits and the
    // description of that code.
    static std::string GetDescricaoErroFT(long hr);
};

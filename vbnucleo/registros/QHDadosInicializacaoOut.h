#pragma once
// Answer of the start-up exchange: the customer's ERP module flags, the
// company's legal name, the user's short name, session, ERP version, supervisor
// flag and the Enter-key flag.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/QHDadosTiposRevevuvo.h"

#pragma pack(push, 1)
struct _REG_QH_INICIALIZACAO_OUTPS {
    _REG_QH_TIPOS_REVEVUVOPS TiposRevevuvo;
    char RazaoSocial[150];
    char NomeUsuario[18];
    int32_t NumeroSessao;
    uint16_t VersaoAtual;  // ERP version recorded in the company record
    uint8_t Supervisor;
    uint8_t TestarEnter;  // the local base always answers 1
    uint8_t Reservado232[48];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INICIALIZACAO_OUTPS, 280);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, TiposRevevuvo, 0);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, RazaoSocial, 56);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, NomeUsuario, 206);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, NumeroSessao, 224);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, VersaoAtual, 228);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, Supervisor, 230);
VB_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, TestarEnter, 231);

class CQHDadosInicializacaoOut : public CQHDadosReg<_REG_QH_INICIALIZACAO_OUTPS> {
public:
    // A system-types record holding a copy of the first 56 bytes.
    CQHDadosTiposRevevuvo GetTiposRevevuvo() const {
        CQHDadosTiposRevevuvo tipos;
        tipos.CopiarDe(&m_dados.TiposRevevuvo);
        return tipos;
    }
    // Changes only the first 56 bytes.
    void SetTiposRevevuvo(CQHDadosTiposRevevuvo tipos) { tipos.CopiarPara(&m_dados.TiposRevevuvo); }

    VB_CAMPO_TEXTO(RazaoSocial);
    VB_CAMPO_TEXTO(NomeUsuario);
    VB_CAMPO(int32_t, NumeroSessao);
    VB_CAMPO(uint16_t, VersaoAtual);
    VB_CAMPO(uint8_t, Supervisor);
    VB_CAMPO(uint8_t, TestarEnter);
};

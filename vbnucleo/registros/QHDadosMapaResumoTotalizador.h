#pragma once
// One partial totaliser of a summary map: an ICMS or ISSQN rate or a non-fiscal
// operation, with the code the tax-authority files write for it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_MAPA_RESUMO_TOTALIZADORPS {
    CY Valor;
    CY Aliquota;        // percent; kinds 6 and 13
    uint8_t Sequencia;  // within its kind, from 1
    uint8_t Tipo;
    char Descricao[20];  // name of a non-fiscal totaliser
    uint8_t Reservado38[18];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, 56);
VB_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Valor, 0);
VB_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Aliquota, 8);
VB_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Sequencia, 16);
VB_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Tipo, 17);
VB_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Descricao, 18);

class CQHDadosMapaResumoTotalizador : public CQHDadosReg<_REG_QH_MAPA_RESUMO_TOTALIZADORPS> {
public:
    ~CQHDadosMapaResumoTotalizador() override;

    VB_CAMPO(CY, Valor);
    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(uint8_t, Sequencia);
    VB_CAMPO(uint8_t, Tipo);
    VB_CAMPO_TEXTO(Descricao);

    // Kinds of Tipo. The map's lists hold kinds 6, 13 and 2; the others are
    // made from the map's fixed totaliser fields by the generators.
    static constexpr uint8_t kOperacaoNaoFiscal = 2;
    static constexpr uint8_t kDescontoNaoFiscal = 3;
    static constexpr uint8_t kAcrescimoNaoFiscal = 4;
    static constexpr uint8_t kCancelamentoNaoFiscal = 5;
    static constexpr uint8_t kAliquotaICMS = 6;
    static constexpr uint8_t kIsencaoICMS = 7;
    static constexpr uint8_t kNaoIncidenciaICMS = 8;
    static constexpr uint8_t kSubstituicaoICMS = 9;
    static constexpr uint8_t kDescontoICMS = 10;
    static constexpr uint8_t kAcrescimoICMS = 11;
    static constexpr uint8_t kCancelamentoICMS = 12;
    static constexpr uint8_t kAliquotaISSQN = 13;
    static constexpr uint8_t kIsencaoISSQN = 14;
    static constexpr uint8_t kNaoIncidenciaISSQN = 15;
    static constexpr uint8_t kSubstituicaoISSQN = 16;
    static constexpr uint8_t kDescontoISSQN = 17;
    static constexpr uint8_t kAcrescimoISSQN = 18;
    static constexpr uint8_t kCancelamentoISSQN = 19;

    // The code the tax-authority files write for this totaliser: "01T1800" for
    // sequence 1 at 18 %, "I1", "Can-T", "OPNF"...; empty for an unknown kind.
    std::string GetCodigoTotalizador() const;
};

#pragma once
// Filter of the summary-map report and searches. A zero key, branch, printer or
// date sets no condition; IntegracaoPendente keeps maps with integration steps
// still pending.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_MAPA_RESUMOPS {
    uint64_t ChaveInicial;  // composite key, 0 none
    uint64_t ChaveFinal;    // composite key, 0 none
    uint32_t PonteiroFilial;
    uint32_t PonteiroECF;
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t DataTreeViewInicial;
    uint32_t DataTreeViewFinal;
    uint32_t IntegracaoPendente;  // bits of the steps still pending, 0 none
    uint8_t Reservado44[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_MAPA_RESUMOPS, 64);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, ChaveInicial, 0);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, ChaveFinal, 8);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, PonteiroFilial, 16);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, PonteiroECF, 20);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataInicial, 24);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataFinal, 28);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataTreeViewInicial, 32);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataTreeViewFinal, 36);
VB_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, IntegracaoPendente, 40);

class CQHDadosFiltroRelMapaResumo : public CQHDadosReg<_REG_QH_FILTRO_MAPA_RESUMOPS> {
public:
    ~CQHDadosFiltroRelMapaResumo() override;

    VB_CAMPO(uint64_t, ChaveInicial);
    VB_CAMPO(uint64_t, ChaveFinal);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, DataInicial);
    VB_CAMPO(uint32_t, DataFinal);
    VB_CAMPO(uint32_t, DataTreeViewInicial);
    VB_CAMPO(uint32_t, DataTreeViewFinal);
    VB_CAMPO(uint32_t, IntegracaoPendente);

    // Bits of IntegracaoPendente, one per integration flag of the map.
    static constexpr uint32_t kPendenteBaseCentral = 0x01;
    static constexpr uint32_t kPendenteFiscal = 0x02;
    static constexpr uint32_t kPendenteContabil = 0x04;
    static constexpr uint32_t kPendenteFinanceiro = 0x08;
    static constexpr uint32_t kPendenteEstoque = 0x10;

    // The period of the two date pairs: the later first date and the earlier
    // last date, each taken alone when the other is 0; 0 when both are 0, for
    // the caller's default.
    uint32_t GetDataInicialPeriodo() const;
    uint32_t GetDataFinalPeriodo() const;

    // True when the map passes every condition set: its key within the key
    // range, its branch and printer, its movement day within the period, and
    // every integration step whose bit is set still pending (its flag 0).
    bool Seleciona(const CQHDadosMapaResumo& mapa) const;
};

#pragma once
// The daily summary map of one fiscal printer: what its Z reduction reported, with
// the partial totalisers of the ICMS rates, the ISSQN rates and the non-fiscal
// operations and the further counters (lists TotalizadorICMS, TotalizadorISSQN,
// TotalizadorNF, Contador).

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosMapaResumoContador.h"
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_MAPA_RESUMOPS {
    uint64_t ChaveCompostaMapaResumo;  // 0 for a map not yet stored
    uint64_t ChaveCompostaIntegracao;  // ERP integration record, 0 none
    CY VendaBruta;
    CY VendaLiquida;
    CY TotalizadorGeral;
    CY TotalizadorIsencaoICMS;
    CY TotalizadorIsencaoISSQN;
    CY TotalizadorNaoIncidenciaICMS;
    CY TotalizadorNaoIncidenciaISSQN;
    CY TotalizadorSubstituicaoICMS;
    CY TotalizadorSubstituicaoISSQN;
    CY TotalizadorDescontoICMS;
    CY TotalizadorDescontoISSQN;
    CY TotalizadorDescontoNF;
    CY TotalizadorAcrescimoICMS;
    CY TotalizadorAcrescimoISSQN;
    CY TotalizadorAcrescimoNF;
    CY TotalizadorCancelamentoICMS;
    CY TotalizadorCancelamentoISSQN;
    CY TotalizadorCancelamentoNF;
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t DataMovimentacao;  // movement day the Z reduction closed
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint32_t CRO;
    uint32_t CRZ;
    uint32_t COOReducaoZ;
    uint32_t COOCupomInicial;
    uint32_t COOCupomFinal;
    uint16_t QuantidadeTotalizadorICMS;   // flattened copy only
    uint16_t QuantidadeTotalizadorISSQN;  // flattened copy only
    uint16_t QuantidadeTotalizadorNF;     // flattened copy only
    uint16_t QuantidadeContador;          // flattened copy only
    uint8_t ModoReducao;                  // 0 by command, 1 automatic
    uint8_t Origem;                       // 1 read from the printer, 0 typed by a user
    uint8_t IntegradoBaseCentral;
    uint8_t IntegradoFiscal;
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    uint8_t Reservado215[57];
    _REG_QH_MAPA_RESUMO_TOTALIZADORPS* ListaTotalizadorICMS;   // flattened copy only
    _REG_QH_MAPA_RESUMO_TOTALIZADORPS* ListaTotalizadorISSQN;  // flattened copy only
    _REG_QH_MAPA_RESUMO_TOTALIZADORPS* ListaTotalizadorNF;     // flattened copy only
    _REG_QH_MAPA_RESUMO_CONTADORPS* ListaContador;             // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MAPA_RESUMOPS, 304);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ChaveCompostaMapaResumo, 0);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ChaveCompostaIntegracao, 8);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, VendaBruta, 16);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, VendaLiquida, 24);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorGeral, 32);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorIsencaoICMS, 40);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorIsencaoISSQN, 48);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorNaoIncidenciaICMS, 56);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorNaoIncidenciaISSQN, 64);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorSubstituicaoICMS, 72);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorSubstituicaoISSQN, 80);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorDescontoICMS, 88);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorDescontoISSQN, 96);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorDescontoNF, 104);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorAcrescimoICMS, 112);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorAcrescimoISSQN, 120);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorAcrescimoNF, 128);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorCancelamentoICMS, 136);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorCancelamentoISSQN, 144);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorCancelamentoNF, 152);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, PonteiroECF, 160);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, PonteiroFilial, 164);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, DataMovimentacao, 168);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, DataEmissao, 172);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, HoraEmissao, 176);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, CRO, 180);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, CRZ, 184);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, COOReducaoZ, 188);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, COOCupomInicial, 192);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, COOCupomFinal, 196);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeTotalizadorICMS, 200);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeTotalizadorISSQN, 202);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeTotalizadorNF, 204);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeContador, 206);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ModoReducao, 208);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, Origem, 209);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoBaseCentral, 210);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoFiscal, 211);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoContabil, 212);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoFinanceiro, 213);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoEstoque, 214);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaTotalizadorICMS, 272);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaTotalizadorISSQN, 280);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaTotalizadorNF, 288);
VB_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaContador, 296);

class CQHDadosMapaResumo : public CQHDadosReg<_REG_QH_MAPA_RESUMOPS> {
public:
    ~CQHDadosMapaResumo() override;

    VB_CAMPO(uint64_t, ChaveCompostaMapaResumo);
    VB_CAMPO(uint64_t, ChaveCompostaIntegracao);
    VB_CAMPO(CY, VendaBruta);
    VB_CAMPO(CY, VendaLiquida);
    VB_CAMPO(CY, TotalizadorGeral);
    VB_CAMPO(CY, TotalizadorIsencaoICMS);
    VB_CAMPO(CY, TotalizadorIsencaoISSQN);
    VB_CAMPO(CY, TotalizadorNaoIncidenciaICMS);
    VB_CAMPO(CY, TotalizadorNaoIncidenciaISSQN);
    VB_CAMPO(CY, TotalizadorSubstituicaoICMS);
    VB_CAMPO(CY, TotalizadorSubstituicaoISSQN);
    VB_CAMPO(CY, TotalizadorDescontoICMS);
    VB_CAMPO(CY, TotalizadorDescontoISSQN);
    VB_CAMPO(CY, TotalizadorDescontoNF);
    VB_CAMPO(CY, TotalizadorAcrescimoICMS);
    VB_CAMPO(CY, TotalizadorAcrescimoISSQN);
    VB_CAMPO(CY, TotalizadorAcrescimoNF);
    VB_CAMPO(CY, TotalizadorCancelamentoICMS);
    VB_CAMPO(CY, TotalizadorCancelamentoISSQN);
    VB_CAMPO(CY, TotalizadorCancelamentoNF);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, DataMovimentacao);
    VB_CAMPO(uint32_t, DataEmissao);
    VB_CAMPO(uint32_t, HoraEmissao);
    VB_CAMPO(uint32_t, CRO);
    VB_CAMPO(uint32_t, CRZ);
    VB_CAMPO(uint32_t, COOReducaoZ);
    VB_CAMPO(uint32_t, COOCupomInicial);
    VB_CAMPO(uint32_t, COOCupomFinal);
    VB_CAMPO(uint8_t, ModoReducao);
    VB_CAMPO(uint8_t, Origem);
    VB_CAMPO(uint8_t, IntegradoBaseCentral);
    VB_CAMPO(uint8_t, IntegradoFiscal);
    VB_CAMPO(uint8_t, IntegradoContabil);
    VB_CAMPO(uint8_t, IntegradoFinanceiro);
    VB_CAMPO(uint8_t, IntegradoEstoque);

    VB_LISTA(CQHDadosMapaResumoTotalizador, TotalizadorICMS)
    VB_LISTA(CQHDadosMapaResumoTotalizador, TotalizadorISSQN)
    VB_LISTA(CQHDadosMapaResumoTotalizador, TotalizadorNF)
    VB_LISTA(CQHDadosMapaResumoContador, Contador)

    // Net sales of a map read from the printer: gross sales less the ICMS and
    // ISSQN discounts and cancellations. The caller stores it in VendaLiquida.
    CY CalculaVendaLiquida() const;

    // Fills the four counts and new[] arrays (ICMS, ISSQN, non-fiscal,
    // counters); free with LiberaCopia. A list longer than 65535 raises
    // std::length_error (the counts are 16-bit).
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the map and its lists; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosMapaResumoTotalizador> m_listaTotalizadorICMS;
    T_Lista<CQHDadosMapaResumoTotalizador> m_listaTotalizadorISSQN;
    T_Lista<CQHDadosMapaResumoTotalizador> m_listaTotalizadorNF;
    T_Lista<CQHDadosMapaResumoContador> m_listaContador;
};

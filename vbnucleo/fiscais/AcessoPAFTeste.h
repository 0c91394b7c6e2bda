/*
 * Lets the general test back end answer first, then narrows or rebuilds the list it filled, so
 * that a test with several printers sees only the records asked for. The coupon and log reads look
 * records up in the shared data set `dados`, which must be the one the base reads from for the
 * answers to agree.
 */
#pragma once
// Test back end of the PAF files: the test back end with the reads a PAF
// file makes per printer answered by printer.

#include <cstring>
#include <memory>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

// The test back end with the reads a PAF file makes per printer answered by
// printer: summaries and coupon positions of that printer, a coupon by its
// position, the COO log of that serial.
class AcessoPAFTeste : public CQHAcessoTeste {
public:
    using CQHAcessoTeste::CQHAcessoTeste;
    // The inherited constructors leave this null; the test must set it before a coupon or log
    // read, which use it without asking.
    std::shared_ptr<CDadosAcessoTeste> dados;

    int BuscaMapaResumo(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                        T_Lista<CQHDadosMapaResumo>* lista, CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaMapaResumo(filtro, lista, erro);
        // Goes from the end, so that a deletion does not move entries still to be looked at. A
        // filter with printer 0 is no wildcard here: it keeps only summaries whose printer is 0.
        for (int i = lista->GetQuantidade() - 1; i >= 0; --i)
            if (lista->GetRef(i).GetPonteiroECF() != filtro.PonteiroECF) lista->Deletar(i);
        return r;
    }
    int BuscaPonteirosCupomFiscal(const _REG_QH_FILTRO_CUPOMPS& filtro,
                                  _REG_QH_LISTA_POSICAO_CUPOMPS* posicoes,
                                  CQHDadosErro* erro) override {
        if (CQHAcessoTeste::BuscaPonteirosCupomFiscal(filtro, posicoes, erro) == 0) return 0;
        // Packs the kept positions to the front of the same array; n never passes i, so no unread
        // entry is overwritten. With positions 11, 12, 13 of printers 1, 2, 1 and printer 1 asked,
        // 11 and 13 remain and n is 2. A position without a stored coupon is dropped.
        uint32_t n = 0;
        auto& cupons = dados->Armazem<CQHDadosCupom>().porNumero;
        for (uint32_t i = 0; i < posicoes->Quantidade; ++i) {
            const auto p = cupons.find(posicoes->Lista[i].Posicao);
            if (p != cupons.end() && p->second.GetPonteiroEmissorECF() == filtro.PonteiroEmissorECF)
                posicoes->Lista[n++] = posicoes->Lista[i];
        }
        posicoes->Quantidade = n;
        return 1;
    }
    int LePonteirosCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                               T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                               CQHDadosErro* erro) override {
        if (CQHAcessoTeste::LePonteirosCupomFiscal(quantidade, posicoes, lista, detalhe, erro) == 0)
            return 0;
        // The base's list is replaced by one coupon per position, in the order asked. An unknown
        // position makes at() throw, so the positions must come from stored coupons.
        lista->RemoveTodos();
        for (uint32_t i = 0; i < quantidade; ++i)
            lista->Adiciona(dados->Armazem<CQHDadosCupom>().porNumero.at(posicoes[i].Posicao));
        return 1;
    }
    // The second pass (manual sales and invoices) finds nothing here.
    int BuscaListaValorFormaPagamento(const _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
                                      T_Lista<CQHDadosValorFormaPagamento>* lista,
                                      CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaListaValorFormaPagamento(filtro, lista, erro);
        if (filtro.TipoOrigem == 0x28) lista->RemoveTodos();
        return r;
    }
    int BuscaLogCOO(const _REG_QH_FILTRO_LOG_COOPS& filtro,
                    T_Lista<CQHDadosControleEmissorECF>* lista, CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaLogCOO(filtro, lista, erro);
        // The length is capped at 30, as the field may be full and have no terminator.
        const std::string serie(filtro.NumeroSerial, strnlen(filtro.NumeroSerial, 30));
        for (int i = lista->GetQuantidade() - 1; i >= 0; --i) {
            const CQHDadosControleEmissorECF& l = lista->GetRef(i);
            CQHDadosEmissorECF ecf =
                dados->Armazem<CQHDadosEmissorECF>().porNumero[l.GetPonteiroECF()];
            // An empty serial or a COO of 0 leaves that test out; otherwise both must match, the
            // COO exactly and not as the start of a range.
            if ((!serie.empty() && ecf.GetNumeroSerial() != serie) ||
                (filtro.NumeroCOOInicial != 0 && l.GetNumeroCOO() != filtro.NumeroCOOInicial))
                lista->Deletar(i);
        }
        return r;
    }
};
